/*
 * Keeps the editor's preferences behind getter and setter pairs and pushes them to the objects
 * that use them. Creation settles some of the fallback values and subscribes to the window
 * manager; window and layout events then fill a map of scene components, and ApplySettings sends
 * the stored values to those components, the lights, the handles and the appearance. The fallbacks
 * are public fields, so they can be set on the component before it is created. Every key begins
 * with one shared prefix, so the prefix has to be in place before stored values are read.
 */
#pragma once
// The editor's settings service: each preference one key in the settings store (read every time, defaults when
// absent), applied to every Scene window's scene component, the handles, the gizmos, the appearance and the scene's
// directional lights. Tracks the Scene windows through the window manager's events.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/InterfaceRef.h"
#include "editor_shell/BuiltInWindowsSettings.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace VornEngine {
class Light;
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvHandles {
class IRuntimeSceneComponent;
}

namespace Arbelt::QvCommon {
class IWindowManager;
}

namespace Arbelt::DaRevadi {

// Self names the interface and not this class, so event subscribers are handed an
// ISettingsComponent pointer and need not know the component.
class SettingsComponent : public VornEngine::ScriptBehaviour, public QvCommon::ISettingsComponent {
  using Self = QvCommon::ISettingsComponent;

 public:
  SettingsComponent();
  ~SettingsComponent() override;

  QvCommon::QvEEvent<Self*>& ResetToDefaultsEvent() override { return m_resetToDefaultsEvent; }
  std::string SettingsKeyPrefix() const override { return m_settingsKeyPrefix; }
  // Swaps just the string that Key() puts before a name. Values stored under the old prefix are
  // not moved, and nothing is applied until ApplySettings or a setter runs.
  void SetSettingsKeyPrefix(const std::string& prefix) override { m_settingsKeyPrefix = prefix; }

  bool IsGridVisible() const override;
  void SetIsGridVisible(bool value) override;
  float GridOpacity() const override;
  void SetGridOpacity(float value) override;
  bool IsGridEnabled() const override;
  void SetIsGridEnabled(bool value) override;
  bool GridZTest() const override;
  void SetGridZTest(bool value) override;
  float GridSize() const override;
  void SetGridSize(float value) override;
  bool UIAutoScale() const override;
  void SetUIAutoScale(bool value) override;

  QvCommon::QvEEvent<Self*, float, float>& UIScaleChanged() override { return m_uiScaleChanged; }
  float UIScale() const override;
  void SetUIScale(float value) override;
  // Works out the scale in force and pushes it out. With auto scale on, the stored UIScale plays
  // no part in the result.
  void EndEditUIScale() override;

  // A second name for the zoom sensitivity: both pairs read and write the same value, so setting
  // one changes the other.
  float ZoomSpeed() const override { return ZoomSensitivity(); }
  void SetZoomSpeed(float value) override { SetZoomSensitivity(value); }
  bool RotationInvertX() const override;
  void SetRotationInvertX(bool value) override;
  bool RotationInvertY() const override;
  void SetRotationInvertY(bool value) override;
  bool ConstantZoomSpeed() const override;
  void SetConstantZoomSpeed(bool value) override;
  float ZoomSensitivity() const override;
  void SetZoomSensitivity(float value) override;
  float MoveSensitivity() const override;
  void SetMoveSensitivity(float value) override;
  float RotationSensitivity() const override;
  void SetRotationSensitivity(float value) override;
  float FreeRotationSmoothSpeed() const override;
  void SetFreeRotationSmoothSpeed(float value) override;
  float FreeMovementSmoothSpeed() const override;
  void SetFreeMovementSmoothSpeed(float value) override;

  QvCommon::QvEEvent<>& SystemOfMeasurementChanged() override { return m_systemOfMeasurementChanged; }
  QvCommon::SystemOfMeasurement SystemOfMeasurement() const override;
  void SetSystemOfMeasurement(QvCommon::SystemOfMeasurement value) override;

  QvCommon::GraphicsQuality GraphicsQuality() const override;
  void SetGraphicsQuality(QvCommon::GraphicsQuality value) override;
  VornEngine::Color LightColor() const override;
  void SetLightColor(const VornEngine::Color& value) override;
  float LightIntensity() const override;
  // Stores max(value, 0) and gives the lights what it stored.
  void SetLightIntensity(float value) override;
  VornEngine::LightShadows ShadowType() const override;
  void SetShadowType(VornEngine::LightShadows value) override;
  float ShadowStrength() const override;
  void SetShadowStrength(float value) override;
  int SelectedThemeIndex() const override;
  void SetSelectedThemeIndex(int value) override;

  QvCommon::QvEEvent<Self*, ThemeAsset*, ThemeAsset*>& SelectedThemeChanged() override { return m_selectedThemeChanged; }
  ThemeAsset* SelectedTheme() const override;
  void SetSelectedTheme(ThemeAsset* theme) override;
  std::vector<ThemeAsset*> Themes() const override;
  void SetThemes(std::vector<ThemeAsset*> themes) override;

  QvCommon::QvEEvent<Self*, GameObjectsAsset*, GameObjectsAsset*>& KnownGameObjectsChanged() override {
    return m_knownGameObjectsChanged;
  }
  // Once OnCreate has run with an asset assigned, this is the private copy and not the authored
  // asset.
  GameObjectsAsset* KnownGameObjects() const override { return m_knownGameObjects.Get(); }
  void SetKnownGameObjects(GameObjectsAsset* asset) override;

  // Callers share the one settings object held here; they do not get a copy.
  std::shared_ptr<DaRevadi::BuiltInWindowsSettings> BuiltInWindowsSettings() const override {
    return m_windowSettingsDefault;
  }
  // The live list and not a snapshot, so registering or unregistering while looping over it
  // changes what is being walked.
  const std::vector<VornEngine::SceneObject*>& CustomSettings() const override { return m_customSettings; }

  void ResetToDefaults() override;
  void RegisterCustomSettings(VornEngine::SceneObject* prefab) override;
  void UnregsiterCustomSettings(VornEngine::SceneObject* prefab) override;

  // Applies every setting: grid opacity, the Scene windows, graphics quality, the lights, the UI scale, the theme.
  void ApplySettings();

  // ---- Scene data (defaults; some are chosen at creation) ----
  bool m_isGridVisibleDefault = true;
  // Used as the alpha of the grid colour, see ApplyGridOpacity; red, green and blue come from the
  // handles' colours.
  float m_gridOpacity = 0.33f;
  bool m_isGridEnabledDefault = false;
  bool m_gridZTest = true;
  float m_gridSizeDefault = 0.5f;
  bool m_uiAutoScaleDefault = true;
  float m_uiScaleDefault = 1.0f;
  bool m_constantZoomSpeedDefault = false;
  bool m_rotationInvertX = false;
  bool m_rotationInvertY = false;
  float m_zoomSensitivityDefault = 1.0f;
  float m_moveSensitivityDefault = 1.0f;
  float m_rotationSensitivityDefault = 1.0f;
  float m_freeMovementSmoothSpeed = 10.0f;
  float m_freeRotationSmoothSpeed = 10.0f;
  QvCommon::SystemOfMeasurement m_systemOfMeasurementDefault = QvCommon::SystemOfMeasurement::Metric;
  // A value authored here does not last: OnCreate replaces it with one chosen by the graphics
  // memory size.
  QvCommon::GraphicsQuality m_graphicsQualityDefault = QvCommon::GraphicsQuality::High;
  VornEngine::Color m_lightColorDefault{1, 1, 1, 1};
  // Replaced in OnCreate by a number that suits the render pipeline in use, as is
  // m_shadowStrengthDefault, so other values for these two belong in that switch.
  float m_ligthIntensityDefault = 1.0f;
  VornEngine::LightShadows m_shadowTypeDefault = VornEngine::LightShadows::Soft;
  float m_shadowStrengthDefault = 1.0f;
  // Filled from the resources at creation only when empty, so a list authored on the component
  // wins.
  std::vector<VornEngine::Ref<ThemeAsset>> m_themes;
  // Points at the authored asset until OnCreate, then at the copy that m_ownedKnownGameObjects
  // also holds.
  VornEngine::Ref<GameObjectsAsset> m_knownGameObjects;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // LoadThemes hands over its list with the theme named "Dark" in front, so index 0 means that
  // theme when it exists.
  static constexpr int kSelectedThemeIndexDefault = 0;

  // ---- Store ----
  std::string Key(const char* name) const { return m_settingsKeyPrefix + name; }
  bool GetBool(const char* name, bool defaultValue) const;
  void SetBool(const char* name, bool value);
  int GetInt(const char* name, int defaultValue) const;
  void SetInt(const char* name, int value);
  float GetFloat(const char* name, float defaultValue) const;
  void SetFloat(const char* name, float value);
  VornEngine::Color GetColor(const char* name, const VornEngine::Color& defaultValue) const;
  void SetColor(const char* name, const VornEngine::Color& value);
  void DeleteKey(const char* name);

  // ---- Applying ----
  void OnAfterLayout(QvCommon::IWindowManager* wm);
  void OnWindowCreated(VornEngine::Transform* content);
  void OnWindowDestroyed(VornEngine::Transform* content);
  // The scene component of a Scene window's content, or none.
  static QvHandles::IRuntimeSceneComponent* SceneComponentOf(VornEngine::Transform* content);
  // Writes the stored values into one scene component. The public overload runs it for each
  // tracked one, and OnWindowCreated for a new one alone.
  void ApplySettings(QvHandles::IRuntimeSceneComponent& component) const;
  void ForEachSceneComponent(const std::function<void(QvHandles::IRuntimeSceneComponent&)>& apply) const;
  // The active directional lights of the scene.
  static void ForEachDirectionalLight(const std::function<void(VornEngine::Light&)>& apply);
  // Takes the opacity as an argument and does not read the store itself; ApplySettings passes the
  // stored value in.
  void ApplyGridOpacity(float value);
  void ApplyGraphicsQuality();
  VornEngine::Routine CoUpdateSceneGizmos();
  void ApplyLights();
  void LoadThemes();

  QvCommon::QvEEvent<Self*> m_resetToDefaultsEvent;
  QvCommon::QvEEvent<Self*, float, float> m_uiScaleChanged;
  QvCommon::QvEEvent<> m_systemOfMeasurementChanged;
  QvCommon::QvEEvent<Self*, ThemeAsset*, ThemeAsset*> m_selectedThemeChanged;
  QvCommon::QvEEvent<Self*, GameObjectsAsset*, GameObjectsAsset*> m_knownGameObjectsChanged;

  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  // The handlers behind these three connections capture this, so they must not outlive the
  // component; OnDestroy resets them.
  VornEngine::ScopedConnection m_afterLayout;
  VornEngine::ScopedConnection m_windowCreated;
  VornEngine::ScopedConnection m_windowDestroyed;
  // Keyed by the window's content, which serves as an identity and is not followed from the map.
  // OnWindowDestroyed removes the entry, and ForEachSceneComponent skips a component that has gone
  // before that.
  std::map<VornEngine::Transform*, QvCommon::InterfaceRef<QvHandles::IRuntimeSceneComponent>> m_sceneComponents;
  std::shared_ptr<DaRevadi::BuiltInWindowsSettings> m_windowSettingsDefault;
  // The private copy of the known objects made at creation, destroyed with the service.
  VornEngine::Ref<GameObjectsAsset> m_ownedKnownGameObjects;
  std::vector<VornEngine::SceneObject*> m_customSettings;
  // Ends with a dot because Key() adds no separator: Key("UIScale") gives
  // "Arbelt.DaRevadi.Settings.UIScale".
  std::string m_settingsKeyPrefix = "Arbelt.DaRevadi.Settings.";
};

}  // namespace Arbelt::DaRevadi
