/*
 * Presents the deformer tool as a window with mode toggles, a command list and a settings panel,
 * and passes pointer and key input over the scene window on to the tool. The tool owns the mode: a
 * toggle only asks for it, and ModeChanged then leads to OnModeChanged, which sets toggles, panels
 * and commands. Selection, undo and scene events refresh the flag that tells whether a deformer is
 * selected, and with it the rows. AwakeOverride has to find the services before it can subscribe,
 * and OnDestroyOverride drops the subscriptions before it puts the tool back into Object mode.
 */
#include "tools/deformer/MeshDeformerView.h"

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "core/IDragDrop.h"
#include "core/IInput.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/KnownCursor.h"
#include "core/RuntimeTools.h"
#include "editor_shell/ToolCmdRows.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/reflection/Registry.h"
#include "tools/deformer/ControlPointPicker.h"
#include "tools/deformer/Deformer.h"
#include "tools/deformer/MeshDeformerTool.h"

namespace Arbelt::MeshDeformer3 {

using QvCommon::ToolCmd;
using VornEngine::KeyCode;

namespace {

// The picker's pick belongs to a deformer (and is a real point).
bool PicksDeformerPoint(const VornEngine::SceneObject& object) {
  const auto* picker = object.GetComponentInParent<Spline3::ControlPointPicker>(true);
  const auto& pick = picker ? picker->Selection() : std::nullopt;
  return pick && pick->Index >= 0 && dynamic_cast<Deformer*>(pick->GetSpline());
}

}  // namespace

// Copies the base and the references to the window's parts. Connections, commands and the drag
// flag are left out; the copy gets its own in AwakeOverride and the calls after it.
MeshDeformerView& MeshDeformerView::operator=(const MeshDeformerView& other) {
  RuntimeWindow::operator=(other);
  m_toggleObject = other.m_toggleObject;
  m_toggleControlPoints = other.m_toggleControlPoints;
  m_toggleSettings = other.m_toggleSettings;
  m_commandsList = other.m_commandsList;
  m_settingsPanel = other.m_settingsPanel;
  m_deformerSettingsSection = other.m_deformerSettingsSection;
  m_showTerminalPointsEditor = other.m_showTerminalPointsEditor;
  m_showOriginalMeshEditor = other.m_showOriginalMeshEditor;
  m_pointsPerSegmentEditor = other.m_pointsPerSegmentEditor;
  return *this;
}

void MeshDeformerView::SetParts(const Parts& parts) {
  m_toggleObject = parts.toggleObject;
  m_toggleControlPoints = parts.toggleControlPoints;
  m_toggleSettings = parts.toggleSettings;
  m_commandsList = parts.commandsList;
  m_settingsPanel = parts.settingsPanel;
  m_deformerSettingsSection = parts.deformerSettingsSection;
  m_showTerminalPointsEditor = parts.showTerminalPointsEditor;
  m_showOriginalMeshEditor = parts.showOriginalMeshEditor;
  m_pointsPerSegmentEditor = parts.pointsPerSegmentEditor;
}

std::string MeshDeformerView::Text(const std::string& id, const std::string& fallback) const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, fallback);
}

// ---- Steps ----

void MeshDeformerView::AwakeOverride() {
  // Set before the base's AwakeOverride, so the base starts up with the type already in place.
  SetWindowType(QvCommon::RuntimeWindowType::Custom);
  RuntimeWindow::AwakeOverride();
  using QvCommon::IOC;
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(IOC::Resolve<QvCommon::ILocalization>());
  m_tool = QvCommon::InterfaceRef<IMeshDeformerTool>(IOC::Resolve<IMeshDeformerTool>());
  m_qvStudio = QvCommon::InterfaceRef<QvCommon::IQvStudio>(IOC::Resolve<QvCommon::IQvStudio>());
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());

  if (IMeshDeformerTool* tool = m_tool.Get()) {
    m_connections.push_back(tool->ModeChanged().Subscribe([this] { OnModeChanged(); }));
    m_connections.push_back(tool->SelectionChanged().Subscribe([this] { UpdateFlagsAndCommands(); }));
  }
  if (QvCommon::IQvStudio* studio = m_qvStudio.Get()) {
    // When a scene starts loading the tool returns to Object mode, which hides the curves and
    // gives the scene window its selection back.
    m_connections.push_back(studio->SceneLoading().Subscribe([this] {
      if (m_tool) m_tool->SetMode(MeshDeformerToolMode::Object);
    }));
    m_connections.push_back(studio->SceneLoaded().Subscribe([this] { UpdateFlagsAndCommands(); }));
  }
  if (QvCommon::IQvE* editor = m_editor.Get()) {
    // Which commands are listed depends on the mode alone, so a new selection only refreshes the
    // flag and binds the visible rows again.
    m_connections.push_back(editor->Selection()->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) {
      UpdateFlags();
      if (m_commandsList) m_commandsList->DataBindVisible();
    }));
    QvCommon::IRuntimeUndo* undo = editor->Undo();
    // Undo and redo can add or remove a deformer or a point without a change of mode, so flag and
    // rows are rebuilt here as well.
    for (QvCommon::RuntimeUndoEventHandler* event :
         {&undo->UndoCompleted(), &undo->RedoCompleted(), &undo->StateChanged()}) {
      m_connections.push_back(event->Subscribe([this] { UpdateFlagsAndCommands(); }));
    }
  }
  if (UIControls::VirtualizingTreeView* tree = m_commandsList.Get()) {
    using UIControls::ItemArgs;
    using QvCommon::ToolCmdRows;
    m_connections.push_back(tree->ItemClick.Subscribe([](VornEngine::Object*, ItemArgs& a) { ToolCmdRows::Click(a); }));
    m_connections.push_back(tree->ItemDataBinding.Subscribe(
        [](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& a) { ToolCmdRows::Bind(a); }));
    m_connections.push_back(tree->ItemExpanding.Subscribe(
        [](VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& a) { ToolCmdRows::Expand(a); }));
    // A row can be dragged out of the window: start, movement and drop are passed to the editor's
    // drag and drop service, while drops onto the list itself are refused below.
    m_connections.push_back(tree->ItemBeginDrag.Subscribe([this](VornEngine::Object*, ItemArgs& a) {
      if (QvCommon::IQvE* editor = m_editor.Get()) ToolCmdRows::BeginDrag(*editor, this, a);
    }));
    m_connections.push_back(tree->ItemDrag.Subscribe([this](VornEngine::Object*, ItemArgs& a) { OnItemDrag(a); }));
    m_connections.push_back(tree->ItemEndDrag.Subscribe([this](VornEngine::Object*, ItemArgs& a) { OnItemDrop(a); }));
    m_connections.push_back(tree->ItemDrop.Subscribe([this](VornEngine::Object*, UIControls::ItemDropArgs& a) {
      if (m_editor && a.PointerEventData) m_editor->DragDrop()->RaiseDrop(*a.PointerEventData);
    }));
    using UIControls::ItemDropCancelArgs;
    m_connections.push_back(tree->ItemDragEnter.Subscribe([this](VornEngine::Object*, ItemDropCancelArgs& a) {
      // Rows are never reordered: every drop onto the list is refused.
      a.Cancel = true;
      RefuseDrop();
    }));
    m_connections.push_back(tree->ItemDragExit.Subscribe([this](VornEngine::Object*) { RefuseDrop(); }));
    tree->CanEdit = false;
    tree->CanRemove = false;
    tree->CanReorder = false;
    tree->CanReparent = false;
    tree->CanUnselectAll = true;
    tree->CanSelectAll = false;
  }

  const std::pair<VornEngine::UI::Toggle*, MeshDeformerToolMode> toggles[] = {
      {m_toggleObject.Get(), MeshDeformerToolMode::Object},
      {m_toggleControlPoints.Get(), MeshDeformerToolMode::ControlPoint},
      {m_toggleSettings.Get(), MeshDeformerToolMode::Settings}};
  for (const auto& [toggle, mode] : toggles) {
    if (!toggle) continue;
    // Only a toggle going on sets a mode. One going off is ignored, since acting on it would ask
    // for the mode that is just being left.
    toggle->OnValueChanged().AddListener(VornEngine::UI::Toggle::ToggleEvent::Listener::FromLambda(
        [this, mode = mode](bool on) {
          if (on && m_tool) m_tool->SetMode(mode);
        }));
  }

  // The editors write through the tool, so each edit is an undo step on its setting.
  if (auto* tool = dynamic_cast<MeshDeformerTool*>(m_tool.Get())) {
    // The property editors reach the settings through reflection on the concrete tool class, so
    // another implementation of the service would leave them without a binding.
    const Reflection::Value target(static_cast<VornEngine::Object*>(tool));
    const auto bind = [&](DaRevadi::PropertyEditor* editor, const Reflection::MemberInfo& member,
                          const char* labelId) {
      if (editor) editor->Init(target, target, &member, {}, Text(labelId, ""), {}, {}, {}, true);
    };
    using Reflection::Registry;
    bind(m_showTerminalPointsEditor.Get(), Registry::Member(&MeshDeformerTool::ShowTerminalPoints),
         "ID_QvDeformer_View_ShowTerminalPoints");
    bind(m_showOriginalMeshEditor.Get(), Registry::Member(&MeshDeformerTool::ShowOriginal),
         "ID_QvDeformer_View_ShowOriginal");
    if (DaRevadi::RangeIntEditor* points = m_pointsPerSegmentEditor.Get()) {
      points->SetMin(0);
      points->SetMax(10);
      bind(points, Registry::Member(&MeshDeformerTool::PointsPerSegment), "ID_QvDeformer_View_PointsPerSegment");
    }
  }
}

// The tool may already be in some mode when the window opens, so toggles, panels and commands are
// brought in line once without waiting for an event.
void MeshDeformerView::OnFirstFrame() {
  OnModeChanged();
}

void MeshDeformerView::OnDestroyOverride() {
  // Disconnecting comes first: SetMode raises ModeChanged, which would otherwise run OnModeChanged
  // on a window being destroyed. Leaving the mode also gives the scene window its selection back,
  // which the toggles can no longer do once the window is gone.
  m_connections.clear();
  if (IMeshDeformerTool* tool = m_tool.Get()) tool->SetMode(MeshDeformerToolMode::Object);
  RuntimeWindow::OnDestroyOverride();
}

// ---- Flags and commands ----

void MeshDeformerView::UpdateFlags() {
  // Starts from false and is set by one match anywhere in the selection, be it a deformer's own
  // object or the picker with a deformer point. The flag shows the settings section and gates
  // Append, Remove and the Delete key.
  m_isMeshDeformerSelected = false;
  if (QvCommon::IQvE* editor = m_editor.Get()) {
    for (const auto& object : editor->Selection()->GameObjects()) {
      const VornEngine::SceneObject* live = object.Get();
      if (live && (live->GetComponent<Deformer>() || PicksDeformerPoint(*live))) m_isMeshDeformerSelected = true;
    }
  }
  if (VornEngine::SceneObject* section = m_deformerSettingsSection.Get()) section->SetActive(m_isMeshDeformerSelected);
}

void MeshDeformerView::UpdateFlagsAndCommands() {
  UpdateFlags();
  BuildCommands();
}

// The action doesn't run the check itself; the two are handed to the row as separate callbacks.
std::shared_ptr<ToolCmd> MeshDeformerView::MakeCommand(const std::string& text,
                                                       std::function<void(IMeshDeformerTool&)> run,
                                                       std::function<bool(IMeshDeformerTool&)> check) {
  // The tool is looked up at each use: a command outliving it does nothing.
  return std::make_shared<ToolCmd>(
      text,
      [this, run = std::move(run)] {
        if (IMeshDeformerTool* tool = m_tool.Get()) run(*tool);
      },
      [this, check = std::move(check)] {
        IMeshDeformerTool* tool = m_tool.Get();
        return tool && check(*tool);
      });
}

void MeshDeformerView::BuildCommands() {
  m_commands.clear();
  const MeshDeformerToolMode mode = m_tool ? m_tool->Mode() : MeshDeformerToolMode::Object;
  if (m_tool && mode == MeshDeformerToolMode::Object) {
    // After deforming, the command moves on to ControlPoint mode. ModeChanged then rebuilds this
    // list, so the rows become Append and Remove and the new curve is shown.
    const auto deform = [](Axis axis) {
      return [axis](IMeshDeformerTool& tool) {
        tool.DeformAxis(axis);
        tool.SetMode(MeshDeformerToolMode::ControlPoint);
      };
    };
    const auto canDeform = [](IMeshDeformerTool& tool) { return tool.CanDeform(); };
    // The parent row is a command of its own and deforms along Z; X and Y are its child rows and
    // share the same check.
    std::shared_ptr<ToolCmd> deformZ =
        MakeCommand(Text("ID_QvDeformer_View_Deform", "Deform"), deform(Axis::Z), canDeform);
    for (const auto& [id, fallback, axis] : {std::tuple{"ID_QvDeformer_View_DeformX", "Deform X", Axis::X},
                                             std::tuple{"ID_QvDeformer_View_DeformY", "Deform Y", Axis::Y}}) {
      std::shared_ptr<ToolCmd> child = MakeCommand(Text(id, fallback), deform(axis), canDeform);
      child->Parent = deformZ;
      deformZ->Children.push_back(child);
    }
    m_commands = {deformZ,
                  MakeCommand(Text("ID_QvDeformer_View_SubdivideMesh", ""), [](IMeshDeformerTool& t) { t.Subdivide(); },
                              [](IMeshDeformerTool& t) { return t.CanSubdivide(); }),
                  MakeCommand(Text("ID_QvDeformer_View_RemoveDeformer", ""), [](IMeshDeformerTool& t) { t.Destroy(); },
                              [](IMeshDeformerTool& t) { return t.CanDestroy(); })};
  } else if (m_tool && mode == MeshDeformerToolMode::ControlPoint) {
    // Both conditions have to hold: the tool looks at the picked index and the number of segments,
    // the window's flag at whether a deformer or one of its points is selected.
    m_commands = {MakeCommand(Text("ID_QvDeformer_View_Append", "Append"), [](IMeshDeformerTool& t) { t.Append(); },
                              [this](IMeshDeformerTool& t) { return m_isMeshDeformerSelected && t.CanAppend(); }),
                  MakeCommand(Text("ID_QvDeformer_View_Remove", "Remove"), [](IMeshDeformerTool& t) { t.Remove(); },
                              [this](IMeshDeformerTool& t) { return m_isMeshDeformerSelected && t.CanRemove(); })};
  }
  if (UIControls::VirtualizingTreeView* tree = m_commandsList.Get()) {
    UIControls::ItemList items;
    for (const auto& command : m_commands) items.emplace_back(command);
    tree->SetItems(items);
    // Opens the first row so that Deform X and Deform Y show at once. Settings mode has no
    // commands, hence the test before front().
    if (!m_commands.empty()) tree->Expand(Reflection::Value(m_commands.front()));
  }
}

void MeshDeformerView::OnModeChanged() {
  const MeshDeformerToolMode mode = m_tool ? m_tool->Mode() : MeshDeformerToolMode::Object;
  const std::pair<VornEngine::UI::Toggle*, MeshDeformerToolMode> toggles[] = {
      {m_toggleObject.Get(), MeshDeformerToolMode::Object},
      {m_toggleControlPoints.Get(), MeshDeformerToolMode::ControlPoint},
      {m_toggleSettings.Get(), MeshDeformerToolMode::Settings}};
  for (const auto& [toggle, own] : toggles) {
    // Switching the toggle on can call SetMode through its listener, which returns at once because
    // the tool is already in that mode.
    if (toggle && own == mode) toggle->SetIsOn(true);
  }
  // Settings panel and command list take turns: one is shown when the other is hidden.
  const bool settings = mode == MeshDeformerToolMode::Settings;
  if (VornEngine::SceneObject* panel = m_settingsPanel.Get()) panel->SetActive(settings);
  if (m_commandsList) m_commandsList->SceneObject()->SetActive(!settings);
  UpdateFlagsAndCommands();
}

// ---- Rows ----

void MeshDeformerView::OnItemDrag(UIControls::ItemArgs& args) {
  if (m_editor && args.PointerEventData) m_editor->DragDrop()->RaiseDrag(*args.PointerEventData);
}

void MeshDeformerView::OnItemDrop(UIControls::ItemArgs& args) {
  if (m_editor && args.PointerEventData) m_editor->DragDrop()->RaiseDrop(*args.PointerEventData);
}

void MeshDeformerView::RefuseDrop() {
  if (m_editor) m_editor->DragDrop()->SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

// ---- Scene input ----

void MeshDeformerView::OnLateUpdate() { HandleSceneInput(); }

// Runs once a frame and handles at most one of a Delete, a click or a drag. The active window has
// to be a scene window with the pointer over it, and the mode has to be other than Object, so
// Settings mode takes part too.
void MeshDeformerView::HandleSceneInput() {
  QvCommon::IQvE* editor = m_editor.Get();
  IMeshDeformerTool* tool = m_tool.Get();
  QvCommon::RuntimeWindow* window = editor ? editor->ActiveWindow() : nullptr;
  if (!tool || !window || window->WindowType() != QvCommon::RuntimeWindowType::Scene || !window->IsPointerOver() ||
      tool->Mode() == MeshDeformerToolMode::Object) {
    return;
  }
  QvCommon::IInput* input = editor->Input();
  if (input->GetKeyDown(KeyCode::Delete) && m_isMeshDeformerSelected && tool->CanRemove()) {
    tool->Remove();
    return;
  }
  // A press picks a new point only while no tool is active; otherwise it is left to the active
  // tool, such as the position handle.
  if (!editor->Tools()->ActiveTool() && input->GetPointerDown(0)) {
    if (const VornEngine::Camera* camera = window->Camera()) {
      const VornEngine::Vector3 pointer = input->GetPointerXY(0);
      tool->SelectControlPoint(*camera, {pointer.x, pointer.y});
    }
    return;
  }
  const KeyCode extendKey =
      VornEngine::Application::IsInsideAuthoringEditor() ? KeyCode::LeftControl : KeyCode::LeftShift;
  // A held key extends once per drag. If it is down before the drag, the first dragging frame
  // finds m_isDragging false and extends; DragControlPoint returns true, and later frames only
  // move the point. If it is pressed during a drag, GetKeyDown extends in that one frame, and
  // pressing it again extends once more.
  const bool extend = (input->GetKey(extendKey) && !m_isDragging) || input->GetKeyDown(extendKey);
  m_isDragging = tool->DragControlPoint(extend);
}

}  // namespace Arbelt::MeshDeformer3
