#include "app/editing_screen/ModalManagerView.h"

#include <functional>
#include <string>
#include <vector>

#include "app/editing_screen/SceneViewEntry.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/ViewButton.h"
#include "mesh/CustomUVEditorBuilder.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Resources.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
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

// The sculpt strip's height: the brush-state row and three rows of brush controls.
constexpr float kSculptParamsHeight = 420;

RectTransform* Rect(const UI::Graphic& graphic) { return static_cast<RectTransform*>(graphic.Transform()); }
RectTransform* Rect(const SceneObject& object) { return static_cast<RectTransform*>(object.Transform()); }

// A named rectangle with no picture, laid out by its parent.
RectTransform* Group(RectTransform& parent, const std::string& name) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  return rect;
}

// Pins a rectangle to a point of its parent (0..1 each way), anchor and pivot both there.
void Pin(RectTransform& rect, Vector2 at) {
  rect.SetAnchorMin(at);
  rect.SetAnchorMax(at);
  rect.SetPivot(at);
  rect.SetAnchoredPosition({0, 0});
}

// A column of buttons pinned to a corner of its parent.
RectTransform* Column(RectTransform& parent, const std::string& name, Vector2 corner, Vector2 size) {
  RectTransform* column = Group(parent, name);
  column->SetSizeDelta(size);
  Pin(*column, corner);
  column->SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  return column;
}

// A panel, anchored at the centre of its parent with the given size and closed until opened.
SceneObject* Panel(RectTransform& parent, const std::string& name, Vector2 size, bool active = false) {
  UI::Image* image = UIFactory::CreatePanel(&parent);
  SceneObject* object = image->SceneObject();
  object->SetName(name);
  RectTransform* rect = Rect(*image);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  image->SetColor({0.12f, 0.12f, 0.12f, 0.95f});
  object->SetActive(active);
  return object;
}

// A toolbar: its buttons go into "Content", a grid that scrolls when it is full.
SceneObject* Toolbar(RectTransform& parent, const std::string& name, Vector2 size, bool active = false) {
  SceneObject* panel = Panel(parent, name, size, active);
  UI::ScrollRect* scroll = UIFactory::CreateScrollView(Rect(*panel));
  scroll->SceneObject()->SetName("Scroll");
  RectTransform* content = scroll->Content();
  content->SceneObject()->SetName("Content");
  auto* grid = content->SceneObject()->AddComponent<UI::GridLayoutGroup>();
  grid->SetCellSize({96, 120});
  return panel;
}

UI::Toggle* Toggle(RectTransform& parent, const std::string& name, const std::string& label) {
  UI::Toggle* toggle = UIFactory::CreateToggle(&parent, label);
  toggle->SceneObject()->SetName(name);
  return toggle;
}

UI::Text* Label(RectTransform& parent, const std::string& name, const std::string& text) {
  UI::Text* label = UIFactory::CreateText(&parent, text);
  label->SceneObject()->SetName(name);
  return label;
}

template <class T>
VornEngine::Delegate<void()> Call(T* target, void (T::*method)()) {
  return VornEngine::Delegate<void()>::Bind(target, method);
}

VornEngine::Delegate<void()> Call(void (*function)()) { return VornEngine::Delegate<void()>(function); }

void BuildTopButtons(RectTransform& root, UIModalManager& m) {
  RectTransform* top = Group(root, "TopButtons");
  top->SetAnchorMin({0.5f, 1});
  top->SetAnchorMax({0.5f, 1});
  top->SetSizeDelta({900, 120});
  top->SceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
  m.CreateButton = ViewButton(*top, "CreateButton", "Create", Call(&UIModalManager::ShowShapeModal), "s_create")->SceneObject();
  m.ModifyButton = ViewButton(*top, "ModifyButton", "Edit", Call(&UIModalManager::ShowEditModal), "s_edit")->SceneObject();
  UI::Button* material = ViewButton(*top, "MaterialButton", "Show Materials", Call(&UIModalManager::ToggleMaterialMenu));
  m.MaterialButton = material->SceneObject();
  m.MaterialButtonText = material->SceneObject()->GetComponentInChildren<UI::Text>();
  UI::Image* icon = UIFactory::CreateImage(Rect(*material->SceneObject()));
  icon->SceneObject()->SetName("Icon");
  m.MaterialButtonImage = icon;
  m.UvEditButton = ViewButton(*top, "UvEditButton", "UV", Call(&UIModalManager::ShowUvEditModal), "s_uv")->SceneObject();

  UI::Dropdown* mode = UIFactory::CreateDropdown(&root);
  mode->SceneObject()->SetName("Mode");
  Pin(*Rect(*mode->SceneObject()), {0, 1});
  mode->ClearOptions();
  mode->AddOptions(std::vector<std::string>{"Modeling", "Sculpting", "Materials", "UV Mapping", "Texture Painting",
                                            "Rendering"});
  m.Mode = mode;
}

void BuildBottomToolbar(RectTransform& root, UIModalManager& m) {
  SceneObject* bar = Panel(root, "BottomToolbar", {1200, 120}, true);
  Rect(*bar)->SetAnchorMin({0.5f, 0});
  Rect(*bar)->SetAnchorMax({0.5f, 0});
  bar->AddComponent<UI::HorizontalLayoutGroup>();
  ViewButton(*Rect(*bar), "SelectButton", "Select", Call(&UIModalManager::ShowSelectModal), "s_select");
  ViewButton(*Rect(*bar), "SelectionSizeButton", "Selection Size", {}, "s_selectionsize");
  m.ShowUvEditorButton = ViewButton(*Rect(*bar), "ShowUvEditorButton", "UV Editor", {}, "s_uveditor")->SceneObject();
  m.BottomToolbar = bar;
  m.MoveRotateScale = Panel(root, "MoveRotateScale", {120, 360}, true);
  Pin(*Rect(*m.MoveRotateScale), {0, 0.5f});
  m.SelectTools = Panel(root, "SelectTools", {120, 240}, true);
  Pin(*Rect(*m.SelectTools), {1, 0.3f});
  RectTransform* undoRedo = Column(root, "UndoRedo", {0, 0}, {160, 300});
  m.UndoButton = ViewButton(*undoRedo, "UndoButton", "Undo", {}, "s_undo")->SceneObject();
  m.RedoButton = ViewButton(*undoRedo, "RedoButton", "Redo", {}, "s_redo")->SceneObject();
  // The modelling window sits in the upper left corner, where the device layout moves it.
  m.PlykitView = Panel(root, "PlykitView", {400, 600}, true);
  Pin(*Rect(*m.PlykitView), {0, 1});
  m.SceneGrid = Group(root, "SceneGrid")->SceneObject();
  UI::Text* stats = Label(root, "StatsControl", "");
  // A readout: a press on it is the model's behind it.
  stats->SetRaycastTarget(false);
  m.StatsControl = Rect(*stats);
}

void BuildMiniMenu(RectTransform& root, UIModalManager& m) {
  SceneObject* menu = Panel(root, "MiniMenu", {360, 520});
  RectTransform& rect = *Rect(*menu);
  rect.SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  ViewButton(rect, "SaveButton", "Save", {}, "s_save");
  m.LastSaveText = Label(rect, "LastSaveText", "");
  m.AutoSaveText = Label(rect, "AutoSaveText", "Autosave on");
  ViewButton(rect, "ImportButton", "Import", {}, "s_import");
  ViewButton(rect, "ExportButton", "Export", {}, "s_export");
  ViewButton(rect, "HomeButton", "Home", {}, "s_home");
  m.MiniMenu = menu;
  ViewButton(*static_cast<RectTransform*>(root.Find("SideButtons")), "MiniMenuButton", "Menu",
             Call(&UIModalManager::ToggleMiniMenu), "s_menu");
}

void BuildMenus(RectTransform& root, UIModalManager& m) {
  // The menus' buttons in the upper right corner, clear of the menus they open.
  RectTransform* side = Column(root, "SideButtons", {1, 1}, {160, 750});
  m.SettingsButton =
      ViewButton(*side, "SettingsButton", "Settings", Call(&UIModalManager::ToggleSettingsMenu), "s_settings")->SceneObject();
  m.SceneViewButton =
      ViewButton(*side, "SceneViewButton", "Objects", Call(&m, &UIModalManager::ToggleSceneview), "s_objects")->SceneObject();
  ViewButton(*side, "CameraButton", "Camera", Call(&UIModalManager::ToggleCameraMenu), "s_camera");
  ViewButton(*side, "RenderButton", "Render", Call(&UIModalManager::ToggleRenderMenu), "s_render");

  m.SettingsMenu = Panel(root, "SettingsMenu", {480, 600});
  UI::Toggle* xray = Toggle(*Rect(*m.SettingsMenu), "ToggleXrayOn", "X-Ray");
  xray->SetIsOnWithoutNotify(false);
  xray->OnValueChanged().AddListener(VornEngine::Delegate<void(bool)>::Bind(&m, &UIModalManager::ToggleXray));
  m.ToggleXrayOn = xray;
  m.CameraMenu = Panel(root, "CameraMenu", {480, 600});
  m.RenderMenu = Panel(root, "RenderMenu", {480, 600});
  m.PostEffectMenu = Panel(root, "PostEffectMenu", {600, 800});

  m.SceneViewMenu = Panel(root, "SceneViewMenu", {600, 900});
  UI::ScrollRect* list = UIFactory::CreateScrollView(Rect(*m.SceneViewMenu));
  list->SceneObject()->SetName("SceneViewScroll");
  list->Content()->SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  m.SceneViewScrollView = list->Content();

  SceneObject* row = SceneObject::CreateTemplate("SceneViewPrefab");
  auto* rowRect = row->AddComponent<RectTransform>();
  rowRect->SetSizeDelta({560, 140});
  auto* entry = row->AddComponent<SceneViewEntry>();
  entry->Background = row->AddComponent<UI::Image>();
  entry->Background->SetColor({36 / 255.0f, 36 / 255.0f, 36 / 255.0f, 1});
  entry->Preview = UIFactory::CreateImage(rowRect);
  entry->Preview->SceneObject()->SetName("Preview");
  static_cast<RectTransform*>(entry->Preview->Transform())->SetSizeDelta({128, 128});
  entry->Preview->SetEnabled(false);
  UI::Button* visibleButton = ViewButton(*rowRect, "VisibleButton", "");
  entry->VisibleButton = visibleButton;
  entry->SelectButton = row->AddComponent<UI::Button>();
  entry->RenameButton = ViewButton(*rowRect, "RenameButton", "Rename");
  entry->ModifiersButton = ViewButton(*rowRect, "ModifiersButton", "Modifiers");
  entry->Visible = m.visible;
  entry->Invisible = m.invisible;
  m.SceneViewPrefab = row;
}

void BuildPostEffects(RectTransform& root, UIModalManager& m) {
  m.PostEffectsList = Panel(root, "PostEffectsList", {600, 900});
  RectTransform* items = Group(*Rect(*m.PostEffectsList), "Items");
  items->SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  for (int i = 0; i < static_cast<int>(std::size(kPostEffects)); ++i) {
    UI::Button* item = ViewButton(*items, kPostEffects[i], kPostEffects[i]);
    item->OnClick().AddListener(
        VornEngine::Delegate<void()>::FromLambda([i] { UIModalManager::ShowPostEffectsModal(i); }));
  }
  m.PostEffectListModal = Panel(root, "PostEffectListModal", {600, 120});
  m.PostProcessingModal = Panel(root, "PostProcessingModal", {600, 900});
  m.PostProcessingToolbar = Panel(root, "PostProcessingToolbar", {1200, 120});
  ViewButton(*Rect(*m.PostProcessingToolbar), "PostEffectsButton", "Post Effects",
             Call(&UIModalManager::ShowPostEffectsListModal), "s_posteffects");
  m.RenderPreview = Panel(root, "RenderPreview", {180, 250});
}

void BuildDialogs(RectTransform& root, UIModalManager& m) {
  m.RenameMenu = Panel(root, "RenameMenu", {600, 300});
  RectTransform& rename = *Rect(*m.RenameMenu);
  Label(rename, "Title", "Rename");
  UI::InputField* input = UIFactory::CreateInputField(&rename);
  input->SceneObject()->SetName("RenameMenuInput");
  m.RenameMenuInput = input;
  ViewButton(rename, "OK", "OK", Call(&m, &UIModalManager::DoRename));
  ViewButton(rename, "Cancel", "Cancel", Call(&m, &UIModalManager::HideRename));

  m.ModifiersMenu = Panel(root, "ModifiersMenu", {600, 700});
  RectTransform& modifiers = *Rect(*m.ModifiersMenu);
  modifiers.SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  Label(modifiers, "Title", "Modifiers");
  m.ModifiersMenuCastShadows = Toggle(modifiers, "ModifiersMenuCastShadows", "Cast Shadows");
  m.ModifiersMenuReceiveShadows = Toggle(modifiers, "ModifiersMenuReceiveShadows", "Receive Shadows");
  m.ModifiersMenuMirrorX = Toggle(modifiers, "ModifiersMenuMirrorX", "Mirror X");
  m.ModifiersMenuMirrorY = Toggle(modifiers, "ModifiersMenuMirrorY", "Mirror Y");
  m.ModifiersMenuMirrorZ = Toggle(modifiers, "ModifiersMenuMirrorZ", "Mirror Z");
  ViewButton(modifiers, "OK", "OK", Call(&m, &UIModalManager::DoModifiers));
  ViewButton(modifiers, "Cancel", "Cancel", Call(&m, &UIModalManager::HideModifiers));
}

void BuildWorkspaceToolbars(RectTransform& root, UIModalManager& m) {
  m.ShapeModal = Toolbar(root, "ShapeModal", {1200, 700});
  m.SelectModal = Toolbar(root, "SelectModal", {1200, 700});
  m.EditModal = Toolbar(root, "EditModal", {1200, 700});
  m.UvEditModal = Toolbar(root, "UvEditModal", {1200, 700});
  m.MaterialsModal = Toolbar(root, "MaterialsModal", {600, 900});

  // The sculpt toolbar is an unpainted holder over the screen and its panel a strip along the lower edge (the device
  // layout sets its lower edge), so that the model in the middle stays free for strokes: a press that begins on a
  // panel is the UI's, never a stroke's. The strip's row and controls come with the brush they set
  // (SculptToolbarView).
  RectTransform* sculpt = Group(root, "SculptToolbar");
  sculpt->SetAnchorMin({0, 0});
  sculpt->SetAnchorMax({1, 1});
  sculpt->SetSizeDelta({0, 0});
  m.SculptToolbar = sculpt->SceneObject();
  m.SculptToolbar->SetActive(false);
  RectTransform* params = Rect(*Panel(*sculpt, "SculptParams", {0, 0}, true));
  params->SetAnchorMin({0, 0});
  params->SetAnchorMax({1, 0});
  params->SetPivot({0.5f, 0});
  params->SetOffsetMin({15, 15});
  params->SetOffsetMax({-15, 15 + kSculptParamsHeight});
  RectTransform* states = Group(*params, "BrushStatesSculptingObjects");
  states->SetAnchorMin({0, 1});
  states->SetAnchorMax({1, 1});
  states->SetPivot({0.5f, 1});
  states->SetSizeDelta({0, 120});
  m.BrushStatesSculptingObjects = states->SceneObject();
  m.BrushStatesSculptingObjects->AddComponent<UI::HorizontalLayoutGroup>();
  m.PaintToolbar = Panel(root, "PaintToolbar", {1200, 120});
}

// The shell's controls: the tool toggles down the left edge, select-hidden and the multi-select cancel on the
// right, undo and redo, and in the settings menu the pivot drop-downs, the snapping switches and the four steps.
void BuildShellControls(UIModalManager& m) {
  Arbelt::QvHandles::Demo::SimpleEditor& shell = *m.simpleEditor;
  RectTransform& tools = *Rect(*m.MoveRotateScale);
  tools.SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  shell.m_viewToggle = Toggle(tools, "ViewToggle", "View");
  shell.m_positionToggle = Toggle(tools, "MoveToggle", "Move");
  shell.m_rotationToggle = Toggle(tools, "RotateToggle", "Rotate");
  shell.m_scaleToggle = Toggle(tools, "ScaleToggle", "Scale");
  shell.m_rectToggle = Toggle(tools, "RectToggle", "Rect");
  // Off until the tools say which is current: a toggle already on would not report the first press.
  for (auto* toggle : {&shell.m_viewToggle, &shell.m_positionToggle, &shell.m_rotationToggle, &shell.m_scaleToggle,
                       &shell.m_rectToggle}) {
    (*toggle)->SetIsOnWithoutNotify(false);
  }

  RectTransform& select = *Rect(*m.SelectTools);
  select.SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  UI::Button* hidden = ViewButton(select, "SelectHiddenButton", "");
  UI::Image* image = UIFactory::CreateImage(Rect(*hidden->SceneObject()));
  image->SceneObject()->SetName("Image");
  hidden->SceneObject()->GetComponentInChildren<UI::Text>()->SceneObject()->SetName("Text (Vesk)");
  shell.m_selectHiddenButton = hidden;
  shell.m_selectVisible = m.visible;
  shell.m_selectInvisible = m.invisible;
  UI::Button* cancel = ViewButton(select, "MultiSelectCancel", "Cancel");
  cancel->SceneObject()->SetActive(false);
  shell.m_multiSelectCancel = cancel;
  shell.m_undoButton = m.UndoButton->GetComponent<UI::Button>();
  shell.m_redoButton = m.RedoButton->GetComponent<UI::Button>();

  RectTransform& settings = *Rect(*m.SettingsMenu);
  settings.SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  const auto dropdown = [&settings](const char* name, std::vector<std::string> options) {
    UI::Dropdown* box = UIFactory::CreateDropdown(&settings);
    box->SceneObject()->SetName(name);
    box->ClearOptions();
    box->AddOptions(options);
    return box;
  };
  shell.m_pivotModeDropdown = dropdown("PivotMode", {"Center", "Pivot"});
  shell.m_pivotRotationDropdown = dropdown("PivotRotation", {"Local", "Global"});
  shell.m_snappingOnToggle = Toggle(settings, "SnappingOn", "Snapping On");
  shell.m_snappingOffToggle = Toggle(settings, "SnappingOff", "Snapping Off");
  const auto step = [&settings](const char* name, const char* label, float value) {
    Label(settings, std::string(name) + "Label", label);
    UI::InputField* input = UIFactory::CreateInputField(&settings);
    input->SceneObject()->SetName(name);
    input->SetTextWithoutNotify(Formats::CultureText::FormatGrouped(value, value < 1 ? 1 : 0));
    return input;
  };
  using Shell = Arbelt::QvHandles::Demo::SimpleEditor;
  shell.m_snappingMove = step("SnappingMove", "Move", Shell::DEFAULT_MOVE);
  shell.m_snappingRotate = step("SnappingRotate", "Rotate", Shell::DEFAULT_ROTATE);
  shell.m_snappingScale = step("SnappingScale", "Scale", Shell::DEFAULT_SCALE);
  shell.m_snappingGrid = step("SnappingGrid", "Grid", Shell::DEFAULT_GRID);
}

// The device layout moves the tool panel, statistics line, mini menu and the paint and sculpt parameter panels.
void BuildDeviceLayout(UI::Canvas& canvas, SceneObject& host, UIModalManager& m) {
  auto* layout = host.AddComponent<UIDeviceResize>();
  layout->scaler = canvas.SceneObject()->GetComponent<UI::CanvasScaler>();
  layout->PlykitTools = Rect(*m.PlykitView);
  layout->Stats = m.StatsControl;
  layout->MiniMenu = Rect(*m.MiniMenu);
  layout->SculptParams = static_cast<RectTransform*>(m.SculptToolbar->Transform()->Find("SculptParams"));
  layout->PaintParams = Rect(*Panel(*Rect(*m.PaintToolbar), "PaintParams", {480, 600}, true));
}

}  // namespace

UIModalManager* ModalManagerView::Build(UI::Canvas& canvas, SceneObject& host) {
  auto* manager = host.AddComponent<UIModalManager>();
  UIModalManager& m = *manager;
  RectTransform& root = *Rect(*canvas.SceneObject());
  m.m_Raycaster = canvas.SceneObject()->GetComponent<UI::GraphicRaycaster>();
  m.visible = VornEngine::Resources::Load<VornEngine::Sprite>("visible");
  m.invisible = VornEngine::Resources::Load<VornEngine::Sprite>("invisible");
  m.simpleEditor = host.AddComponent<Arbelt::QvHandles::Demo::SimpleEditor>();
  VornEngine::Camera* camera = VornEngine::Camera::Main();
  SceneObject& cameraObject = camera ? *camera->SceneObject() : host;
  m.postProcessLayer = cameraObject.AddComponent<VornEngine::PostProcessLayer>();
  m.postProcessLayer->SetEnabled(false);
  m.autoAdjustCameraPlanes = cameraObject.AddComponent<AutoAdjustCameraPlanes>();

  // Later siblings draw and take presses over earlier ones: the UV editor lies under the screen's controls, the
  // panels over the toolbars, the menus and dialogs over everything. The screen opens as the Modeling workspace
  // shows it, so the UV editor starts hidden.
  m.customUVEditor = Arbelt::PlykitIntegration::CustomUVEditorBuilder::Build(canvas, nullptr, nullptr, nullptr);
  m.customUVEditor->HideEditor();
  BuildTopButtons(root, m);
  BuildBottomToolbar(root, m);
  BuildWorkspaceToolbars(root, m);
  BuildPostEffects(root, m);
  BuildMenus(root, m);
  BuildMiniMenu(root, m);
  BuildDialogs(root, m);
  BuildShellControls(m);
  BuildDeviceLayout(canvas, host, m);
  return manager;
}

}  // namespace Tavrin
