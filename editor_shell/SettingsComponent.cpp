/*
 * Stores the editor's settings in SettingsStore and brings changes to whatever shows them. Getters
 * read the store on each call and fall back to a default when nothing is stored. Setters write the
 * store first and then push the value to the scene components or directional lights, or raise a
 * changed event, so code that reads a setting back in response gets the new value. The theme list,
 * known objects and custom settings are held only in members.
 */
#include "editor_shell/SettingsComponent.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/engine/SettingsStore.h"
#include "platform/graphics/Light.h"
#include "scene_view/IRuntimeSceneComponent.h"

namespace Arbelt::DaRevadi {

using VornEngine::Color;
using VornEngine::SettingsStore;

namespace {

// The shortest text that reads back as the same float, whatever the program's culture.
std::string FloatText(float value) {
  // Large enough for the shortest form of any float, so the result code is not checked. to_chars
  // writes no terminating zero, hence the string is built from the pointer range.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The whole text must be one number: "0.5" passes, while "0.5x", empty text or a leading space
// fails.
bool ParseFloat(std::string_view text, float& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

SettingsComponent::SettingsComponent() : m_windowSettingsDefault(std::make_shared<DaRevadi::BuiltInWindowsSettings>()) {}

SettingsComponent::~SettingsComponent() = default;

// ---- Store ----

bool SettingsComponent::GetBool(const char* name, bool defaultValue) const {
  // Flags are kept as integers: 1 or 0 is written, and anything but 0 reads as true.
  return SettingsStore::GetInt(Key(name), defaultValue ? 1 : 0) != 0;
}
void SettingsComponent::SetBool(const char* name, bool value) { SettingsStore::SetInt(Key(name), value ? 1 : 0); }
int SettingsComponent::GetInt(const char* name, int defaultValue) const {
  return SettingsStore::GetInt(Key(name), defaultValue);
}
void SettingsComponent::SetInt(const char* name, int value) { SettingsStore::SetInt(Key(name), value); }
float SettingsComponent::GetFloat(const char* name, float defaultValue) const {
  return SettingsStore::GetFloat(Key(name), defaultValue);
}
void SettingsComponent::SetFloat(const char* name, float value) { SettingsStore::SetFloat(Key(name), value); }
void SettingsComponent::DeleteKey(const char* name) { SettingsStore::DeleteKey(Key(name)); }

// Reads four numbers parted by colons, as SetColor writes them, or gives the default as a whole; a
// colour is never mixed from stored and default parts. Text after a fourth part's colon is
// ignored.
Color SettingsComponent::GetColor(const char* name, const Color& defaultValue) const {
  const std::string text = SettingsStore::GetString(Key(name), {});
  float parts[4];
  std::size_t start = 0;
  for (float& part : parts) {
    // Start lies past the end once the last part has been used up. For "1:0.5", of size 5, the
    // second part ends at 5 and start becomes 6, so the missing third part gives the default
    // instead of letting substr throw.
    if (start > text.size()) return defaultValue;
    // The last part has no colon after it; find then gives npos, and min turns that into the end
    // of the text.
    const std::size_t colon = std::min(text.find(':', start), text.size());
    if (!ParseFloat(std::string_view(text).substr(start, colon - start), part)) return defaultValue;
    start = colon + 1;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

// FloatText never writes a colon, so the separator stays unambiguous and each part reads back
// exactly.
void SettingsComponent::SetColor(const char* name, const Color& value) {
  SettingsStore::SetString(Key(name), FloatText(value.r) + ":" + FloatText(value.g) + ":" + FloatText(value.b) + ":" +
                                          FloatText(value.a));
}

// ---- Grid and scale ----

bool SettingsComponent::IsGridVisible() const { return GetBool("IsGridVisible", m_isGridVisibleDefault); }
void SettingsComponent::SetIsGridVisible(bool value) {
  SetBool("IsGridVisible", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetIsGridVisible(value); });
}

float SettingsComponent::GridOpacity() const { return GetFloat("GridOpacity", m_gridOpacity); }
void SettingsComponent::SetGridOpacity(float value) {
  SetFloat("GridOpacity", value);
  ApplyGridOpacity(value);
}

bool SettingsComponent::IsGridEnabled() const { return GetBool("IsGridEnabled", m_isGridEnabledDefault); }
void SettingsComponent::SetIsGridEnabled(bool value) {
  SetBool("IsGridEnabled", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetIsGridEnabled(value); });
}

bool SettingsComponent::GridZTest() const { return GetBool("GridZTest", m_gridZTest); }
void SettingsComponent::SetGridZTest(bool value) {
  SetBool("GridZTest", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetGridZTest(value); });
}

float SettingsComponent::GridSize() const { return GetFloat("GridSize", m_gridSizeDefault); }
void SettingsComponent::SetGridSize(float value) {
  SetFloat("GridSize", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetSizeOfGrid(value); });
}

bool SettingsComponent::UIAutoScale() const { return GetBool("UIAutoScale", m_uiAutoScaleDefault); }
// Switching on also puts the manual scale back to 1, which raises the scale event only if it was
// something else. Switching off leaves the scale as it is.
void SettingsComponent::SetUIAutoScale(bool value) {
  SetBool("UIAutoScale", value);
  EndEditUIScale();
  if (value) SetUIScale(1.0f);
}

float SettingsComponent::UIScale() const { return GetFloat("UIScale", m_uiScaleDefault); }

void SettingsComponent::SetUIScale(float value) {
  const float old = UIScale();
  // Writing the scale already in force neither touches the store nor raises the event.
  if (old == value) return;
  // A scale that is not finite would hide the whole UI, the dialog to undo it included: it goes like a negative.
  if (value >= 0.0f && std::isfinite(value)) {
    SetFloat("UIScale", value);
  } else {
    // The key is removed, not overwritten, so UIScale() answers the default from now on. The event
    // must carry that default too: with 1.5 stored, setting -1 reports a change from 1.5 to the
    // default, not to -1.
    DeleteKey("UIScale");
    value = m_uiScaleDefault;
  }
  m_uiScaleChanged.Raise(this, old, value);
}

// ---- Scene navigation ----

bool SettingsComponent::RotationInvertX() const { return GetBool("RotationInvertX", m_rotationInvertX); }
void SettingsComponent::SetRotationInvertX(bool value) {
  SetBool("RotationInvertX", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetRotationInvertX(value); });
}

bool SettingsComponent::RotationInvertY() const { return GetBool("RotationInvertY", m_rotationInvertY); }
void SettingsComponent::SetRotationInvertY(bool value) {
  SetBool("RotationInvertY", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetRotationInvertY(value); });
}

bool SettingsComponent::ConstantZoomSpeed() const { return GetBool("ConstantZoomSpeed", m_constantZoomSpeedDefault); }
void SettingsComponent::SetConstantZoomSpeed(bool value) {
  SetBool("ConstantZoomSpeed", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetConstantZoomSpeed(value); });
}

float SettingsComponent::ZoomSensitivity() const { return GetFloat("ZoomSensitivity", m_zoomSensitivityDefault); }
// Stored and passed on as given, like the other sensitivities and smoothing speeds; no range is
// enforced here.
void SettingsComponent::SetZoomSensitivity(float value) {
  SetFloat("ZoomSensitivity", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetZoomSensitivity(value); });
}

float SettingsComponent::MoveSensitivity() const { return GetFloat("MoveSensitivity", m_moveSensitivityDefault); }
void SettingsComponent::SetMoveSensitivity(float value) {
  SetFloat("MoveSensitivity", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetMoveSensitivity(value); });
}

float SettingsComponent::RotationSensitivity() const {
  return GetFloat("RotationSensitivity", m_rotationSensitivityDefault);
}
void SettingsComponent::SetRotationSensitivity(float value) {
  SetFloat("RotationSensitivity", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetRotationSensitivity(value); });
}

float SettingsComponent::FreeRotationSmoothSpeed() const {
  return GetFloat("FreeRotationSmoothSpeed", m_freeRotationSmoothSpeed);
}
void SettingsComponent::SetFreeRotationSmoothSpeed(float value) {
  SetFloat("FreeRotationSmoothSpeed", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetFreeRotationSmoothSpeed(value); });
}

float SettingsComponent::FreeMovementSmoothSpeed() const {
  return GetFloat("FreeMovementSmoothSpeed", m_freeMovementSmoothSpeed);
}
void SettingsComponent::SetFreeMovementSmoothSpeed(float value) {
  SetFloat("FreeMovementSmoothSpeed", value);
  ForEachSceneComponent([value](QvHandles::IRuntimeSceneComponent& c) { c.SetFreeMovementSmoothSpeed(value); });
}

// ---- Graphics, light and theme ----

QvCommon::GraphicsQuality SettingsComponent::GraphicsQuality() const {
  // The enumerator's number is what is stored, so renumbering the enum would change the meaning of
  // settings already saved. The number read back is cast without a range check.
  return static_cast<QvCommon::GraphicsQuality>(GetInt("GraphicsQuality", static_cast<int>(m_graphicsQualityDefault)));
}
void SettingsComponent::SetGraphicsQuality(QvCommon::GraphicsQuality value) {
  SetInt("GraphicsQuality", static_cast<int>(value));
  // Gets no value passed, so the store has to be written before this call.
  ApplyGraphicsQuality();
}

Color SettingsComponent::LightColor() const { return GetColor("LightColor", m_lightColorDefault); }
void SettingsComponent::SetLightColor(const Color& value) {
  SetColor("LightColor", value);
  ForEachDirectionalLight([&value](VornEngine::Light& light) { light.SetColor(value); });
}

float SettingsComponent::LightIntensity() const { return GetFloat("LightIntensity", m_ligthIntensityDefault); }
void SettingsComponent::SetLightIntensity(float value) {
  // Negative intensities become 0, and the lights get the same value as the store: -0.5 is stored
  // and applied as 0.
  const float stored = std::max(value, 0.0f);
  SetFloat("LightIntensity", stored);
  ForEachDirectionalLight([stored](VornEngine::Light& light) { light.SetIntensity(stored); });
}

VornEngine::LightShadows SettingsComponent::ShadowType() const {
  // Stored by number like the graphics quality, so the enumerators' values must stay stable here
  // as well.
  return static_cast<VornEngine::LightShadows>(GetInt("ShadowType", static_cast<int>(m_shadowTypeDefault)));
}
void SettingsComponent::SetShadowType(VornEngine::LightShadows value) {
  SetInt("ShadowType", static_cast<int>(value));
  ForEachDirectionalLight([value](VornEngine::Light& light) { light.SetShadows(value); });
}

float SettingsComponent::ShadowStrength() const { return GetFloat("ShadowStrength", m_shadowStrengthDefault); }
void SettingsComponent::SetShadowStrength(float value) {
  SetFloat("ShadowStrength", value);
  ForEachDirectionalLight([value](VornEngine::Light& light) { light.SetShadowStrength(value); });
}

int SettingsComponent::SelectedThemeIndex() const { return GetInt("SelectedThemeIndex", kSelectedThemeIndexDefault); }
void SettingsComponent::SetSelectedThemeIndex(int value) {
  // Taken before the index is written, because SelectedTheme() looks the index up in the store.
  ThemeAsset* old = SelectedTheme();
  SetInt("SelectedThemeIndex", value);
  ApplySettings();
  // Themes are compared, not indices: moving between two indices that give the same theme, or
  // between two outside the list, raises nothing. Listeners run after the settings have been
  // applied.
  if (ThemeAsset* selected = SelectedTheme(); selected != old) m_selectedThemeChanged.Raise(this, old, selected);
}

// The stored index can outlive the list it was chosen from, so it is checked on every read. With
// three themes 0 to 2 are valid; -1 or 3 gives null.
ThemeAsset* SettingsComponent::SelectedTheme() const {
  const int index = SelectedThemeIndex();
  if (index < 0 || index >= static_cast<int>(m_themes.size())) return nullptr;
  return m_themes[index].Get();
}

void SettingsComponent::SetSelectedTheme(ThemeAsset* theme) {
  auto found = std::find_if(m_themes.begin(), m_themes.end(), [theme](const auto& t) { return t.Get() == theme; });
  // Worked out before the append, which may invalidate found. For a theme not in the list the
  // distance equals the size, which is just where the append puts it: with three themes the index
  // is 3 and the new one becomes the fourth.
  const int index = static_cast<int>(found - m_themes.begin());
  if (found == m_themes.end()) m_themes.emplace_back(theme);
  SetSelectedThemeIndex(index);
}

// Keeps the list's order and its null entries, so positions here match SelectedThemeIndex().
std::vector<ThemeAsset*> SettingsComponent::Themes() const {
  std::vector<ThemeAsset*> themes;
  themes.reserve(m_themes.size());
  for (const auto& theme : m_themes) themes.push_back(theme.Get());
  return themes;
}

// The stored index is left alone and now picks from the new list. Nothing is applied and no event
// is raised here.
void SettingsComponent::SetThemes(std::vector<ThemeAsset*> themes) {
  m_themes.assign(themes.begin(), themes.end());
}

void SettingsComponent::SetKnownGameObjects(GameObjectsAsset* asset) {
  GameObjectsAsset* old = m_knownGameObjects.Get();
  m_knownGameObjects = asset;
  // Raised on every call, even when the asset is the one already set.
  m_knownGameObjectsChanged.Raise(this, old, asset);
}

// ---- Unstored ----

void SettingsComponent::RegisterCustomSettings(VornEngine::SceneObject* prefab) { m_customSettings.push_back(prefab); }

// Removes one entry per call, so a prefab registered twice must be unregistered twice. One that is
// not registered is ignored.
void SettingsComponent::UnregsiterCustomSettings(VornEngine::SceneObject* prefab) {
  auto found = std::find(m_customSettings.begin(), m_customSettings.end(), prefab);
  if (found != m_customSettings.end()) m_customSettings.erase(found);
}

// Removes the keys directly, so the setters and their own changed events are bypassed. A new
// stored setting must be added to this list to be reset with the others.
void SettingsComponent::ResetToDefaults() {
  // The sensitivities of moving and rotating are kept on purpose.
  for (const char* name : {"IsGridVisible", "IsGridEnabled", "GridSize", "GridOpacity", "GridZTest", "UIAutoScale",
                           "UIScale", "FreeRotationSmoothSpeed", "RotationInvertX", "RotationInvertY",
                           "FreeMovementSmoothSpeed", "ZoomSensitivity", "ConstantZoomSpeed", "SystemOfMeasurement",
                           "GraphicsQuality", "LightColor", "LightIntensity", "ShadowType", "ShadowStrength",
                           "SelectedThemeIndex"})
    DeleteKey(name);
  // Comes after the deletions, so listeners already read the defaults, but before ApplySettings
  // brings them to the scene.
  m_resetToDefaultsEvent.Raise(this);
  ApplySettings();
}

}  // namespace Arbelt::DaRevadi
