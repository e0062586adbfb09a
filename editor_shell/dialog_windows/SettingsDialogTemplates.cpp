#include "editor_shell/dialog_windows/SettingsDialogTemplates.h"

#include "editor_shell/dialog_windows/SettingsDialog.h"
#include "inspector/EditorsMapStorage.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

// The editors map's row template slots used here.
enum Slot { kBool = 3, kEnum = 4, kFloat = 9, kRange = 10, kColor = 15, kOptions = 18, kHeader = 19 };

class Rows {
 public:
  explicit Rows(RectTransform& panel)
      : m_panel(panel), m_storage(VornEngine::Resources::Load<EditorsMapStorage>("Arbelt_EditorsMapTemplate")) {}

  // A copy of the slot's row under the panel, or none when the slot has no template.
  template <class E>
  E* Add(Slot slot, const char* name) {
    if (!m_storage || slot >= static_cast<int>(m_storage->Editors.size())) return nullptr;
    SceneObject* row = m_storage->Editors[static_cast<std::size_t>(slot)].Get();
    if (!row) return nullptr;
    SceneObject* copy = VornEngine::Object::Instantiate(row, &m_panel, false);
    copy->SetName(name);
    return copy->GetComponent<E>();
  }
  RangeEditor* Range(const char* name, float min, float max) {
    RangeEditor* editor = Add<RangeEditor>(kRange, name);
    if (editor) {
      editor->Min = min;
      editor->Max = max;
    }
    return editor;
  }

 private:
  RectTransform& m_panel;
  EditorsMapStorage* m_storage;
};

}  // namespace

SceneObject* SettingsDialogTemplates::CreateSettingsDialogContent() {
  SceneObject* root = SceneObject::CreateTemplate("SettingsDialog");
  root->AddComponent<RectTransform>()->SetSizeDelta({360, 640});
  auto* dialog = root->AddComponent<SettingsDialog>();

  SceneObject* panelObject = SceneObject::Create("Panel");
  panelObject->SetActive(false);
  auto* panel = panelObject->AddComponent<RectTransform>();
  panel->SetParent(root->GetComponent<RectTransform>(), false);
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({1, 1});
  panel->SetOffsetMin({0, 0});
  panel->SetOffsetMax({0, 0});
  auto* layout = panelObject->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlWidth(true);
  panelObject->SetActive(true);
  dialog->m_panel = panel;

  Rows rows(*panel);
  dialog->m_sceneSettingsHeader = rows.Add<HeaderLabel>(kHeader, "SceneSettings");
  dialog->m_isGridVisibleEditor = rows.Add<BoolEditor>(kBool, "IsGridVisible");
  dialog->m_gridOpacityEditor = rows.Range("GridOpacity", 0.0f, 1.0f);
  dialog->m_gridZTest = rows.Add<BoolEditor>(kBool, "GridZTest");
  dialog->m_snapToGridEditor = rows.Add<BoolEditor>(kBool, "SnapToGrid");
  dialog->m_gridSizeEditor = rows.Range("GridSize", 0.1f, 8.0f);
  dialog->m_uiSettingsHeader = rows.Add<HeaderLabel>(kHeader, "UISettings");
  dialog->m_uiAutoScaleEditor = rows.Add<BoolEditor>(kBool, "UIAutoScale");
  dialog->m_uiScaleEditor = rows.Range("UIScale", 0.5f, 3.0f);
  dialog->m_sceneNavigationSettingsHeader = rows.Add<HeaderLabel>(kHeader, "SceneNavigationSettings");
  dialog->m_freeMovementSmoothSpeedEditor = rows.Range("FreeMovementSmoothSpeed", 1.0f, 100.0f);
  dialog->m_freeRotationSmoothSpeedEditor = rows.Range("FreeRotationSmoothSpeed", 1.0f, 100.0f);
  dialog->m_rotationInvertXEditor = rows.Add<BoolEditor>(kBool, "RotationInvertX");
  dialog->m_rotationInvertYEditor = rows.Add<BoolEditor>(kBool, "RotationInvertY");
  dialog->m_zoomSpeedEditor = rows.Range("ZoomSpeed", 0.01f, 10.0f);
  dialog->m_constantZoomSpeedEditor = rows.Add<BoolEditor>(kBool, "ConstantZoomSpeed");
  dialog->m_measurementHeader = rows.Add<HeaderLabel>(kHeader, "MeasurementSettings");
  dialog->m_measurementSystemEditor = rows.Add<EnumEditor>(kEnum, "SystemOfMeasurement");
  dialog->m_graphicsHeader = rows.Add<HeaderLabel>(kHeader, "GraphicsSettings");
  dialog->m_graphicsQualityEditor = rows.Add<EnumEditor>(kEnum, "GraphicsQuality");
  dialog->m_lightSettingsHeader = rows.Add<HeaderLabel>(kHeader, "DefaultLightSettings");
  dialog->m_lightColorEditor = rows.Add<ColorEditor>(kColor, "LightColor");
  dialog->m_lightIntensityEditor = rows.Add<FloatEditor>(kFloat, "LightIntensity");
  dialog->m_shadowTypeEditor = rows.Add<EnumEditor>(kEnum, "ShadowType");
  dialog->m_shadowStrengthEditor = rows.Range("ShadowStrength", 0.0f, 1.0f);
  dialog->m_themesHeader = rows.Add<HeaderLabel>(kHeader, "Themes");
  dialog->m_selectedThemeEditor = rows.Add<OptionsEditor>(kOptions, "SelectedTheme");

  dialog->m_resetButton = VornEngine::UI::UIFactory::CreateButton(panel, "Reset");
  dialog->m_resetButton->SceneObject()->SetName("ResetButton");
  return root;
}

}  // namespace Arbelt::DaRevadi
