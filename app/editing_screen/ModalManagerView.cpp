#include "app/editing_screen/ModalManagerView.h"

#include <functional>
#include <string>
#include <vector>

#include "app/editing_screen/GrownMenu.h"
#include "app/editing_screen/ModalBackdrop.h"
#include "app/editing_screen/OrientationLayout.h"
#include "app/editing_screen/SceneViewEntry.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ScreenTexts.h"
#include "app/editing_screen/ToolbarFitter.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/ViewButton.h"
#include "core/DeviceTypeChecker.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/CustomUVEditorBuilder.h"
#include "modelling_tool/ui/PlykitToolbarTemplate.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Resources.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Tavrin {

using VornEngine::SceneObject;
using VornEngine::Vector2;
namespace UI = VornEngine::UI;
using UI::RectTransform;
using UI::UIFactory;

namespace {

// The post effects in the render settings panel's section order.
const char* const kPostEffects[] = {"Lighting",   "Skybox", "Ambient Occlusion", "Bloom",           "Chromatic Aberration",
                                    "Color Grading", "Depth of Field", "Grain", "Lens Distortion", "Vignette"};

RectTransform* Rect(const UI::Graphic& graphic) { return static_cast<RectTransform*>(graphic.Transform()); }
RectTransform* Rect(const SceneObject& object) { return static_cast<RectTransform*>(object.Transform()); }

using L = ScreenLayout;
namespace T = ScreenTexts;

// A named rectangle with no picture, laid out by its parent.
RectTransform* Group(RectTransform& parent, const std::string& name) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  return rect;
}

// A row or column whose children keep their own sizes, packed from its pivot's side.
template <class LayoutGroup>
LayoutGroup* Packed(SceneObject& object, UI::TextAnchor alignment) {
  auto* group = object.AddComponent<LayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  group->SetChildAlignment(alignment);
  return group;
}

// A panel with the given size, closed until opened; its place is set by the caller.
SceneObject* Panel(RectTransform& parent, const std::string& name, Vector2 size, bool active = false) {
  UI::Image* image = UIFactory::CreatePanel(&parent);
  SceneObject* object = image->SceneObject();
  object->SetName(name);
  L::Pin(*Rect(*image), {0.5f, 0.5f}, {0, 0}, size);
  // Opaque: the scene moving behind a panel would show through its labels.
  image->SetColor({0.12f, 0.12f, 0.12f, 1});
  object->SetActive(active);
  return object;
}

// A modal panel: above the bottom toolbar and the scene window's bar on it (which would cover its lowest row) across
// the width less the margins, lower in landscape than in portrait.
void PlaceModal(SceneObject& panel, OrientationLayout& orientation) {
  RectTransform& rect = *Rect(panel);
  const Vector2 at{0, L::kStatsStripBottom};
  L::Place(rect, {0, 0}, {1, 0}, {0.5f, 0}, at, {-2 * L::kMargin, L::kModalHeightLandscape});
  orientation.Add(rect, {at, {-2 * L::kMargin, L::kModalHeightLandscape}, std::nullopt, false, true},
                  {at, {-2 * L::kMargin, L::kModalHeightPortrait}, std::nullopt, false, true});
}

// A dialog: centred, wider in portrait, where the screen is narrow but tall.

// A toolbar: its buttons go into "Content", a grid of 150 x 150 cells that scrolls when it is full. A grid of
// buttons is as high as its rows, up to a modal panel's height.
SceneObject* Toolbar(RectTransform& parent, const std::string& name, OrientationLayout& orientation,
                     bool fitRows = true) {
  SceneObject* panel = Panel(parent, name, {0, 0});
  PlaceModal(*panel, orientation);
  UI::ScrollRect* scroll = UIFactory::CreateScrollView(Rect(*panel));
  scroll->SceneObject()->SetName("Scroll");
  L::Place(*Rect(*scroll->SceneObject()), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
           {-L::kToolbarInset, -L::kToolbarInset});
  // A wheel notch scrolls a third of a cell, so a mouse reaches the rows below as a finger's drag does.
  scroll->SetScrollSensitivity(L::kCell / 3);
  RectTransform* content = scroll->Content();
  content->SceneObject()->SetName("Content");
  auto* grid = content->SceneObject()->AddComponent<UI::GridLayoutGroup>();
  grid->SetCellSize({L::kCell, L::kCell});
  // The grid is as high as its rows, so every row can be scrolled to.
  auto* fitter = content->SceneObject()->AddComponent<UI::ContentSizeFitter>();
  fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
  if (fitRows) {
    auto* rows = content->SceneObject()->AddComponent<ToolbarFitter>();
    rows->panel = Rect(*panel);
    rows->orientation = &orientation;
    rows->padding = L::kToolbarInset;
  }
  return panel;
}

// A menu: 520 wide, its rows one under the other.
SceneObject* Menu(RectTransform& parent, const std::string& name) {
  SceneObject* menu = Panel(parent, name, {L::kMenuWidth, 0});
  auto* column = Packed<UI::VerticalLayoutGroup>(*menu, UI::TextAnchor::UpperCenter);
  constexpr int kPadding = static_cast<int>(GrownMenu::kPadding);
  column->SetPadding({kPadding, kPadding, kPadding, kPadding});
  column->SetSpacing(GrownMenu::kSpacing);
  return menu;
}

// Sizes a control for a finger: the given width, at least a touch target high.
template <class T>
T* Sized(T* control, float width, float height = L::kMenuRow) {
  L::SizeControl(*control, width, height);
  return control;
}

constexpr float kMenuItemWidth = L::kMenuWidth - 20;

UI::Toggle* Toggle(RectTransform& parent, const std::string& name, const std::string& label) {
  UI::Toggle* toggle = UIFactory::CreateToggle(&parent, label);
  toggle->SceneObject()->SetName(name);
  L::SizeToggle(*toggle, kMenuItemWidth);
  return toggle;
}

UI::Text* Label(RectTransform& parent, const std::string& name, const std::string& text, float width = kMenuItemWidth) {
  return L::Label(parent, name, text, {width, GrownMenu::kLabelHeight});
}

// A square bar button of the top bar, a side column or the bottom toolbar.
UI::Button* BarButton(RectTransform& parent, const std::string& name, const std::string& label,
                      VornEngine::Delegate<void()> onClick, const char* icon, float width = L::kButton) {
  return Sized(ViewButton(parent, name, label, onClick, icon), width, L::kButton);
}

template <class T>
VornEngine::Delegate<void()> Call(T* target, void (T::*method)()) {
  return VornEngine::Delegate<void()>::Bind(target, method);
}

VornEngine::Delegate<void()> Call(void (*function)()) { return VornEngine::Delegate<void()>(function); }

// The top bar: the menu button, the workspace drop-down and the workspace's own buttons on the left; undo, redo and
// the settings on the right. The mode bar's slot lies between the two groups (see BuildModeBar).
void BuildTopBar(RectTransform& root, UIModalManager& m) {
  RectTransform* bar = Group(root, "TopBar");
  L::Place(*bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, L::kTopBarHeight});
  RectTransform* left = Group(*bar, "TopButtons");
  L::Pin(*left, {0, 1}, {L::kMargin, -5}, {L::kTopLeftWidth, L::kButton});
  Packed<UI::HorizontalLayoutGroup>(*left->SceneObject(), UI::TextAnchor::UpperLeft);
  RectTransform* right = Group(*bar, "TopRight");
  L::Pin(*right, {1, 1}, {-L::kMargin, -5}, {L::kTopRightWidth, L::kButton});
  Packed<UI::HorizontalLayoutGroup>(*right->SceneObject(), UI::TextAnchor::UpperRight);

  const float w = L::kTopButtonWidth;
  BarButton(*left, "MiniMenuButton", T::kMenu, Call(&UIModalManager::ToggleMiniMenu), "s_menu", w);
  UI::Dropdown* mode = Sized(UIFactory::CreateDropdown(left), L::kModeDropdownWidth, L::kButton);
  mode->SceneObject()->SetName("Mode");
  mode->ClearOptions();
  mode->AddOptions(std::vector<std::string>(std::begin(T::kWorkspaces), std::end(T::kWorkspaces)));
  m.Mode = mode;
  m.CreateButton = BarButton(*left, "CreateButton", T::kCreate, Call(&UIModalManager::ShowShapeModal), "s_create", w)
                       ->SceneObject();
  m.ModifyButton = BarButton(*left, "ModifyButton", T::kEdit, Call(&UIModalManager::ShowEditModal), "s_edit", w)
                       ->SceneObject();
  // The Materials workspace shows this button alone in the room of two, which its two-word label needs.
  UI::Button* material = BarButton(*left, "MaterialButton", T::kShowMaterials,
                                   Call(&UIModalManager::ToggleMaterialMenu), "s_visible", 2 * w);
  m.MaterialButton = material->SceneObject();
  m.MaterialButtonText = material->SceneObject()->GetComponentInChildren<UI::Text>();
  m.MaterialButtonImage = material->Transform()->Find("Icon")->SceneObject()->GetComponent<UI::Image>();
  m.UvEditButton =
      BarButton(*left, "UvEditButton", T::kUv, Call(&UIModalManager::ShowUvEditModal), "s_uv", w)->SceneObject();

  m.UndoButton = BarButton(*right, "UndoButton", T::kUndo, {}, "s_undo", w)->SceneObject();
  m.RedoButton = BarButton(*right, "RedoButton", T::kRedo, {}, "s_redo", w)->SceneObject();
  m.SettingsButton =
      BarButton(*right, "SettingsButton", T::kSettings, Call(&UIModalManager::ToggleSettingsMenu), "s_settings", w)
          ->SceneObject();
  // Where the canvas's units are small the device layout widens the bar's controls to their labels, never under these
  // widths (ScreenLayout::LayOutTopBar).
  for (RectTransform* group : {left, right}) {
    for (int i = 0; i < group->ChildCount(); ++i) {
      VornEngine::Transform* control = group->GetChild(i);
      control->SceneObject()->AddComponent<UI::LayoutElement>()->SetPreferredWidth(
          static_cast<RectTransform*>(control)->SizeDelta().x);
    }
  }
}

// The modelling tool's mode bar, a copy of its toolbar (object, vertex, edge and face, pivot mode and rotation) with
// toggles grown to touch targets. Its slot spans the room between the top bar's groups in landscape and the whole
// width in portrait; the device layout places the bar in it.
void BuildModeBar(RectTransform& root, UIModalManager& m, OrientationLayout& orientation) {
  RectTransform* slot = Group(root, "ModeBarSlot");
  L::Place(*slot, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  const float left = L::kMargin + L::kTopLeftWidth;
  const float right = L::kMargin + L::kTopRightWidth;
  orientation.AddByModeBar(*slot, {{(left - right) / 2, 0}, {-(left + right), 0}}, {{0, 0}, {0, 0}});
  SceneObject* bar = VornEngine::Object::Instantiate(Arbelt::DeDudaziv::PlykitToolbarTemplate::Create(), slot);
  bar->SetName("PlykitView");
  // Each toggle's label names what it turns on.
  const char* const icons[][3] = {{"Object", "s_mode_object", T::kModes[0]},
                                  {"Vertex", "s_mode_vertex", T::kModes[1]},
                                  {"Edge", "s_mode_edge", T::kModes[2]},
                                  {"Face", "s_mode_face", T::kModes[3]},
                                  {"PivotMode", "s_pivot_center", T::kPivotModes[0]},
                                  {"PivotRotation", "s_pivot_global", T::kPivotRotations[1]}};
  for (const auto& [name, icon, label] : icons) {
    VornEngine::Transform* toggle = bar->Transform()->Find(name);
    if (toggle == nullptr) continue;
    if (auto* element = toggle->SceneObject()->GetComponent<UI::LayoutElement>()) {
      element->SetPreferredWidth(L::kModeToggle);
      element->SetPreferredHeight(L::kModeToggle);
    }
    static_cast<RectTransform*>(toggle)->SetSizeDelta({L::kModeToggle, L::kModeToggle});
    // The bar's own icons stand over their captions: the template's, which fill the toggle, give way.
    if (VornEngine::Transform* own = toggle->Find("Icon")) VornEngine::Object::DestroyImmediate(own->SceneObject());
    UI::Image* picture = UIFactory::CreateImage(static_cast<RectTransform*>(toggle));
    picture->SceneObject()->SetName("Icon");
    picture->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>(icon));
    UI::Text* caption = UIFactory::CreateText(static_cast<RectTransform*>(toggle), label);
    caption->SceneObject()->SetName("Label");
    caption->SetRaycastTarget(false);
    L::FitLabel(*caption);
    L::StackIconOverLabel(*picture, *Rect(*caption));
  }
  static_assert(std::size(icons) == L::kModeBarToggles);
  L::Pin(*Rect(*bar), {0.5f, 1}, {0, -L::kModeBarTopBeside}, {L::kModeBarToggles * L::kModeToggle, L::kModeToggle});
  m.PlykitView = bar;
}

void BuildBottomToolbar(RectTransform& root, UIModalManager& m, OrientationLayout& orientation) {
  const float w = L::kBottomButtonWidth;
  SceneObject* bar = Panel(root, "BottomToolbar", {3 * w + 10, L::kButton + 10}, true);
  L::Pin(*Rect(*bar), {0.5f, 0}, {0, 0}, {3 * w + 10, L::kButton + 10});
  Packed<UI::HorizontalLayoutGroup>(*bar, UI::TextAnchor::MiddleCenter);
  BarButton(*Rect(*bar), "SelectButton", T::kSelect, Call(&UIModalManager::ShowSelectModal), "s_select", w);
  BarButton(*Rect(*bar), "SelectionSizeButton", T::kSelectionSize, {}, "s_selectionsize", w);
  // The UV editor's show/hide button is this toolbar's third, made as the other two are, its eye icon above its
  // label; the editor sets both from now on ("visible" and "invisible" are this screen's eye icons, see
  // EditingScreenIcons), and the plain button it was built with goes.
  Arbelt::PlykitIntegration::CustomUVEditor* editor = m.customUVEditor.Get();
  if (UI::Image* built = editor ? editor->ShowUvEditorButtonImage.Get() : nullptr) {
    const std::string label = editor->ShowUvEditorButtonText ? editor->ShowUvEditorButtonText->GetText() : "";
    UI::Button* toggle = BarButton(*Rect(*bar), "ShowUvEditorButton", label,
                                   Call(editor, &Arbelt::PlykitIntegration::CustomUVEditor::ToggleEditor),
                                   "invisible", w);
    auto* icon = toggle->Transform()->Find("Icon")->SceneObject()->GetComponent<UI::Image>();
    icon->SetSprite(built->Sprite());
    VornEngine::Object::Destroy(built->SceneObject());
    editor->ShowUvEditorButtonImage = icon;
    editor->ShowUvEditorButtonText = toggle->SceneObject()->GetComponentInChildren<UI::Text>();
    // Its label shrinks to fit as the other bar buttons' do ("Show Editor" is wider than the button at full size).
    L::FitLabel(*editor->ShowUvEditorButtonText);
    m.ShowUvEditorButton = toggle->SceneObject();
  }
  m.BottomToolbar = bar;

  // The tool toggles down the right edge, the selection tools down the left, both vertically centred.
  m.MoveRotateScale = Panel(root, "MoveRotateScale", {L::kButton, 5 * L::kButton}, true);
  // A margin below the middle: on a landscape phone the column's top then stays clear of the orientation gizmo.
  // It goes as much lower as a grown top bar takes the gizmo above it.
  const OrientationLayout::Place tools{{-L::kMargin, -L::kMargin}, {L::kButton, 5 * L::kButton}, std::nullopt, true};
  L::Pin(*Rect(*m.MoveRotateScale), {1, 0.5f}, tools.position, tools.size);
  orientation.Add(*Rect(*m.MoveRotateScale), tools, tools);
  // As high as the buttons it shows: the multi-select cancel comes and goes.
  m.SelectTools = Panel(root, "SelectTools", {L::kButton, 0}, true);
  L::Pin(*Rect(*m.SelectTools), {0, 0.5f}, {L::kMargin, 0}, {L::kButton, 0});
  Packed<UI::VerticalLayoutGroup>(*m.SelectTools, UI::TextAnchor::MiddleCenter);
  m.SelectTools->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);

  // The statistics line: one line at the bottom centre of a strip over the scene window's bar.
  RectTransform* strip = Group(root, "StatsStrip");
  L::Place(*strip, {0, 0}, {1, 0}, {0.5f, 0}, {0, L::kStatsStripBottom}, {0, 0});
  UI::Text* stats = Label(*strip, "StatsControl", "", 900);
  stats->SetAlignment(UI::TextAnchor::LowerCenter);
  L::Pin(*Rect(*stats), {0.5f, 0}, {0, 0}, {900, 40});
  // A readout: a press on it is the model's behind it.
  stats->SetRaycastTarget(false);
  m.StatsControl = Rect(*stats);
}

void BuildMiniMenu(RectTransform& root, UIModalManager& m) {
  SceneObject* menu = Menu(root, "MiniMenu");
  RectTransform& rect = *Rect(*menu);
  L::Pin(rect, {0, 1}, {132, -140}, {L::kMiniMenuWidth, 0});
  // As high as its rows (its two lines of save state are shorter than its buttons, and grow with their labels).
  menu->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
  const float w = L::kMiniMenuWidth - 20;
  BarButton(rect, "SaveButton", T::kSave, {}, "s_save", w);
  m.LastSaveText = Label(rect, "LastSaveText", "", w);
  m.AutoSaveText = Label(rect, "AutoSaveText", T::kAutosaveOn, w);
  BarButton(rect, "ImportButton", T::kImport, {}, "s_import", w);
  BarButton(rect, "ExportButton", T::kExport, {}, "s_export", w);
  BarButton(rect, "HomeButton", T::kHome, {}, "s_home", w);
  m.MiniMenu = menu;
}

void BuildMenus(RectTransform& root, UIModalManager& m) {
  // The scene list and the camera menu open beside their buttons in the left column; the settings under theirs.
  RectTransform& column = *Rect(*m.SelectTools);
  m.SceneViewButton =
      BarButton(column, "SceneViewButton", T::kObjects, Call(&m, &UIModalManager::ToggleSceneview), "s_objects")
          ->SceneObject();
  BarButton(column, "CameraButton", T::kCamera, Call(&UIModalManager::ToggleCameraMenu), "s_camera");

  const float besideColumn = L::kMargin + L::kButton + L::kMargin;
  // The settings menu hangs in a view under the top bar, which the device layout stops short of the scene bar where
  // the menu would reach it even in columns (a small phone held sideways): there what the view leaves out scrolls.
  RectTransform* settingsView = Group(root, "SettingsView");
  L::Place(*settingsView, {0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  settingsView->SetOffsetMax({0, -L::kTopBarHeight});
  settingsView->SceneObject()->AddComponent<UI::RectMask2D>();
  auto* settingsScroll = settingsView->SceneObject()->AddComponent<UI::ScrollRect>();
  settingsScroll->SetHorizontal(false);
  settingsScroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
  settingsScroll->SetScrollSensitivity(L::kWheelNotch);
  settingsScroll->SetViewport(settingsView);
  m.SettingsMenu = Menu(*settingsView, "SettingsMenu");
  L::Pin(*Rect(*m.SettingsMenu), {1, 1}, {-L::kMargin, 0}, {L::kMenuWidth, 7 * (L::kMenuRow + 4) + 20});
  settingsScroll->SetContent(Rect(*m.SettingsMenu));
  m.CameraMenu = Menu(root, "CameraMenu");
  L::Pin(*Rect(*m.CameraMenu), {0, 0.5f}, {besideColumn, 0}, {L::kMenuWidth, L::kMenuRow + 20});
  UI::Toggle* xray = Toggle(*Rect(*m.CameraMenu), "ToggleXrayOn", T::kXray);
  xray->SetIsOnWithoutNotify(false);
  xray->OnValueChanged().AddListener(VornEngine::Delegate<void(bool)>::Bind(&m, &UIModalManager::ToggleXray));
  m.ToggleXrayOn = xray;
  // The render and post-effect menus hold their panels' controls, over the render workspace's toolbar: the render
  // menu its one row, above the scene window's bar.
  m.RenderMenu = Menu(root, "RenderMenu");
  L::Pin(*Rect(*m.RenderMenu), {0.5f, 0}, {0, L::kStatsStripBottom}, {L::kMenuWidth, L::kMenuRow + 20});
  // The render settings panel sizes its menu to the open section, up to the safe area's height.
  m.PostEffectMenu = Panel(root, "PostEffectMenu", {0, 0});
  L::Pin(*Rect(*m.PostEffectMenu), {0.5f, 0}, {0, L::kStatsStripBottom}, {L::kMenuWidth, 600});

  m.SceneViewMenu = Panel(root, "SceneViewMenu", {0, 0});
  L::Place(*Rect(*m.SceneViewMenu), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  // On the scene window's bar, whose buttons it would cover where it reaches across.
  Rect(*m.SceneViewMenu)->SetOffsetMin({besideColumn, L::kStatsStripBottom});
  Rect(*m.SceneViewMenu)->SetOffsetMax({besideColumn + L::kSceneListWidth, -L::kTopBarHeight});
  UI::ScrollRect* list = UIFactory::CreateScrollView(Rect(*m.SceneViewMenu));
  list->SceneObject()->SetName("SceneViewScroll");
  list->SetScrollSensitivity(L::kWheelNotch);
  L::Place(*Rect(*list->SceneObject()), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  // The rows keep their height, one under the other, and the list is as long as they are.
  Packed<UI::VerticalLayoutGroup>(*list->Content()->SceneObject(), UI::TextAnchor::UpperLeft)->SetSpacing(4);
  auto* fitter = list->Content()->SceneObject()->AddComponent<UI::ContentSizeFitter>();
  fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
  m.SceneViewScrollView = list->Content();

  // A row: the object's name along its top, then its picture and its buttons.
  constexpr float kRowWidth = 560, kNameBand = 44, kNameInset = 10;
  SceneObject* row = SceneObject::CreateTemplate("SceneViewPrefab");
  auto* rowRect = row->AddComponent<RectTransform>();
  rowRect->SetSizeDelta({kRowWidth, 140 + kNameBand});
  auto* rowLayout = Packed<UI::HorizontalLayoutGroup>(*row, UI::TextAnchor::LowerLeft);
  rowLayout->SetSpacing(6);
  rowLayout->SetPadding({0, 0, static_cast<int>(kNameBand), 6});
  auto* entry = row->AddComponent<SceneViewEntry>();
  entry->Background = row->AddComponent<UI::Image>();
  entry->Background->SetColor({36 / 255.0f, 36 / 255.0f, 36 / 255.0f, 1});
  entry->Name = L::Label(*rowRect, "Name", "", {kRowWidth - 2 * kNameInset, kNameBand});
  entry->Name->SceneObject()->AddComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
  entry->Name->SetAlignment(UI::TextAnchor::MiddleLeft);
  entry->Name->SetColor(L::LabelColourOn(entry->Background->Color()));
  entry->Name->SetRaycastTarget(false);
  L::Pin(*static_cast<RectTransform*>(entry->Name->Transform()), {0, 1}, {kNameInset, 0},
         {kRowWidth - 2 * kNameInset, kNameBand});
  entry->Preview = UIFactory::CreateImage(rowRect);
  entry->Preview->SceneObject()->SetName("Preview");
  static_cast<RectTransform*>(entry->Preview->Transform())->SetSizeDelta({128, 128});
  entry->Preview->SetEnabled(false);
  entry->VisibleButton = BarButton(*rowRect, "VisibleButton", "", {}, "s_visible", L::kMinTouchTarget);
  entry->SelectButton = row->AddComponent<UI::Button>();
  entry->RenameButton = BarButton(*rowRect, "RenameButton", T::kRename, {}, nullptr, L::kMinTouchTarget);
  entry->ModifiersButton = BarButton(*rowRect, "ModifiersButton", T::kModifiers, {}, nullptr, L::kMinTouchTarget);
  entry->Visible = m.visible;
  entry->Invisible = m.invisible;
  m.SceneViewPrefab = row;
}

void BuildPostEffects(RectTransform& root, UIModalManager& m) {
  // The list of effects: where a modal panel lies, as high as its rows of effects (one on a wide screen), with the
  // effects apart, since each shows its own on or off colour.
  m.PostEffectsList = Panel(root, "PostEffectsList", {0, 0});
  L::Place(*Rect(*m.PostEffectsList), {0, 0}, {1, 0}, {0.5f, 0}, {0, L::kStatsStripBottom}, {-2 * L::kMargin, 0});
  auto* column = m.PostEffectsList->AddComponent<UI::VerticalLayoutGroup>();
  column->SetPadding({10, 10, 10, 10});
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandHeight(false);
  m.PostEffectsList->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(
      UI::ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* items = Group(*Rect(*m.PostEffectsList), "Items");
  auto* grid = items->SceneObject()->AddComponent<UI::GridLayoutGroup>();
  grid->SetCellSize({L::kCell, L::kCell});
  grid->SetSpacing({10, 10});
  for (int i = 0; i < static_cast<int>(std::size(T::kPostEffectNames)); ++i) {
    UI::Button* item = Sized(ViewButton(*items, T::kPostEffectNames[i], T::kPostEffectNames[i]), L::kCell, L::kCell);
    L::BreakBetweenWords(*item->SceneObject()->GetComponentInChildren<UI::Text>(true), L::kCell - 2 * L::kLabelInset);
    item->OnClick().AddListener(
        VornEngine::Delegate<void()>::FromLambda([i] { UIModalManager::ShowPostEffectsModal(i); }));
  }
  m.PostEffectListModal = Panel(root, "PostEffectListModal", {600, L::kButton + 10});
  m.PostProcessingModal = Panel(root, "PostProcessingModal", {600, 900});
  const float w = L::kBottomButtonWidth;
  m.PostProcessingToolbar = Panel(root, "PostProcessingToolbar", {2 * w + 10, L::kButton + 10});
  L::Pin(*Rect(*m.PostProcessingToolbar), {0.5f, 0}, {0, 0}, {2 * w + 10, L::kButton + 10});
  Packed<UI::HorizontalLayoutGroup>(*m.PostProcessingToolbar, UI::TextAnchor::MiddleCenter);
  BarButton(*Rect(*m.PostProcessingToolbar), "PostEffectsButton", T::kPostEffects,
            Call(&UIModalManager::ShowPostEffectsListModal), "s_posteffects", w);
  BarButton(*Rect(*m.PostProcessingToolbar), "RenderButton", T::kRender, Call(&UIModalManager::ToggleRenderMenu),
            "s_render", w);
  // The render panel gives it the shape of its picture in the room the device and orientation leave.
  m.RenderPreview = Panel(root, "RenderPreview", L::kRenderPreviewPhone);
  L::Pin(*Rect(*m.RenderPreview), {1, 0}, {-L::kMargin, L::kMargin}, L::kRenderPreviewPhone);
}

// A dialog's buttons side by side along its lower edge.
RectTransform* DialogButtons(RectTransform& dialog) {
  RectTransform* buttons = Group(dialog, "Buttons");
  L::Place(*buttons, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, L::kButton});
  Packed<UI::HorizontalLayoutGroup>(*buttons->SceneObject(), UI::TextAnchor::MiddleCenter)->SetSpacing(20);
  return buttons;
}

void BuildDialogs(RectTransform& root, UIModalManager& m) {
  m.RenameMenu = Panel(root, "RenameMenu", {L::kDialogWidthLandscape, 400});
  RectTransform& rename = *Rect(*m.RenameMenu);
  L::Pin(*Rect(*Label(rename, "Title", T::kRename)), {0.5f, 1}, {0, -20}, {kMenuItemWidth, 40});
  UI::InputField* input = Sized(UIFactory::CreateInputField(&rename), L::kDialogWidthLandscape - 100);
  input->SceneObject()->SetName("RenameMenuInput");
  m.RenameMenuInput = input;
  RectTransform& renameButtons = *DialogButtons(rename);
  BarButton(renameButtons, "OK", T::kOk, Call(&m, &UIModalManager::DoRename), nullptr, L::kBottomButtonWidth);
  BarButton(renameButtons, "Cancel", T::kCancel, Call(&m, &UIModalManager::HideRename), nullptr, L::kBottomButtonWidth);

  m.ModifiersMenu = Panel(root, "ModifiersMenu", {L::kDialogWidthLandscape, 7 * (L::kMenuRow + 4) + 20});
  RectTransform& modifiers = *Rect(*m.ModifiersMenu);
  Packed<UI::VerticalLayoutGroup>(*m.ModifiersMenu, UI::TextAnchor::UpperCenter)->SetSpacing(4);
  Label(modifiers, "Title", T::kModifiers);
  m.ModifiersMenuCastShadows = Toggle(modifiers, "ModifiersMenuCastShadows", T::kCastShadows);
  m.ModifiersMenuReceiveShadows = Toggle(modifiers, "ModifiersMenuReceiveShadows", T::kReceiveShadows);
  m.ModifiersMenuMirrorX = Toggle(modifiers, "ModifiersMenuMirrorX", T::kMirrorX);
  m.ModifiersMenuMirrorY = Toggle(modifiers, "ModifiersMenuMirrorY", T::kMirrorY);
  m.ModifiersMenuMirrorZ = Toggle(modifiers, "ModifiersMenuMirrorZ", T::kMirrorZ);
  RectTransform* buttons = Group(modifiers, "Buttons");
  buttons->SetSizeDelta({kMenuItemWidth, L::kButton});
  Packed<UI::HorizontalLayoutGroup>(*buttons->SceneObject(), UI::TextAnchor::MiddleCenter)->SetSpacing(20);
  BarButton(*buttons, "OK", T::kOk, Call(&m, &UIModalManager::DoModifiers), nullptr, L::kBottomButtonWidth);
  BarButton(*buttons, "Cancel", T::kCancel, Call(&m, &UIModalManager::HideModifiers), nullptr, L::kBottomButtonWidth);
  ModalBackdrop::Attach(*m.RenameMenu);
  ModalBackdrop::Attach(*m.ModifiersMenu);
}

void BuildWorkspaceToolbars(RectTransform& root, UIModalManager& m, OrientationLayout& orientation) {
  m.ShapeModal = Toolbar(root, "ShapeModal", orientation);
  m.SelectModal = Toolbar(root, "SelectModal", orientation);
  m.EditModal = Toolbar(root, "EditModal", orientation);
  m.UvEditModal = Toolbar(root, "UvEditModal", orientation);
  // The materials panel lays out its own frame in the panel, not a grid of buttons.
  m.MaterialsModal = Toolbar(root, "MaterialsModal", orientation, false);

  // The sculpt and paint toolbars lie along the lower edge; the device layout sets their parameter panels' lower edge.
  // The middle of the screen stays free for strokes: a press that begins on a panel is the UI's, never a stroke's.
  const auto alongLowerEdge = [&root](const char* name) {
    SceneObject* toolbar = Panel(root, name, {0, 0});
    L::Place(*Rect(*toolbar), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0});
    toolbar->GetComponent<UI::Image>()->SetColor({0, 0, 0, 0});
    return toolbar;
  };
  m.SculptToolbar = alongLowerEdge("SculptToolbar");
  m.PaintToolbar = alongLowerEdge("PaintToolbar");
}

// The parameter strip of the sculpt or paint toolbar: one row across the width from beside the hold button, its lower
// edge set by the device layout.
RectTransform* ParamsPanel(SceneObject& toolbar, const char* name) {
  SceneObject* panel = Panel(*Rect(toolbar), name, {0, 0}, true);
  L::Place(*Rect(*panel), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0});
  Rect(*panel)->SetOffsetMin({L::kParamsLeft, 15});
  Rect(*panel)->SetOffsetMax({-L::kMargin, 15 + L::kParamsHeight});
  return Rect(*panel);
}

// The sculpt brush-state buttons open the sculpt strip's scrolling row; they come with the brush they set
// (SculptToolbarView), as do the brush controls after them.
void BuildBrushStates(RectTransform& row, UIModalManager& m) {
  RectTransform* states = Group(row, "BrushStatesSculptingObjects");
  states->SetSizeDelta({0, L::kMinTouchTarget});
  Packed<UI::HorizontalLayoutGroup>(*states->SceneObject(), UI::TextAnchor::MiddleLeft)
      ->SetSpacing(L::kStripSpacing);
  m.BrushStatesSculptingObjects = states->SceneObject();
}

// The shell's controls: the tool toggles down the right edge, select-hidden and the multi-select cancel under the
// left column's buttons, and in the settings menu the pivot drop-downs, the snapping switches and the four steps.
void BuildShellControls(UIModalManager& m) {
  Arbelt::QvHandles::Demo::SimpleEditor& shell = *m.simpleEditor;
  RectTransform& tools = *Rect(*m.MoveRotateScale);
  Packed<UI::VerticalLayoutGroup>(*m.MoveRotateScale, UI::TextAnchor::MiddleCenter);
  const auto tool = [&tools](const char* name, const char* label, const char* icon) {
    UI::Toggle* toggle = Toggle(tools, name, label);
    Sized(toggle, L::kButton, L::kButton);
    // Like the mode bar's toggles: a control's face, the chosen colour behind the icon while the tool is on.
    if (VornEngine::Transform* box = toggle->Transform()->Find("Background")) {
      L::Place(*static_cast<RectTransform*>(box), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
      box->SceneObject()->GetComponent<UI::Image>()->SetColor(UI::UIPalette::kControl);
      if (VornEngine::Transform* mark = box->Find("Checkmark")) {
        L::Place(*static_cast<RectTransform*>(mark), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        mark->SceneObject()->GetComponent<UI::Image>()->SetColor(UI::UIPalette::kChosen);
      }
    }
    UI::Image* picture = UIFactory::CreateImage(Rect(*toggle->SceneObject()));
    picture->SceneObject()->SetName("Icon");
    picture->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>(icon));
    if (VornEngine::Transform* caption = toggle->Transform()->Find("Label")) {
      L::FitLabel(*caption->SceneObject()->GetComponent<UI::Text>());
      L::StackIconOverLabel(*picture, *static_cast<RectTransform*>(caption));
    }
    return toggle;
  };
  shell.m_viewToggle = tool("ViewToggle", T::kView, "s_tool_view");
  shell.m_positionToggle = tool("MoveToggle", T::kMove, "s_qvh_move");
  shell.m_rotationToggle = tool("RotateToggle", T::kRotate, "s_qvh_rotate");
  shell.m_scaleToggle = tool("ScaleToggle", T::kScale, "s_qvh_scale");
  shell.m_rectToggle = tool("RectToggle", T::kRect, "s_tool_rect");
  // Off until the tools say which is current: a toggle already on would not report the first press.
  for (auto* toggle : {&shell.m_viewToggle, &shell.m_positionToggle, &shell.m_rotationToggle, &shell.m_scaleToggle,
                       &shell.m_rectToggle}) {
    (*toggle)->SetIsOnWithoutNotify(false);
  }

  RectTransform& select = *Rect(*m.SelectTools);
  // Its eye and caption show select-hidden from the start (the shell keeps them in step, finding them as "Image"
  // and "Text (Vesk)"); the caption, longer than the column is wide, is broken between words onto three lines under
  // the eye, the button as much taller as the third line takes.
  constexpr float kThreeLineBand = 1.5f * L::kTwoLineBand;
  UI::Button* hidden = BarButton(select, "SelectHiddenButton", T::kSelectHiddenOff, {}, "s_visible");
  Sized(hidden, L::kButton, L::kButton + kThreeLineBand - L::kTwoLineBand);
  UI::Text* caption = hidden->SceneObject()->GetComponentInChildren<UI::Text>();
  L::BreakBetweenWords(*caption, L::kButton - 2 * L::kLabelInset);
  Rect(*caption)->SetSizeDelta({Rect(*caption)->SizeDelta().x, kThreeLineBand});
  RectTransform* eye = Rect(*hidden->Transform()->Find("Icon")->SceneObject());
  eye->SetOffsetMin({eye->OffsetMin().x, kThreeLineBand});
  eye->SceneObject()->SetName("Image");
  caption->SceneObject()->SetName("Text (Vesk)");
  shell.m_selectHiddenButton = hidden;
  shell.m_selectVisible = m.visible;
  shell.m_selectInvisible = m.invisible;
  UI::Button* cancel = BarButton(select, "MultiSelectCancel", T::kCancel, {}, "s_cancel");
  cancel->SceneObject()->SetActive(false);
  shell.m_multiSelectCancel = cancel;
  shell.m_undoButton = m.UndoButton->GetComponent<UI::Button>();
  shell.m_redoButton = m.RedoButton->GetComponent<UI::Button>();

  RectTransform& settings = *Rect(*m.SettingsMenu);
  const auto dropdown = [&settings](const char* name, std::vector<std::string> options) {
    UI::Dropdown* box = Sized(UIFactory::CreateDropdown(&settings), kMenuItemWidth);
    box->SceneObject()->SetName(name);
    box->ClearOptions();
    box->AddOptions(options);
    return box;
  };
  shell.m_pivotModeDropdown = dropdown("PivotMode", {T::kPivotModes[0], T::kPivotModes[1]});
  shell.m_pivotRotationDropdown = dropdown("PivotRotation", {T::kPivotRotations[0], T::kPivotRotations[1]});
  // The two snapping switches share a row, so the menu's seven rows fit under the top bar of a phone held sideways.
  RectTransform* snapping = Group(settings, "SnappingRow");
  snapping->SetSizeDelta({kMenuItemWidth, L::kMenuRow});
  Packed<UI::HorizontalLayoutGroup>(*snapping->SceneObject(), UI::TextAnchor::MiddleLeft)->SetSpacing(10);
  shell.m_snappingOnToggle = Toggle(*snapping, "SnappingOn", T::kSnappingOn);
  shell.m_snappingOffToggle = Toggle(*snapping, "SnappingOff", T::kSnappingOff);
  // One choice of two: switching either on switches the other off, and a tap on the one that is on keeps it.
  auto* choice = snapping->SceneObject()->AddComponent<UI::ToggleGroup>();
  for (UI::Toggle* toggle : {shell.m_snappingOnToggle.Get(), shell.m_snappingOffToggle.Get()}) {
    L::SizeToggle(*toggle, (kMenuItemWidth - 10) / 2);
    toggle->SetGroup(choice);
  }
  // Each step is one row: its label, then the field taking the rest of the row.
  const auto step = [&settings](const char* name, const char* label, float value) {
    RectTransform* row = Group(settings, std::string(name) + "Row");
    row->SetSizeDelta({kMenuItemWidth, L::kMenuRow});
    Packed<UI::HorizontalLayoutGroup>(*row->SceneObject(), UI::TextAnchor::MiddleLeft)->SetSpacing(10);
    Label(*row, std::string(name) + "Label", label, 150);
    UI::InputField* input = Sized(UIFactory::CreateInputField(row), kMenuItemWidth - 160);
    input->SceneObject()->SetName(name);
    input->SetTextWithoutNotify(Formats::CultureText::FormatGrouped(value, value < 1 ? 1 : 0));
    return input;
  };
  using Shell = Arbelt::QvHandles::Demo::SimpleEditor;
  shell.m_snappingMove = step("SnappingMove", T::kMove, Shell::DEFAULT_MOVE);
  shell.m_snappingRotate = step("SnappingRotate", T::kRotate, Shell::DEFAULT_ROTATE);
  shell.m_snappingScale = step("SnappingScale", T::kScale, Shell::DEFAULT_SCALE);
  shell.m_snappingGrid = step("SnappingGrid", T::kGrid, Shell::DEFAULT_GRID);
}

// The device layout moves the mode bar, statistics line, mini menu and the paint and sculpt parameter panels.
void BuildDeviceLayout(UI::Canvas& canvas, SceneObject& host, UIModalManager& m) {
  auto* layout = host.AddComponent<UIDeviceResize>();
  layout->scaler = canvas.SceneObject()->GetComponent<UI::CanvasScaler>();
  layout->PlykitTools = Rect(*m.PlykitView);
  layout->Stats = m.StatsControl;
  layout->MiniMenu = Rect(*m.MiniMenu);
  layout->TopBar = static_cast<RectTransform*>(canvas.Transform()->Find("TopBar"));
  layout->SettingsMenu = Rect(*m.SettingsMenu);
  layout->SceneViewMenu = Rect(*m.SceneViewMenu);
  layout->SculptParams = ParamsPanel(*m.SculptToolbar, "SculptParams");
  BuildBrushStates(L::ScrollingRow(*layout->SculptParams), m);
  layout->PaintParams = ParamsPanel(*m.PaintToolbar, "PaintParams");
}

}  // namespace

UIModalManager* ModalManagerView::Build(UI::Canvas& canvas, SceneObject& host) {
  auto* manager = host.AddComponent<UIModalManager>();
  UIModalManager& m = *manager;
  RectTransform& root = *Rect(*canvas.SceneObject());
  m.m_Raycaster = canvas.SceneObject()->GetComponent<UI::GraphicRaycaster>();
  m.visible = VornEngine::Resources::Load<VornEngine::Sprite>("s_visible");
  m.invisible = VornEngine::Resources::Load<VornEngine::Sprite>("s_hidden");
  m.simpleEditor = host.AddComponent<Arbelt::QvHandles::Demo::SimpleEditor>();
  VornEngine::Camera* camera = VornEngine::Camera::Main();
  SceneObject& cameraObject = camera ? *camera->SceneObject() : host;
  m.postProcessLayer = cameraObject.AddComponent<VornEngine::PostProcessLayer>();
  m.postProcessLayer->SetEnabled(false);
  m.autoAdjustCameraPlanes = cameraObject.AddComponent<AutoAdjustCameraPlanes>();
  OrientationLayout& orientation = *host.AddComponent<OrientationLayout>();
  orientation.scaler = canvas.SceneObject()->GetComponent<UI::CanvasScaler>();

  // Later siblings draw and take presses over earlier ones: the UV editor lies under the screen's controls, the
  // panels over the toolbars, the menus and dialogs over everything. The screen opens as the Modeling workspace
  // shows it, so the UV editor starts hidden.
  m.customUVEditor = Arbelt::PlykitIntegration::CustomUVEditorBuilder::Build(canvas, nullptr, nullptr, nullptr);
  m.customUVEditor->HideEditor();
  // Its panel lies beside the left column (however wide it grew) in landscape and under the mode bar in portrait; a
  // tablet draws it larger.
  if (SceneObject* panel = m.customUVEditor->uvEditorPanel.Get()) {
    const bool tablet =
        Arbelt::QvCommon::DeviceTypeChecker::GetDeviceType() == Arbelt::QvCommon::ENUM_Device_Type::Tablet;
    const Vector2 size = Rect(*panel)->SizeDelta();
    const float half = size.x / 2 * (tablet ? 1.75f : 1.0f);
    const float underModeBar = L::kTopBarHeight + 22 + L::kModeToggle + 2 * L::kMargin;
    const OrientationLayout::Place beside{
        {2 * L::kMargin + L::kButton + half, 0}, size, Vector2{0, 0.5f}, false, false, true};
    orientation.Add(*Rect(*panel), beside, {{0, -(underModeBar + half)}, size, Vector2{0.5f, 1}, true});
  }
  BuildTopBar(root, m);
  BuildModeBar(root, m, orientation);
  BuildBottomToolbar(root, m, orientation);
  BuildWorkspaceToolbars(root, m, orientation);
  BuildPostEffects(root, m);
  BuildMenus(root, m);
  BuildMiniMenu(root, m);
  BuildDialogs(root, m);
  BuildShellControls(m);
  BuildDeviceLayout(canvas, host, m);
  return manager;
}

}  // namespace Tavrin
