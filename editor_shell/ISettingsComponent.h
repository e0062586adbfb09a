#pragma once
// The editor's settings service: the user's preferences, one stored key each, applied to the Scene windows, the
// handles, the appearance and the scene's lights; and what it carries unstored (themes, the creatable objects, the
// built-in windows' settings, extra settings panels).

#include <memory>
#include <string>
#include <vector>

#include "core/QvEEvent.h"
#include "editor_shell/SystemOfMeasurement.h"
#include "platform/engine/Color.h"
#include "platform/graphics/LightShadows.h"
#include "scene_view/base/GraphicsQuality.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {
class BuiltInWindowsSettings;
class GameObjectsAsset;
class ThemeAsset;
}  // namespace Arbelt::DaRevadi

namespace Arbelt::QvCommon {

class ISettingsComponent {
 public:
  virtual ~ISettingsComponent() = default;

  // (sender)
  virtual QvEEvent<ISettingsComponent*>& ResetToDefaultsEvent() = 0;

  // The stored keys are this prefix + the setting's name; a new prefix reaches later reads and writes only.
  virtual std::string SettingsKeyPrefix() const = 0;
  virtual void SetSettingsKeyPrefix(const std::string& prefix) = 0;

  // ---- Grid and scale ----
  virtual bool IsGridVisible() const = 0;
  virtual void SetIsGridVisible(bool value) = 0;
  virtual float GridOpacity() const = 0;
  virtual void SetGridOpacity(float value) = 0;
  virtual bool IsGridEnabled() const = 0;
  virtual void SetIsGridEnabled(bool value) = 0;
  virtual bool GridZTest() const = 0;
  virtual void SetGridZTest(bool value) = 0;
  virtual float GridSize() const = 0;
  virtual void SetGridSize(float value) = 0;
  virtual bool UIAutoScale() const = 0;
  virtual void SetUIAutoScale(bool value) = 0;

  // (sender, old value, new value)
  virtual QvEEvent<ISettingsComponent*, float, float>& UIScaleChanged() = 0;
  virtual float UIScale() const = 0;
  // Stored only; EndEditUIScale applies it.
  virtual void SetUIScale(float value) = 0;
  virtual void EndEditUIScale() = 0;

  // ---- Scene navigation ----
  // Another name for ZoomSensitivity.
  virtual float ZoomSpeed() const = 0;
  virtual void SetZoomSpeed(float value) = 0;
  virtual bool RotationInvertX() const = 0;
  virtual void SetRotationInvertX(bool value) = 0;
  virtual bool RotationInvertY() const = 0;
  virtual void SetRotationInvertY(bool value) = 0;
  virtual bool ConstantZoomSpeed() const = 0;
  virtual void SetConstantZoomSpeed(bool value) = 0;
  virtual float ZoomSensitivity() const = 0;
  virtual void SetZoomSensitivity(float value) = 0;
  virtual float MoveSensitivity() const = 0;
  virtual void SetMoveSensitivity(float value) = 0;
  virtual float RotationSensitivity() const = 0;
  virtual void SetRotationSensitivity(float value) = 0;
  virtual float FreeRotationSmoothSpeed() const = 0;
  virtual void SetFreeRotationSmoothSpeed(float value) = 0;
  virtual float FreeMovementSmoothSpeed() const = 0;
  virtual void SetFreeMovementSmoothSpeed(float value) = 0;

  // ---- Units ----
  virtual QvEEvent<>& SystemOfMeasurementChanged() = 0;
  virtual QvCommon::SystemOfMeasurement SystemOfMeasurement() const = 0;
  virtual void SetSystemOfMeasurement(QvCommon::SystemOfMeasurement value) = 0;

  // ---- Graphics, light and theme ----
  virtual QvCommon::GraphicsQuality GraphicsQuality() const = 0;
  virtual void SetGraphicsQuality(QvCommon::GraphicsQuality value) = 0;
  virtual VornEngine::Color LightColor() const = 0;
  virtual void SetLightColor(const VornEngine::Color& value) = 0;
  virtual float LightIntensity() const = 0;
  virtual void SetLightIntensity(float value) = 0;
  virtual VornEngine::LightShadows ShadowType() const = 0;
  virtual void SetShadowType(VornEngine::LightShadows value) = 0;
  virtual float ShadowStrength() const = 0;
  virtual void SetShadowStrength(float value) = 0;
  virtual int SelectedThemeIndex() const = 0;
  virtual void SetSelectedThemeIndex(int value) = 0;

  // (sender, old theme, new theme)
  virtual QvEEvent<ISettingsComponent*, DaRevadi::ThemeAsset*, DaRevadi::ThemeAsset*>& SelectedThemeChanged() = 0;
  // None when the index is outside the themes.
  virtual DaRevadi::ThemeAsset* SelectedTheme() const = 0;
  // A theme not among the themes is appended first.
  virtual void SetSelectedTheme(DaRevadi::ThemeAsset* theme) = 0;
  virtual std::vector<DaRevadi::ThemeAsset*> Themes() const = 0;
  virtual void SetThemes(std::vector<DaRevadi::ThemeAsset*> themes) = 0;

  // (sender, old asset, new asset)
  virtual QvEEvent<ISettingsComponent*, DaRevadi::GameObjectsAsset*, DaRevadi::GameObjectsAsset*>&
  KnownGameObjectsChanged() = 0;
  virtual DaRevadi::GameObjectsAsset* KnownGameObjects() const = 0;
  virtual void SetKnownGameObjects(DaRevadi::GameObjectsAsset* asset) = 0;

  // ---- Unstored ----
  virtual std::shared_ptr<DaRevadi::BuiltInWindowsSettings> BuiltInWindowsSettings() const = 0;
  // Templates of extra panels the settings dialog shows below its own editors.
  virtual const std::vector<VornEngine::SceneObject*>& CustomSettings() const = 0;

  // Deletes the stored keys (the two sensitivities of navigation are kept) and applies the defaults.
  virtual void ResetToDefaults() = 0;
  virtual void RegisterCustomSettings(VornEngine::SceneObject* prefab) = 0;
  // Removes the first registration of the template.
  virtual void UnregsiterCustomSettings(VornEngine::SceneObject* prefab) = 0;
};

}  // namespace Arbelt::QvCommon
