/*
 * Implements the settings interface over public fields, so a value a test writes to a field is
 * what the code under test reads from the getter, and the reverse. Setters store what they are
 * given, without clamping it or raising the matching event. Calls that would finish an edit or
 * reset the settings are only counted. The selected theme has no field of its own: it is looked up
 * in the theme list by index, so the list and the index have to be set up together.
 */
#pragma once
// A settings service that keeps every setting in a plain field and applies nothing: register it under
// ISettingsComponent and set the fields a test reads. Events are raised by the test, never by the double.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor_shell/BuiltInWindowsSettings.h"
#include "editor_shell/ISettingsComponent.h"

namespace Tavrin::Testing {

// Themes, the known objects asset and custom settings prefabs are held as raw pointers and never
// deleted here, so the test must keep them alive as long as they can be read. Only the windows
// settings are owned, through a shared pointer.
class SettingsComponentDouble : public Arbelt::QvCommon::ISettingsComponent {
  using Self = Arbelt::QvCommon::ISettingsComponent;
  using ThemeAsset = Arbelt::DaRevadi::ThemeAsset;
  using GameObjectsAsset = Arbelt::DaRevadi::GameObjectsAsset;
  // The argument list may be empty, as in the measurement event, which tells its listeners nothing
  // but that it was raised.
  template <class... T>
  using Event = Arbelt::QvCommon::QvEEvent<T...>;

 public:
  // The event getters return the field itself, so listeners added through the interface are the
  // ones reached when a test raises the public field.
  Event<Self*>& ResetToDefaultsEvent() override { return reset; }
  std::string SettingsKeyPrefix() const override { return prefix; }
  void SetSettingsKeyPrefix(const std::string& value) override { prefix = value; }

  bool IsGridVisible() const override { return isGridVisible; }
  void SetIsGridVisible(bool value) override { isGridVisible = value; }
  float GridOpacity() const override { return gridOpacity; }
  // Stored as given: 1.5 reads back as 1.5.
  void SetGridOpacity(float value) override { gridOpacity = value; }
  bool IsGridEnabled() const override { return isGridEnabled; }
  void SetIsGridEnabled(bool value) override { isGridEnabled = value; }
  bool GridZTest() const override { return gridZTest; }
  void SetGridZTest(bool value) override { gridZTest = value; }
  float GridSize() const override { return gridSize; }
  void SetGridSize(float value) override { gridSize = value; }
  bool UIAutoScale() const override { return uiAutoScale; }
  void SetUIAutoScale(bool value) override { uiAutoScale = value; }

  Event<Self*, float, float>& UIScaleChanged() override { return changed; }
  float UIScale() const override { return scale; }
  // Listeners of UIScaleChanged hear nothing from this; a test that needs them to react raises the
  // event with two floats of its choice.
  void SetUIScale(float value) override { scale = value; }
  // Leaves the scale alone; the count lets a test check how often an edit was ended.
  void EndEditUIScale() override { ++endEditUIScaleCalls; }

  // Zoom speed and zoom sensitivity share one field: after SetZoomSpeed(2), ZoomSensitivity() is 2
  // as well, and the reverse holds.
  float ZoomSpeed() const override { return zoomSensitivity; }
  void SetZoomSpeed(float value) override { zoomSensitivity = value; }
  bool RotationInvertX() const override { return rotationInvertX; }
  void SetRotationInvertX(bool value) override { rotationInvertX = value; }
  bool RotationInvertY() const override { return rotationInvertY; }
  void SetRotationInvertY(bool value) override { rotationInvertY = value; }
  bool ConstantZoomSpeed() const override { return constantZoomSpeed; }
  void SetConstantZoomSpeed(bool value) override { constantZoomSpeed = value; }
  float ZoomSensitivity() const override { return zoomSensitivity; }
  void SetZoomSensitivity(float value) override { zoomSensitivity = value; }
  float MoveSensitivity() const override { return moveSensitivity; }
  void SetMoveSensitivity(float value) override { moveSensitivity = value; }
  float RotationSensitivity() const override { return rotationSensitivity; }
  void SetRotationSensitivity(float value) override { rotationSensitivity = value; }
  float FreeRotationSmoothSpeed() const override { return freeRotationSmoothSpeed; }
  void SetFreeRotationSmoothSpeed(float value) override { freeRotationSmoothSpeed = value; }
  float FreeMovementSmoothSpeed() const override { return freeMovementSmoothSpeed; }
  void SetFreeMovementSmoothSpeed(float value) override { freeMovementSmoothSpeed = value; }

  Event<>& SystemOfMeasurementChanged() override { return systemChanged; }
  Arbelt::QvCommon::SystemOfMeasurement SystemOfMeasurement() const override { return system; }
  void SetSystemOfMeasurement(Arbelt::QvCommon::SystemOfMeasurement value) override { system = value; }

  Arbelt::QvCommon::GraphicsQuality GraphicsQuality() const override { return quality; }
  void SetGraphicsQuality(Arbelt::QvCommon::GraphicsQuality value) override { quality = value; }
  VornEngine::Color LightColor() const override { return lightColor; }
  void SetLightColor(const VornEngine::Color& value) override { lightColor = value; }
  float LightIntensity() const override { return lightIntensity; }
  void SetLightIntensity(float value) override { lightIntensity = value; }
  VornEngine::LightShadows ShadowType() const override { return shadowType; }
  void SetShadowType(VornEngine::LightShadows value) override { shadowType = value; }
  float ShadowStrength() const override { return shadowStrength; }
  void SetShadowStrength(float value) override { shadowStrength = value; }
  int SelectedThemeIndex() const override { return selectedThemeIndex; }
  // Takes an index outside the list too; SelectedTheme does the range check when it reads.
  void SetSelectedThemeIndex(int value) override { selectedThemeIndex = value; }

  Event<Self*, ThemeAsset*, ThemeAsset*>& SelectedThemeChanged() override { return themeChanged; }
  ThemeAsset* SelectedTheme() const override {
    // With two themes, indexes 0 and 1 give a theme, while -1 and 2 give null. The size is cast to
    // int so that the comparison is between signed numbers. An empty list gives null for every
    // index.
    return selectedThemeIndex >= 0 && selectedThemeIndex < static_cast<int>(themes.size()) ? themes[selectedThemeIndex]
                                                                                           : nullptr;
  }
  // Selecting a theme the list lacks adds it at the end: with two themes listed, a third becomes
  // index 2. One already listed is only selected, not added twice. Themes are matched by pointer,
  // so two assets with equal contents count as different.
  void SetSelectedTheme(ThemeAsset* theme) override {
    auto found = std::find(themes.begin(), themes.end(), theme);
    // The iterator is taken from insert because growing the vector can invalidate the old one, and
    // the index below is measured from it.
    if (found == themes.end()) found = themes.insert(themes.end(), theme);
    selectedThemeIndex = static_cast<int>(found - themes.begin());
  }
  // Returns a copy, so changing the result leaves the double's list as it was.
  std::vector<ThemeAsset*> Themes() const override { return themes; }
  // The selected index is kept, so it now picks from the new list: index 1 means the new second
  // theme, or null if the new list has just one.
  void SetThemes(std::vector<ThemeAsset*> value) override { themes = std::move(value); }

  Event<Self*, GameObjectsAsset*, GameObjectsAsset*>& KnownGameObjectsChanged() override { return knownChanged; }
  GameObjectsAsset* KnownGameObjects() const override { return knownGameObjects; }
  void SetKnownGameObjects(GameObjectsAsset* value) override { knownGameObjects = value; }

  // Each call shares the same object, so a change made through one result shows in the next.
  std::shared_ptr<Arbelt::DaRevadi::BuiltInWindowsSettings> BuiltInWindowsSettings() const override {
    return windowsSettings;
  }
  // This is the live list, not a copy: registering or unregistering while looping over it can
  // invalidate the loop's iterators.
  const std::vector<VornEngine::SceneObject*>& CustomSettings() const override { return customSettings; }
  // The fields keep their values and the reset event stays silent; a test checks the count
  // instead.
  void ResetToDefaults() override { ++resetCalls; }
  // A prefab registered twice is listed twice.
  void RegisterCustomSettings(VornEngine::SceneObject* prefab) override { customSettings.push_back(prefab); }
  void UnregsiterCustomSettings(VornEngine::SceneObject* prefab) override {
    auto found = std::find(customSettings.begin(), customSettings.end(), prefab);
    // Removes the first match and keeps the others in order, so a prefab listed twice needs two
    // calls. One that is not listed is ignored.
    if (found != customSettings.end()) customSettings.erase(found);
  }

  Event<Self*> reset;
  Event<Self*, float, float> changed;
  Event<> systemChanged;
  Event<Self*, ThemeAsset*, ThemeAsset*> themeChanged;
  Event<Self*, GameObjectsAsset*, GameObjectsAsset*> knownChanged;
  std::string prefix = "Arbelt.DaRevadi.Settings.";
  bool isGridVisible = true;
  float gridOpacity = 0.33f;
  bool isGridEnabled = false;
  bool gridZTest = true;
  float gridSize = 0.5f;
  bool uiAutoScale = true;
  float scale = 1;
  int endEditUIScaleCalls = 0;
  bool rotationInvertX = false;
  bool rotationInvertY = false;
  bool constantZoomSpeed = false;
  float zoomSensitivity = 1;
  float moveSensitivity = 1;
  float rotationSensitivity = 1;
  float freeRotationSmoothSpeed = 10;
  float freeMovementSmoothSpeed = 10;
  Arbelt::QvCommon::SystemOfMeasurement system = Arbelt::QvCommon::SystemOfMeasurement::Metric;
  Arbelt::QvCommon::GraphicsQuality quality = Arbelt::QvCommon::GraphicsQuality::High;
  VornEngine::Color lightColor = VornEngine::Color::white;
  float lightIntensity = 1;
  VornEngine::LightShadows shadowType = VornEngine::LightShadows::Soft;
  float shadowStrength = 1;
  // With no themes this selects nothing; once a list is set, its first theme is selected without a
  // further call.
  int selectedThemeIndex = 0;
  std::vector<ThemeAsset*> themes;
  GameObjectsAsset* knownGameObjects = nullptr;
  // Made along with the double, so the getter gives an object even when the test sets none.
  std::shared_ptr<Arbelt::DaRevadi::BuiltInWindowsSettings> windowsSettings =
      std::make_shared<Arbelt::DaRevadi::BuiltInWindowsSettings>();
  std::vector<VornEngine::SceneObject*> customSettings;
  int resetCalls = 0;
};

}  // namespace Tavrin::Testing
