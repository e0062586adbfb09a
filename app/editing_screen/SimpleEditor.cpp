/*
 * Connects the editing screen's widgets with the editor's tools in both directions and switches
 * the model, paint, sculpt and render workspaces. A widget's event runs a handler that changes the
 * tools. The tools' change events come back to handlers that detach the UI listeners, update the
 * widgets and attach the listeners again, so showing a state isn't taken for a user's choice. The
 * snapping fields are parsed, clamped and passed on to the scene's grid and handles. Undo and redo
 * come from the buttons or from quick taps with two or three fingers, and in the sculpt workspace
 * both then set up the sculpt models again.
 */
#include "app/editing_screen/SimpleEditor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/editing_screen/IPaintSettings.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/ScreenTexts.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "core/Toast.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Find.h"
#include "platform/engine/Time.h"
#include "platform/formats/CultureText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "tools/sculpting/Carvix_Model.h"

namespace Arbelt::QvHandles::Demo {

using QvCommon::MultiSelectionMode;
using QvCommon::RuntimeTool;
using VornEngine::Delegate;

namespace {

// The default stands in for text that isn't a number and is then clamped like typed input, so it
// has to lie between min and max.
struct SnappingBounds {
  float defaultValue, min, max;
};
constexpr SnappingBounds kMove{SimpleEditor::DEFAULT_MOVE, 0.01f, 100.0f};
constexpr SnappingBounds kRotate{SimpleEditor::DEFAULT_ROTATE, 1.0f, 360.0f};
constexpr SnappingBounds kScale{SimpleEditor::DEFAULT_SCALE, 0.01f, 2.0f};
constexpr SnappingBounds kGrid{SimpleEditor::DEFAULT_GRID, 0.01f, 10.0f};

// The shortest text that reads back as the same number ("0.5", "100").
std::string ShortText(float value) {
  // The shortest form of a float needs far fewer than 32 characters, so the conversion can't run
  // out of room. to_chars writes no terminating zero, which is why the string is built up to
  // result.ptr.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void SetObjectActive(VornEngine::SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// The paint panel, when the screen has one.
Tavrin::IPaintSettings* PaintSettings() { return QvCommon::IOC::Resolve<Tavrin::IPaintSettings>(); }

}  // namespace

// ---- Life cycle ----

void SimpleEditor::OnCreate() { Instance = this; }

// The editor and the tool are looked up here, but either may still be absent; Tools() and Tool()
// look again on later calls. The tools' and undo events are subscribed to only here, so an editor
// that turns up later is used for commands while its changes don't reach the widgets.
void SimpleEditor::OnFirstFrame() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_tool = QvCommon::InterfaceRef<DeDudaziv::IPlykitTool>(QvCommon::IOC::Resolve<DeDudaziv::IPlykitTool>());
  if (QvCommon::RuntimeTools* tools = Tools()) {
    m_connections[0] = (tools->ToolChanged().Subscribe([this] { OnToolChanged(); }));
    m_connections[1] = (tools->PivotModeChanged().Subscribe([this] { OnPivotModeChanged(); }));
    m_connections[2] = (tools->PivotRotationChanged().Subscribe([this] { OnPivotRotationChanged(); }));
    m_connections[3] = (
        tools->MultiSelectionModeChanged().Subscribe([this] { OnMultiSelectionModeChanged(); }));
    m_connections[4] = (tools->UnitSnappingChanged().Subscribe([this] { OnUnitSnappingChanged(); }));
    m_connections[5] = (tools->SelectHiddenChanged().Subscribe([this] { OnSelectHiddenChanged(); }));
  }
  // Any of the three undo events can change what CanUndo and CanRedo answer, so each refreshes
  // both buttons.
  if (QvCommon::IRuntimeUndo* undo = Undo()) {
    m_connections[6] = (undo->UndoCompleted().Subscribe([this] { UpdateUndoRedoButtons(); }));
    m_connections[7] = (undo->RedoCompleted().Subscribe([this] { UpdateUndoRedoButtons(); }));
    m_connections[8] = (undo->StateChanged().Subscribe([this] { UpdateUndoRedoButtons(); }));
  }
  // Has to come before the On…Changed calls below: each of them ends by attaching the UI listeners
  // again, so attaching them afterwards would add every listener a second time.
  SubscribeUIEvents();
  UpdateUndoRedoButtons();
  // The tool may have been chosen before this first frame (the tools' input picks Move on its own): the toggles
  // show it, and the snapping switches the tools' snapping, from the start, not from the next change. The steps'
  // fields start at this editor's defaults while the scene's grid and handles start at their own, so the fields are
  // applied now too: the drawn grid and the snapping are what the settings show.
  OnToolChanged();
  OnSelectHiddenChanged();
  OnUnitSnappingChanged();
  // UpdateQuickTaps ignores touches while this is false.
  GesturesEnabled = true;
}

// The subscriptions' lambdas and the UI delegates hold a plain pointer to this editor, so both
// kinds must be gone before it is. Assigning an empty connection releases the one held before.
void SimpleEditor::OnDestroy() {
  for (VornEngine::ScopedConnection& connection : m_connections) connection = VornEngine::ScopedConnection();
  UnsubscribeUIEvents();
}

// Looks the editor up again on each call until one is found, then keeps it. Returns null while
// there is none, so callers check the result.
QvCommon::RuntimeTools* SimpleEditor::Tools() {
  if (!m_editor) m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  return m_editor ? m_editor->Tools() : nullptr;
}

QvCommon::IRuntimeUndo* SimpleEditor::Undo() {
  // Called only for its side effect of filling m_editor; the tools it returns aren't needed here.
  Tools();
  return m_editor ? m_editor->Undo() : nullptr;
}

DeDudaziv::IPlykitTool* SimpleEditor::Tool() {
  if (!m_tool) {
    m_tool = QvCommon::InterfaceRef<DeDudaziv::IPlykitTool>(QvCommon::IOC::Resolve<DeDudaziv::IPlykitTool>());
  }
  return m_tool.Get();
}

// ---- Workspaces ----

void SimpleEditor::SetBarMode(MobileSceneControlsCustomMode mode) {
  if (MobileSceneControlsCustom* bar = mobileSceneControlsCustom.Get()) bar->SetCurrentMode(mode);
}

// Either sign is enough: the Sculpt tool being current, or the scene bar still showing Sculpt
// after another tool was chosen. With no tools and no bar the answer is false.
bool SimpleEditor::InSculptWorkspace() {
  const MobileSceneControlsCustom* bar = mobileSceneControlsCustom.Get();
  return GetTool() == RuntimeTool::Sculpt || (bar && bar->CurrentMode() == MobileSceneControlsCustomMode::Sculpt);
}

void SimpleEditor::SetWorkspaceObjects(bool sculpt, bool paint) {
  SetObjectActive(sculptFrontEnd.Get(), sculpt);
  SetObjectActive(paintSphere.Get(), paint);
}

// Also the common starting point for paint and sculpt, as it undoes what either of them set up:
// sculpt models are disabled, the paintable is removed and both workspace objects are hidden. A
// current Move, Rotate or Scale tool is kept; anything else, such as Paint or None, becomes Move.
void SimpleEditor::ChangeToModel() {
  SetToastModeChangedEnabled(false);
  const RuntimeTool current = GetTool();
  if (current != RuntimeTool::Move && current != RuntimeTool::Rotate && current != RuntimeTool::Scale) {
    SetTool(RuntimeTool::Move);
  }
  SetBarMode(MobileSceneControlsCustomMode::Orbit);
  for (Carvix::Carvix_Model* model : VornEngine::FindAll<Carvix::Carvix_Model>(true)) model->SetEnabled(false);
  if (Tavrin::IPaintSettings* paint = PaintSettings()) paint->RemovePaintable(true);
  SetWorkspaceObjects(false, false);
  modeAllowsMultiSelect = true;
  SetToastModeChangedEnabled(true);
}

// ChangeToModel must run first. It clears a sculpt session or an earlier paintable, and run later
// it would remove the new paintable and put the tool back to Move.
void SimpleEditor::ChangeToPaint() {
  ChangeToModel();
  SetTool(RuntimeTool::Paint);
  if (Tavrin::IPaintSettings* paint = PaintSettings()) paint->MakePaintable();
  SetBarMode(MobileSceneControlsCustomMode::Paint);
  SetWorkspaceObjects(false, true);
  modeAllowsMultiSelect = false;
  // ChangeToModel ended by switching this on, so it is switched off again here.
  SetToastModeChangedEnabled(false);
}

// Starts from ChangeToModel, which disables every sculpt model it finds; the loop then enables
// only those on the document's meshes. It can be run again while already sculpting, as
// RegisterSculptModelsAgain does.
void SimpleEditor::ChangeToSculpt() {
  ChangeToModel();
  SetTool(RuntimeTool::Sculpt);
  SetBarMode(MobileSceneControlsCustomMode::Sculpt);
  for (PlykitIntegration::PKMesh* mesh : Carvix::Carvix_Model::DocumentMeshes()) {
    VornEngine::SceneObject* object = mesh->SceneObject();
    // A mesh that was sculpted before keeps its model, which is enabled and then registered again.
    // A mesh without one, for example an object added since the last sculpt session, gets a new
    // model.
    if (auto* model = object->GetComponent<Carvix::Carvix_Model>()) {
      model->SetEnabled(true);
      model->RegisterModel(false);
    } else {
      object->AddComponent<Carvix::Carvix_Model>();
    }
  }
  SetWorkspaceObjects(true, false);
  modeAllowsMultiSelect = false;
  SetToastModeChangedEnabled(false);
}

// Doesn't pass through ChangeToModel, so the sculpt models, the paintable and the workspace
// objects stay as the previous workspace left them.
void SimpleEditor::ChangeToRender() {
  SetTool(RuntimeTool::Render);
  SetBarMode(MobileSceneControlsCustomMode::Render);
  modeAllowsMultiSelect = false;
  SetToastModeChangedEnabled(false);
}

// ---- Tools ----

void SimpleEditor::EnableMultiSelect(bool enable) {
  if (QvCommon::RuntimeTools* tools = Tools()) {
    tools->SetMultiSelectionMode(enable ? MultiSelectionMode::Multi : MultiSelectionMode::Single);
  }
}

void SimpleEditor::SetTool(RuntimeTool tool) {
  if (QvCommon::RuntimeTools* tools = Tools()) tools->SetCurrent(tool);
}

// None also stands for "no tools yet", so callers can't tell that apart from no tool being chosen.
RuntimeTool SimpleEditor::GetTool() {
  QvCommon::RuntimeTools* tools = Tools();
  return tools ? tools->Current() : RuntimeTool::None;
}

// The grid step goes to the scene and the other three to their handles, and a missing handle is
// skipped. Without a scene the values are dropped; they stay in the fields and are read again at
// the next ReadSnapping.
void SimpleEditor::UpdateGrid(float move, float rotate, float scale, float grid) {
  RuntimeSceneComponent* scene = m_runtimeSceneComponent.Get();
  if (scene == nullptr) return;
  scene->SetSizeOfGrid(grid);
  if (PositionHandle* handle = scene->PositionHandle()) handle->GridSize = move;
  if (RotationHandle* handle = scene->RotationHandle()) handle->GridSize = rotate;
  if (ScaleHandle* handle = scene->ScaleHandle()) handle->GridSize = scale;
}

// A missing field gives the default as it is. Otherwise the text is parsed and clamped: in the
// move field "250" becomes 100, "0" becomes 0.01 and "abc" the default.
float SimpleEditor::GetSnappingValue(VornEngine::UI::InputField* input, float defaultValue, bool updateText,
                                     float min, float max) {
  float value = defaultValue;
  if (input == nullptr) return value;
  // The default is assigned again because a failed parse may have written to value.
  if (!Formats::CultureText::TryParseFloat(input->Text(), value)) value = defaultValue;
  value = std::clamp(value, min, max);
  // Written without notifying, because a normal change of the text would call OnSnappingChange and
  // read all the fields again.
  if (updateText) input->SetTextWithoutNotify(ShortText(value));
  return value;
}

// Reads all four fields even when one changed, since UpdateGrid takes the steps together. With
// updateTexts the clamped numbers are also written back into the fields.
void SimpleEditor::ReadSnapping(bool updateTexts) {
  const auto read = [updateTexts](VornEngine::UI::InputField* input, const SnappingBounds& b) {
    return GetSnappingValue(input, b.defaultValue, updateTexts, b.min, b.max);
  };
  const float move = read(m_snappingMove.Get(), kMove);
  const float rotate = read(m_snappingRotate.Get(), kRotate);
  const float scale = read(m_snappingScale.Get(), kScale);
  const float grid = read(m_snappingGrid.Get(), kGrid);
  UpdateGrid(move, rotate, scale, grid);
}

// ---- Undo ----

void SimpleEditor::RegisterSculptModelsAgain() {
  for (Carvix::Carvix_Model* model : VornEngine::FindAll<Carvix::Carvix_Model>(true)) model->RegisterModel(false);
  ChangeToSculpt();
}

// The workspace is checked after the undo step, so the sculpt models are set up from the document
// as undo left it. OnRedoClick follows the same order.
void SimpleEditor::OnUndoClick() {
  QvCommon::IRuntimeUndo* undo = Undo();
  if (undo == nullptr) return;
  undo->Undo();
  if (InSculptWorkspace()) RegisterSculptModelsAgain();
}

void SimpleEditor::OnRedoClick() {
  QvCommon::IRuntimeUndo* undo = Undo();
  if (undo == nullptr) return;
  undo->Redo();
  if (InSculptWorkspace()) RegisterSculptModelsAgain();
}

void SimpleEditor::UpdateUndoRedoButtons() {
  QvCommon::IRuntimeUndo* undo = Undo();
  if (undo == nullptr) return;
  if (m_undoButton) m_undoButton->SetInteractable(undo->CanUndo());
  if (m_redoButton) m_redoButton->SetInteractable(undo->CanRedo());
}

// ---- Object operations ----

void SimpleEditor::Rename(VornEngine::SceneObject* go, const std::string& newName) {
  if (DeDudaziv::IPlykitTool* tool = Tool(); tool != nullptr && go != nullptr) tool->Rename(go, newName);
}

void SimpleEditor::ShowVisibility(VornEngine::SceneObject* go, bool visible,
                                  DeDudaziv::IPlykitTool::VisibilityAction setVisibility,
                                  DeDudaziv::IPlykitTool::Callback callback) {
  if (DeDudaziv::IPlykitTool* tool = Tool(); tool != nullptr && go != nullptr) {
    tool->ShowVisibility(go, visible, std::move(setVisibility), std::move(callback));
  }
}

// The mode is ignored. The answer is false when there is no tool or no object.
bool SimpleEditor::IsInSelection(VornEngine::SceneObject* go, int /*mode*/) {
  DeDudaziv::IPlykitTool* tool = Tool();
  return tool != nullptr && go != nullptr && tool->IsInSelection(go);
}

void SimpleEditor::SelectSceneView(VornEngine::SceneObject* go, bool multiselect) {
  if (DeDudaziv::IPlykitTool* tool = Tool(); tool != nullptr && go != nullptr) tool->SelectObject(go, multiselect, true);
}

// Changes nothing itself: the tool receives SetValues as the function that applies a set of
// values, then the wanted values, then the modifier's present ones. Both sets share one order
// (cast, receive, mirror X, Y, Z), and as all are bools the compiler won't notice a swap.
void SimpleEditor::SetModifiers(Tavrin::PKMeshModifier* modifier, bool castShadows, bool receiveShadows,
                                bool mirrorX, bool mirrorY, bool mirrorZ) {
  DeDudaziv::IPlykitTool* tool = Tool();
  if (tool == nullptr || modifier == nullptr) return;
  tool->SetModifiers(&SimpleEditor::SetValues, modifier->SceneObject(), castShadows, receiveShadows, mirrorX, mirrorY,
                     mirrorZ, modifier->GetCastShadows(), modifier->GetReceiveShadows(), modifier->MirrorX,
                     modifier->MirrorY, modifier->MirrorZ);
}

// Passed to the tool as a plain function, so it uses no editor state and finds the modifier on the
// object at each call. An object that is null or has no modifier is left alone.
void SimpleEditor::SetValues(VornEngine::SceneObject* go, bool castShadows, bool receiveShadows, bool mirrorX,
                             bool mirrorY, bool mirrorZ) {
  Tavrin::PKMeshModifier* modifier = go != nullptr ? go->GetComponent<Tavrin::PKMeshModifier>() : nullptr;
  if (modifier == nullptr) return;
  modifier->SetCastShadows(castShadows);
  modifier->SetReceiveShadows(receiveShadows);
  modifier->MirrorX = mirrorX;
  modifier->MirrorY = mirrorY;
  modifier->MirrorZ = mirrorZ;
  Tavrin::PKMeshModifier::StateChanged = true;
}

// ---- UI to tools ----

template <class F>
void SimpleEditor::ForEachUIListener(F apply) {
  const std::pair<VornEngine::UI::Toggle*, void (SimpleEditor::*)(bool)> toggles[] = {
      {m_viewToggle.Get(), &SimpleEditor::OnViewToggle},
      {m_positionToggle.Get(), &SimpleEditor::OnPositionToggle},
      {m_rotationToggle.Get(), &SimpleEditor::OnRotationToggle},
      {m_scaleToggle.Get(), &SimpleEditor::OnScaleToogle},
      {m_rectToggle.Get(), &SimpleEditor::OnRectToggle},
      {m_snappingOnToggle.Get(), &SimpleEditor::OnUnitSnappingToggle},
  };
  for (const auto& [toggle, handler] : toggles) {
    if (toggle != nullptr) apply(toggle->OnValueChanged(), Delegate<void(bool)>::Bind(this, handler));
  }
  const std::pair<VornEngine::UI::Dropdown*, void (SimpleEditor::*)(int)> dropdowns[] = {
      {m_pivotModeDropdown.Get(), &SimpleEditor::OnPivotModeToggle},
      {m_pivotRotationDropdown.Get(), &SimpleEditor::OnPivotRotationToggle},
  };
  for (const auto& [dropdown, handler] : dropdowns) {
    if (dropdown != nullptr) apply(dropdown->OnValueChanged(), Delegate<void(int)>::Bind(this, handler));
  }
  for (VornEngine::UI::InputField* input :
       {m_snappingMove.Get(), m_snappingRotate.Get(), m_snappingScale.Get(), m_snappingGrid.Get()}) {
    if (input == nullptr) continue;
    // Two events with different effects: each keystroke applies the steps but leaves the text
    // alone, while the end of editing also replaces the text with the clamped number.
    apply(input->OnValueChanged(), Delegate<void(std::string)>::Bind(this, &SimpleEditor::OnSnappingChange));
    apply(input->OnEndEdit(), Delegate<void(std::string)>::Bind(this, &SimpleEditor::OnSnappingEndEdit));
  }
  MobileSceneControlsCustom* bar = mobileSceneControlsCustom.Get();
  // The scene bar's select-hidden button shares the handler of the left column's. The bar may be
  // missing, hence the null entry.
  const std::pair<VornEngine::UI::Button*, void (SimpleEditor::*)()> buttons[] = {
      {m_selectHiddenButton.Get(), &SimpleEditor::OnSelectHiddenClick},
      {bar ? bar->m_selectHiddenButton.Get() : nullptr, &SimpleEditor::OnSelectHiddenClick},
      {m_multiSelectCancel.Get(), &SimpleEditor::OnMultiSelectCancelClick},
      {m_undoButton.Get(), &SimpleEditor::OnUndoClick},
      {m_redoButton.Get(), &SimpleEditor::OnRedoClick},
  };
  for (const auto& [button, handler] : buttons) {
    if (button != nullptr) apply(button->OnClick(), Delegate<void()>::Bind(this, handler));
  }
}

void SimpleEditor::SubscribeUIEvents() {
  ForEachUIListener([](auto& event, auto listener) { event.AddListener(std::move(listener)); });
}

// Builds new delegates instead of keeping the attached ones. Removal therefore relies on two
// delegates with the same object and handler comparing equal.
void SimpleEditor::UnsubscribeUIEvents() {
  ForEachUIListener([](auto& event, const auto& listener) { event.RemoveListener(listener); });
}

// These five ignore the toggle's new value: switching one off selects its tool as well. That is
// why OnToolChanged must detach the listeners before it sets the toggles, or each one it turned
// off would choose its own tool.
void SimpleEditor::OnViewToggle(bool) { SetTool(RuntimeTool::View); }
void SimpleEditor::OnPositionToggle(bool) { SetTool(RuntimeTool::Move); }
void SimpleEditor::OnRotationToggle(bool) { SetTool(RuntimeTool::Rotate); }
void SimpleEditor::OnScaleToogle(bool) { SetTool(RuntimeTool::Scale); }
void SimpleEditor::OnRectToggle(bool) { SetTool(RuntimeTool::Rect); }

void SimpleEditor::OnPivotModeToggle(int index) {
  if (QvCommon::RuntimeTools* tools = Tools()) {
    tools->SetPivotMode(index == 0 ? QvCommon::RuntimePivotMode::Center : QvCommon::RuntimePivotMode::Pivot);
  }
}

// Index 0 is Local and any other index is Global. OnPivotRotationChanged shows the enum's number
// as the index, so Local must stay 0 and Global 1 for the two to agree.
void SimpleEditor::OnPivotRotationToggle(int index) {
  if (QvCommon::RuntimeTools* tools = Tools()) {
    tools->SetPivotRotation(index == 0 ? QvCommon::RuntimePivotRotation::Local : QvCommon::RuntimePivotRotation::Global);
  }
}

void SimpleEditor::OnUnitSnappingToggle(bool on) {
  if (QvCommon::RuntimeTools* tools = Tools()) tools->SetUnitSnapping(on);
  UnlockSnappingSteps(on);
}

void SimpleEditor::UnlockSnappingSteps(bool on) {
  // The grid input stays editable: the grid is drawn whether or not the handles snap.
  for (VornEngine::UI::InputField* input : {m_snappingMove.Get(), m_snappingRotate.Get(), m_snappingScale.Get()}) {
    if (input != nullptr) input->SetInteractable(on);
  }
}

// Leaves the text alone, or typing would be disturbed: on the way to "0.5" in the move field, "0"
// already counts as 0.01, and writing that back would replace what the user is typing.
void SimpleEditor::OnSnappingChange(std::string) { ReadSnapping(false); }
void SimpleEditor::OnSnappingEndEdit(std::string) { ReadSnapping(true); }

void SimpleEditor::OnSelectHiddenClick() {
  if (QvCommon::RuntimeTools* tools = Tools()) tools->SetSelectHidden(!tools->SelectHidden());
  SetHiddenTextImage();
}

void SimpleEditor::OnMultiSelectCancelClick() {
  if (QvCommon::RuntimeTools* tools = Tools()) tools->SetMultiSelectionMode(MultiSelectionMode::Single);
}

// ---- Tools to UI ----

template <class F>
void SimpleEditor::Unwired(F update) {
  UnsubscribeUIEvents();
  update();
  SubscribeUIEvents();
}

void SimpleEditor::OnToolChanged() {
  Unwired([this] {
    const RuntimeTool current = GetTool();
    const std::pair<VornEngine::UI::Toggle*, RuntimeTool> toggles[] = {
        {m_positionToggle.Get(), RuntimeTool::Move}, {m_rotationToggle.Get(), RuntimeTool::Rotate},
        {m_scaleToggle.Get(), RuntimeTool::Scale},   {m_viewToggle.Get(), RuntimeTool::View},
        {m_rectToggle.Get(), RuntimeTool::Rect},
    };
    // The toggles are not grouped: the one of the current tool goes on and the others off, so that one alone is lit.
    const bool shown = current == RuntimeTool::None ||
                       std::any_of(std::begin(toggles), std::end(toggles), [&](const auto& t) { return t.second == current; });
    for (const auto& [toggle, tool] : toggles) {
      if (toggle != nullptr && shown) toggle->SetIsOn(current == tool);
    }
  });
}

void SimpleEditor::OnPivotModeChanged() {
  Unwired([this] {
    QvCommon::RuntimeTools* tools = Tools();
    if (tools && m_pivotModeDropdown) {
      m_pivotModeDropdown->SetValue(tools->PivotMode() == QvCommon::RuntimePivotMode::Center ? 0 : 1);
    }
  });
}

void SimpleEditor::OnPivotRotationChanged() {
  Unwired([this] {
    QvCommon::RuntimeTools* tools = Tools();
    if (tools && m_pivotRotationDropdown) m_pivotRotationDropdown->SetValue(static_cast<int>(tools->PivotRotation()));
  });
}

void SimpleEditor::OnMultiSelectionModeChanged() {
  Unwired([this] {
    QvCommon::RuntimeTools* tools = Tools();
    if (tools && m_multiSelectCancel) {
      m_multiSelectCancel->SceneObject()->SetActive(tools->MultiSelectionMode() == MultiSelectionMode::Multi);
    }
  });
}

// Applies the fields' steps as well as showing the switch. OnFirstFrame relies on this to bring
// the scene's grid and handles in line with the fields.
void SimpleEditor::OnUnitSnappingChanged() {
  Unwired([this] {
    ShowUnitSnapping();
    ReadSnapping(false);
  });
}

// Sets toggles whose change can call back into the tools, so it is run inside Unwired. The off
// toggle only mirrors the state; it has no entry in ForEachUIListener.
void SimpleEditor::ShowUnitSnapping() {
  QvCommon::RuntimeTools* tools = Tools();
  if (tools == nullptr) return;
  if (m_snappingOnToggle) m_snappingOnToggle->SetIsOn(tools->UnitSnapping());
  if (m_snappingOffToggle) m_snappingOffToggle->SetIsOn(!tools->UnitSnapping());
  UnlockSnappingSteps(tools->UnitSnapping());
}

void SimpleEditor::OnSelectHiddenChanged() {
  Unwired([this] { SetHiddenTextImage(); });
}

// The icon and the label are found by the names of the button's direct parts, "Image" and "Text
// (Vesk)". If one is renamed in the layout, it is skipped without an error and keeps its old look.
void SimpleEditor::SetHiddenTextImage() {
  QvCommon::RuntimeTools* tools = Tools();
  if (tools == nullptr) return;
  const bool on = tools->SelectHidden();
  // The left column's button and the scene bar's, shown while a rectangle is drawn, say the same.
  const MobileSceneControlsCustom* bar = mobileSceneControlsCustom.Get();
  for (const VornEngine::UI::Button* shown : {m_selectHiddenButton.Get(), bar ? bar->m_selectHiddenButton.Get() : nullptr}) {
    if (shown == nullptr) continue;
    VornEngine::Transform* button = shown->Transform();
    if (VornEngine::Transform* image = button->Find("Image")) {
      if (auto* picture = image->SceneObject()->GetComponent<VornEngine::UI::Image>()) {
        picture->SetSprite(on ? m_selectInvisible.Get() : m_selectVisible.Get());
      }
    }
    if (VornEngine::Transform* text = button->Find("Text (Vesk)")) {
      if (auto* label = text->SceneObject()->GetComponent<VornEngine::UI::Text>()) {
        label->SetText(on ? Tavrin::ScreenTexts::kSelectHiddenOn : Tavrin::ScreenTexts::kSelectHiddenOff);
      }
    }
  }
}

// ---- Quick taps ----

void SimpleEditor::OnUpdate() { UpdateQuickTaps(); }

// Collects data while fingers are down and decides only on the first frame with none. A tap counts
// when it was shorter than QUICK_TAP_TIME and the camera stayed put, which tells it from a gesture
// that moves the view.
void SimpleEditor::UpdateQuickTaps() {
  if (!GesturesEnabled || QvCommon::Toast::LongRunningTaskRunning() || !QvCommon::ConfirmDialog::GesturesEnabled ||
      !QvCommon::ActionOptionsModal::GesturesEnabled) {
    timePassed = 0;
    invalidTouch = false;
    return;
  }
  const int touches = QvCommon::Tapwell::touchCount;
  VornEngine::Camera* camera = QvCommon::TapwellCamera::main.Get();
  if (touches > 0) {
    // Taken only on the first frame of a touch, so the comparison at release covers the whole
    // gesture.
    if (!m_touchWasDown && camera != nullptr) cameraPositon = camera->Transform()->Position();
    m_touchWasDown = true;
    // Fingers seldom land or lift in the same frame, so the highest count is kept: 1, 2, 1, 0 over
    // four frames is a two-finger tap.
    numTouched = std::max(numTouched, touches);
    timePassedUndo += VornEngine::Time::FrameDuration();
    return;
  }
  if (!m_touchWasDown) return;
  m_touchWasDown = false;
  const VornEngine::Vector3 moved =
      camera != nullptr ? camera->Transform()->Position() - cameraPositon : VornEngine::Vector3();
  // Compares the squared distance, so the limit of 1e-10 means a move of less than 0.00001 units.
  // Without a camera the move is zero and the touch counts as still.
  const bool still = moved.x * moved.x + moved.y * moved.y + moved.z * moved.z < 1e-10f;
  if (timePassedUndo < QUICK_TAP_TIME && still) {
    if (numTouched == 2 && m_undoButton && m_undoButton->Enabled()) OnUndoClick();
    if (numTouched == 3 && m_redoButton && m_redoButton->Enabled()) OnRedoClick();
  }
  // Cleared after each finished touch, whether or not it was a tap, so its time and finger count
  // don't carry over to the next one.
  timePassedUndo = 0;
  numTouched = 0;
}

}  // namespace Arbelt::QvHandles::Demo
