/*
 * Builds both settings templates along one path: CreateRoot makes the sized root, the caller adds
 * the component that holds the rows, and AddColumn builds the scroll view with the rows and stores
 * a reference to each in that component. The order of the Add calls is the order on screen,
 * because the vertical layout group stacks the panel's children. Nothing is bound to a setting
 * here; SettingsPanel does that on the first frame of the window.
 */
#include "editor_shell/dialog_windows/SettingsDialogTemplates.h"

#include "editor_shell/dialog_windows/SettingsDialog.h"
#include "editor_shell/dialog_windows/SettingsView.h"
#include "editor_shell/dialog_windows/SettingsViewModel.h"
#include "inspector/EditorsMapTemplates.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

using Templates = EditorsMapTemplates;
// The values come from Templates itself, so these short names cannot drift from the editors map's
// numbering.
enum Slot {
  kBool = Templates::kBoolSlot,
  kEnum = Templates::kEnumSlot,
  kFloat = Templates::kFloatSlot,
  kRange = Templates::kRangeSlot,
  kColor = Templates::kColorSlot,
  kOptions = Templates::kOptionsSlot,
  kHeader = Templates::kHeaderSlot
};

// Holds the panel by reference and owns nothing, so it must not outlive the panel; AddColumn uses
// it as a local.
class Rows {
 public:
  explicit Rows(RectTransform& panel) : m_panel(panel) {}

  // A copy of the slot's row under the panel, or none when the slot has no template.
  template <class E>
  E* Add(Slot slot, const char* name) {
    return Templates::CopyEditorRow<E>(slot, m_panel, name);
  }
  // A missing template gives null, which goes into the owner's field as it is.
  // SettingsPanel::BindRows sets the limits of every range row except GridOpacity again, to the
  // same numbers, so a changed limit has to be changed there too.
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
};

SceneObject* CreateRoot(const char* name) {
  SceneObject* root = SceneObject::CreateTemplate(name);
  root->AddComponent<RectTransform>()->SetSizeDelta({360, 640});
  return root;
}

// The column "Panel", its rows kept in `owner`, scrolling inside the root: the rows are taller than a dialog on most
// screens, and without the scroll view they ran below the frame's buttons.
void AddColumn(SceneObject& root, SettingsRows& owner) {
  VornEngine::UI::ScrollRect* scroll = VornEngine::UI::UIFactory::CreateScrollView(root.GetComponent<RectTransform>());
  auto* scrollRect = scroll->SceneObject()->GetComponent<RectTransform>();
  // Anchors in opposite corners with zero offsets make the scroll view fill the root at whatever
  // size the root gets.
  scrollRect->SetAnchorMin({0, 0});
  scrollRect->SetAnchorMax({1, 1});
  scrollRect->SetOffsetMin({0, 0});
  scrollRect->SetOffsetMax({0, 0});
  scroll->SetHorizontal(false);
  RectTransform* viewport = scroll->Viewport();
  // The factory's own content goes at once, since the "Panel" made below takes its place through
  // SetContent.
  VornEngine::Object::DestroyImmediate(scroll->Content()->SceneObject());

  SceneObject* panelObject = SceneObject::Create("Panel");
  // Inactive until its layout components are set and the scroll view knows it; switched on again
  // before the rows are added.
  panelObject->SetActive(false);
  auto* panel = panelObject->AddComponent<RectTransform>();
  panel->SetParent(viewport, false);
  // Anchored along the viewport's top edge with the pivot at its top centre: the width follows the
  // viewport, and added height grows downwards.
  panel->SetAnchorMin({0, 1});
  panel->SetAnchorMax({1, 1});
  panel->SetPivot({0.5f, 1});
  panel->SetOffsetMin({0, 0});
  panel->SetOffsetMax({0, 0});
  auto* layout = panelObject->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  // Rows keep their own heights and are stretched only in width.
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlWidth(true);
  // The rows' controls fill their rows: without a gap two sliders or fields one above the other read as one block.
  layout->SetSpacing(4);
  // The panel must be as tall as its rows for the scroll view to have something to scroll: three
  // rows 30 high with gaps of 4 need 3 x 30 + 2 x 4 = 98, before any padding.
  panelObject->AddComponent<VornEngine::UI::ContentSizeFitter>()->SetVerticalFit(
      VornEngine::UI::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(panel);
  panelObject->SetActive(true);
  owner.m_panel = panel;

  Rows rows(*panel);
  owner.m_sceneSettingsHeader = rows.Add<HeaderLabel>(kHeader, "SceneSettings");
  owner.m_isGridVisibleEditor = rows.Add<BoolEditor>(kBool, "IsGridVisible");
  owner.m_gridOpacityEditor = rows.Range("GridOpacity", 0.0f, 1.0f);
  owner.m_gridZTest = rows.Add<BoolEditor>(kBool, "GridZTest");
  owner.m_snapToGridEditor = rows.Add<BoolEditor>(kBool, "SnapToGrid");
  owner.m_gridSizeEditor = rows.Range("GridSize", 0.1f, 8.0f);
  owner.m_uiSettingsHeader = rows.Add<HeaderLabel>(kHeader, "UISettings");
  owner.m_uiAutoScaleEditor = rows.Add<BoolEditor>(kBool, "UIAutoScale");
  owner.m_uiScaleEditor = rows.Range("UIScale", 0.5f, 3.0f);
  owner.m_sceneNavigationSettingsHeader = rows.Add<HeaderLabel>(kHeader, "SceneNavigationSettings");
  owner.m_freeMovementSmoothSpeedEditor = rows.Range("FreeMovementSmoothSpeed", 1.0f, 100.0f);
  owner.m_freeRotationSmoothSpeedEditor = rows.Range("FreeRotationSmoothSpeed", 1.0f, 100.0f);
  owner.m_rotationInvertXEditor = rows.Add<BoolEditor>(kBool, "RotationInvertX");
  owner.m_rotationInvertYEditor = rows.Add<BoolEditor>(kBool, "RotationInvertY");
  owner.m_zoomSpeedEditor = rows.Range("ZoomSpeed", 0.01f, 10.0f);
  owner.m_constantZoomSpeedEditor = rows.Add<BoolEditor>(kBool, "ConstantZoomSpeed");
  owner.m_measurementHeader = rows.Add<HeaderLabel>(kHeader, "MeasurementSettings");
  owner.m_measurementSystemEditor = rows.Add<EnumEditor>(kEnum, "SystemOfMeasurement");
  owner.m_graphicsHeader = rows.Add<HeaderLabel>(kHeader, "GraphicsSettings");
  owner.m_graphicsQualityEditor = rows.Add<EnumEditor>(kEnum, "GraphicsQuality");
  owner.m_lightSettingsHeader = rows.Add<HeaderLabel>(kHeader, "DefaultLightSettings");
  owner.m_lightColorEditor = rows.Add<ColorEditor>(kColor, "LightColor");
  owner.m_lightIntensityEditor = rows.Add<FloatEditor>(kFloat, "LightIntensity");
  owner.m_shadowTypeEditor = rows.Add<EnumEditor>(kEnum, "ShadowType");
  owner.m_shadowStrengthEditor = rows.Range("ShadowStrength", 0.0f, 1.0f);
  owner.m_themesHeader = rows.Add<HeaderLabel>(kHeader, "Themes");
  owner.m_selectedThemeEditor = rows.Add<OptionsEditor>(kOptions, "SelectedTheme");

  // Made after the rows because SettingsPanel::AddCustomSettings finds its insertion place by
  // counting back from the end, which relies on the button being the last child.
  owner.m_resetButton = VornEngine::UI::UIFactory::CreateButton(panel, "Reset");
  owner.m_resetButton->SceneObject()->SetName("ResetButton");
}

}  // namespace

SceneObject* SettingsDialogTemplates::CreateSettingsDialogContent() {
  SceneObject* root = CreateRoot("SettingsDialog");
  // The component is added first, since AddColumn writes the row references into it.
  AddColumn(*root, *root->AddComponent<SettingsDialog>());
  return root;
}

SceneObject* SettingsDialogTemplates::CreateSettingsViewContent() {
  SceneObject* root = CreateRoot("SettingsView");
  // The view form gets a plain RuntimeWindow, so its type is set here, while SettingsDialog sets
  // its own in AwakeOverride.
  root->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::Custom);
  root->AddComponent<ViewModels::SettingsViewModel>();
  AddColumn(*root, *root->AddComponent<Views::SettingsView>());
  return root;
}

}  // namespace Arbelt::DaRevadi
