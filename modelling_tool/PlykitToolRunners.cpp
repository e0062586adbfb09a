// The command runners: every command becomes one undo step restoring mesh state, element selection and pivot.

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/Stats.h"
#include "core/Toast.h"
#include "mesh/CustomUVEditor.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/SceneObject.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::MeshState;
using PlykitIntegration::PKMesh;
using QvCommon::ObjectArray;
using QvCommon::Record;
using QvCommon::Toast;

namespace {

// The object's selection as it stands, for an object record's replay.
struct ObjectSelection {
  // Held as a Ref, like the list beside it, and resolved with Get() when a record replays, because
  // the object may have been destroyed since the record was made.
  VornEngine::Ref<VornEngine::Object> active;
  ObjectArray objects;
};

}  // namespace

// ---- Element runners ----

bool PlykitTool::BeginElementStep(IMeshEditor*& editor) {
  // The editor goes back to the caller through the reference, so the command works on the same
  // editor that was checked here.
  editor = GetEditor();
  // Both tests come before BeginRecord. False therefore means that no record is open and the
  // caller can simply return; true leaves one open, and the caller has to close it with EndRecord
  // on every way out.
  if (!editor || !PivotIsActive()) return false;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  // The pivot's transform and the editor's Position go into the record here, before the command
  // runs, while they still hold their old values. Moving this below the command would lose them.
  undo->BeginRecordTransform(Pivot());
  // When Position is not a registered property, the step goes on without recording it.
  if (const ::Reflection::MemberInfo* position = RegisteredProperty(typeid(IMeshEditor), "Position"))
    undo->RecordValue(::Reflection::Value(dynamic_cast<VornEngine::Component*>(editor)), position);
  return true;
}

// Shared ending of the element runners. It must run after the command, between BeginElementStep
// and EndRecord, with oldState and oldSelection taken before the command. It completes the new
// state, brings m_currentSelection in line with the editor and hands both pairs to
// RecordStateAndSelection. Closing the record stays with the caller.
void PlykitTool::EndElementStep(IMeshEditor& editor, const std::string& actionName, const State& oldState,
                                const Selection& oldSelection, bool clearSelection, bool forceRefreshHack,
                                bool refreshUV) {
  const State newState = editor.GetState(true);
  // A command may drop a mesh it changed from the editor (detaching faces leaves the source unselected): the new
  // state still holds every mesh of the old one, or redo would leave that mesh as it was before the command.
  if (oldState && newState) {
    // If the old state holds A and B and the command leaves just A in the editor, B's present
    // state is added to newState. A keeps the entry it already has, and an object that is gone or
    // has no PKMesh is skipped.
    for (const auto& [object, meshState] : oldState->State) {
      VornEngine::SceneObject* live = object.Get();
      PKMesh* mesh = live ? live->GetComponent<PKMesh>() : nullptr;
      if (mesh && !newState->State.Contains(object)) newState->State.Set(object, mesh->GetState(true));
    }
  }
  // The command changed the editor's own selection, so the tool's copy has to catch up before it
  // is read below as the new selection.
  SetCurrentSelection(editor.GetSelection());
  // Sends the editor its own selection once more and reads back the result, so the record holds
  // what the editor has after that round trip.
  if (forceRefreshHack) {
    editor.SetSelection(m_currentSelection);
    SetCurrentSelection(editor.GetSelection());
  }
  Selection recordedOld = oldSelection;
  Selection recordedNew = m_currentSelection;
  // Say the selection was S0 before the command, the command left S1, and clearing gives S2. The
  // record then goes from S1 to S2 and S0 is not stored. Without clearSelection it goes from S0 to
  // S1.
  if (clearSelection) {
    editor.ClearSelection();
    SetCurrentSelection(editor.GetSelection());
    // Undo brings the state back with the selection the command left, not the one from before it.
    recordedOld = recordedNew;
    recordedNew = m_currentSelection;
  }
  RecordStateAndSelection(actionName, oldState, newState, recordedOld, recordedNew, true, true, true, refreshUV);
}

// Wraps the action in a test that always passes, so a step is recorded even when the action
// changed nothing. An action that can tell whether it did anything belongs in
// RunStateChangeActionIfTrue.
void PlykitTool::RunStateChangeAction(const EditorAction& action, const std::string& actionName, bool clearSelection,
                                      bool forceRefreshHack, bool forceUvRepaint) {
  RunStateChangeActionIfTrue(
      [&action](IMeshEditor& editor) {
        action(editor);
        return true;
      },
      actionName, clearSelection, forceRefreshHack, forceUvRepaint);
}

// Runs a command to its end within one open record: snapshot, action, EndElementStep, then the
// refreshes that depend on the final selection. The action's result decides whether the state is
// recorded.
void PlykitTool::RunStateChangeActionIfTrue(const EditorTest& action, const std::string& actionName,
                                            bool clearSelection, bool forceRefreshHack, bool forceUvRepaint) {
  IMeshEditor* editor = nullptr;
  if (!BeginElementStep(editor)) return;
  // Selection and state have to be read before the action, since they are what undo goes back to.
  const Selection oldSelection = m_currentSelection;
  const State oldState = editor->GetState(true);
  // On false the state is neither recorded nor restored, so an action must return false just when
  // it left the mesh unchanged. The record opened by BeginElementStep still has to be closed.
  if (!action(*editor)) {
    m_rte->Undo()->EndRecord();
    return;
  }
  EndElementStep(*editor, actionName, oldState, oldSelection, clearSelection, forceRefreshHack, forceUvRepaint);
  // Comes after EndElementStep because clearSelection may have emptied the selection there, and
  // the pivot has to follow the final one.
  RefreshPivot(editor, false);
  OnSelectionChanged();
  UpdateVertexCount();
  m_rte->Undo()->EndRecord();
}

// Differs from the state change runners in that the action receives the editor's selection, not
// the editor, and is expected to leave it alone: no selection is recorded and m_currentSelection
// is not updated.
void PlykitTool::RunUVEditingAction(const SelectionAction& action, const std::string& actionName) {
  IMeshEditor* editor = nullptr;
  if (!BeginElementStep(editor)) return;
  const State oldState = editor->GetState(true);
  action(editor->GetSelection());
  const State newState = editor->GetState(true);
  RecordState(actionName, oldState, newState, false, true);
  RefreshPivot(editor, true);
  m_rte->Undo()->EndRecord();
}

// The action and the name are taken by value because the routine outlives the call that made it; a
// reference to a caller's temporary would dangle after the first wait.
VornEngine::Routine PlykitTool::RunStateChangeActionLongRunningTask(EditorRoutine action, std::string actionName,
                                                                    bool clearSelection, bool forceRefreshHack,
                                                                    bool forceUVRepaint) {
  // Waits once before reading anything, so editor, selection and state are those found when the
  // routine resumes, not those at the time of the call.
  co_yield nullptr;
  IMeshEditor* editor = nullptr;
  if (!BeginElementStep(editor)) co_return;
  const Selection oldSelection = m_currentSelection;
  const State oldState = editor->GetState(true);
  // The undo record stays open while the action runs, however many times it waits.
  co_yield action(*editor);
  // Looked up again because the tool may have changed or dropped its editor during the wait, which
  // would leave the old pointer stale.
  editor = GetEditor();
  // A cleared flag means the task was stopped, so it must still be set when the action completes
  // normally. If just the editor is gone, there is nothing to restore through and the record is
  // simply closed.
  if (!LongRunningTaskRunning() || !editor) {
    // Stopped before the action finished: its partial change goes back, and nothing is recorded for it.
    if (editor) {
      // The mesh goes back before the selection, because the old selection names elements of the
      // old mesh.
      editor->SetState(oldState);
      SetCurrentSelection(oldSelection);
      editor->SetSelection(m_currentSelection);
    }
    m_rte->Undo()->EndRecord();
    co_return;
  }
  EndElementStep(*editor, actionName, oldState, oldSelection, clearSelection, forceRefreshHack, forceUVRepaint);
  TrySelectPivot(editor, true);
  TryUpdatePivotVisibility();
  TryUpdatePivotTransform();
  UpdateVertexCount();
  m_rte->Undo()->EndRecord();
}

// ---- Object runners ----

void PlykitTool::RecordMeshStep(PKMesh& mesh, VornEngine::Vector3 oldPosition, std::shared_ptr<MeshState> oldState,
                                const ObjectArray& oldObjects, VornEngine::Object* oldActive,
                                const std::string& actionName, bool forceSelectionRefresh, bool forceUvRepaint,
                                std::shared_ptr<MeshState> newState) {
  QvCommon::IRuntimeSelection* selection = m_rte->Selection();
  // Position, state and selection after the action are read here, so this must be called once the
  // action has run; the values from before it come in as parameters.
  const VornEngine::Vector3 newPosition = mesh.Transform()->Position();
  // A caller that already holds the new state can pass it in; with null it is taken from the mesh
  // now.
  if (!newState) newState = mesh.GetState(true);
  const ObjectSelection before{VornEngine::Ref<VornEngine::Object>(oldActive), oldObjects};
  const ObjectSelection after{VornEngine::Ref<VornEngine::Object>(selection->ActiveObject()), selection->Objects()};
  // The record can outlive the mesh. Replay resolves this Ref each time and returns false,
  // changing nothing, when the mesh is gone.
  const VornEngine::Ref<PKMesh> target(&mesh);
  const auto replay = [this, target, actionName, forceSelectionRefresh, forceUvRepaint](
                          const std::string& prefix, VornEngine::Vector3 position,
                          const std::shared_ptr<MeshState>& state, const ObjectSelection& objects) {
    PKMesh* live = target.Get();
    if (!live) return false;
    live->Transform()->SetPosition(position);
    live->SetState(*state);
    Toast::ShowToast(prefix + actionName);
    // Without forceSelectionRefresh a replay restores position and mesh state and leaves the
    // user's present selection as it is.
    if (forceSelectionRefresh && m_rte) {
      // Undo as well as redo: a selection brought back never names objects the user cannot see.
      for (const auto& object : objects.objects)
        if (VornEngine::Object* o = object.Get()) o->SetHideFlags(VornEngine::HideFlags::None);
      m_rte->Selection()->Select(objects.active.Get(), objects.objects);
      m_rte->Tools()->Refresh();
    }
    UpdateVertexCount();
    if (forceUvRepaint) RepaintUVEditor();
    return true;
  };
  // The redo function comes first and the undo function second. Each captures its own position,
  // state and selection, so either can replay repeatedly without the other.
  m_rte->Undo()->CreateRecord(
      [replay, newPosition, newState, after](Record&) { return replay("Redo ", newPosition, newState, after); },
      [replay, oldPosition, oldState, before](Record&) { return replay("Undo ", oldPosition, oldState, before); });
  // The first run does not pass through replay, so the UV view has to be asked to repaint here as
  // well.
  if (forceUvRepaint) RepaintUVEditor();
}

// Applies the action to each selected object with a PKMesh, inside one record. With three objects
// selected, two of them with a mesh, two replay entries are made but undone as one step. The
// unnamed bool has no effect.
void PlykitTool::RunPKMeshAction(const MeshAction& action, const std::string& actionName, bool,
                                 bool forceSelectionRefresh, bool forceUvRepaint) {
  if (!m_rte || !m_rte->Selection()->ActiveObject()) return;
  Toast::ShowToast(actionName);
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  QvCommon::IRuntimeSelection* selection = m_rte->Selection();
  undo->BeginRecord();
  for (const auto& object : selection->GameObjects()) {
    PKMesh* mesh = object ? object->GetComponent<PKMesh>() : nullptr;
    if (!mesh) continue;
    const VornEngine::Vector3 oldPosition = mesh->Transform()->Position();
    std::shared_ptr<MeshState> oldState = mesh->GetState(true);
    // Selection and active object are read anew for each mesh, just before its action, because an
    // action may change them.
    const ObjectArray oldObjects = selection->Objects();
    const VornEngine::Ref<VornEngine::Object> oldActive(selection->ActiveObject());
    action(*mesh);
    RecordMeshStep(*mesh, oldPosition, std::move(oldState), oldObjects, oldActive.Get(), actionName,
                   forceSelectionRefresh, forceUvRepaint);
  }
  undo->EndRecord();
  UpdateVertexCount();
}

// Waiting counterpart of RunPKMeshAction: the same values are captured before each action, but
// every pointer needed after the wait is held in a Ref.
VornEngine::Routine PlykitTool::RunPKMeshActionLongRunningTask(MeshRoutine action, std::string actionName, bool,
                                                               bool forceSelectionRefresh, bool forceUVRepaint) {
  co_yield nullptr;
  if (!m_rte || !m_rte->Selection()->ActiveObject()) co_return;
  Toast::ShowToast(actionName);
  QvCommon::IRuntimeSelection* selection = m_rte->Selection();
  m_rte->Undo()->BeginRecord();
  for (const auto& object : selection->GameObjects()) {
    PKMesh* mesh = object ? object->GetComponent<PKMesh>() : nullptr;
    if (!mesh) continue;
    const VornEngine::Ref<PKMesh> target(mesh);
    const VornEngine::Vector3 oldPosition = mesh->Transform()->Position();
    std::shared_ptr<MeshState> oldState = mesh->GetState(true);
    const ObjectArray oldObjects = selection->Objects();
    const VornEngine::Ref<VornEngine::Object> oldActive(selection->ActiveObject());
    co_yield action(*mesh);
    // The raw pointer may be dead after the wait, so it is resolved again through the Ref before
    // use.
    mesh = target.Get();
    // A stop affects the mesh in progress and those after it. If it comes during the second of
    // three, the first keeps its change and its entry, the second is restored and the third is
    // never started.
    if (!LongRunningTaskRunning()) {
      // Stopped before the action finished: its partial change goes back, and nothing is recorded for it.
      if (mesh) mesh->SetState(*oldState);
      m_rte->Undo()->EndRecord();
      co_return;
    }
    // A mesh destroyed during its own action gets no entry, and the loop moves on to the next
    // object.
    if (mesh)
      RecordMeshStep(*mesh, oldPosition, std::move(oldState), oldObjects, oldActive.Get(), actionName,
                     forceSelectionRefresh, forceUVRepaint);
  }
  m_rte->Undo()->EndRecord();
  UpdateVertexCount();
}

// Works on one given object, whatever is selected. Its record covers the mesh state alone, so an
// action that moves the object or changes the selection will not have that undone here.
VornEngine::Routine PlykitTool::RunPKMeshActionLongRunningTask(MeshRoutine action, VornEngine::SceneObject* go,
                                                               std::string actionName, bool forceUVRepaint) {
  // Wrapped before the first wait, because the object may be destroyed during it; everything later
  // goes through the Ref.
  const VornEngine::Ref<VornEngine::SceneObject> object(go);
  co_yield nullptr;
  if (!m_rte) co_return;
  Toast::ShowToast(actionName);
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  PKMesh* mesh = object ? object->GetComponent<PKMesh>() : nullptr;
  if (!mesh) {
    undo->EndRecord();
    co_return;
  }
  const VornEngine::Ref<PKMesh> target(mesh);
  std::shared_ptr<MeshState> oldState = mesh->GetState(true);
  co_yield action(*mesh);
  mesh = target.Get();
  // A lost mesh ends the step like a stop does, except that there is nothing left to restore. Both
  // ways out close the record.
  if (!LongRunningTaskRunning() || !mesh) {
    if (mesh) mesh->SetState(*oldState);
    undo->EndRecord();
    co_return;
  }
  if (forceUVRepaint) RepaintUVEditor();
  std::shared_ptr<MeshState> newState = mesh->GetState(true);
  const auto replay = [this, target, actionName, forceUVRepaint](const std::string& prefix,
                                                                 const std::shared_ptr<MeshState>& state) {
    PKMesh* live = target.Get();
    if (!live) return false;
    live->SetState(*state);
    Toast::ShowToast(prefix + actionName);
    UpdateVertexCount();
    if (forceUVRepaint) RepaintUVEditor();
    return true;
  };
  undo->CreateRecord([replay, newState](Record&) { return replay("Redo ", newState); },
                     [replay, oldState](Record&) { return replay("Undo ", oldState); });
  undo->EndRecord();
  UpdateVertexCount();
}

// ---- Helpers of the commands ----

void PlykitTool::RepaintUVEditor() {
  // With no UV view open Instance resolves to null and the request is dropped.
  if (PlykitIntegration::CustomUVEditor* view = PlykitIntegration::CustomUVEditor::Instance.Get()) view->RepaintNextFrame();
}

void PlykitTool::UpdateVertexCount() {
  if (!m_rte || !m_rte->Object()) return;
  // The total is counted afresh, not adjusted by differences, so it also holds after undo, redo or
  // deletion. Meshes of 8 and 24 vertices beside an object without a PKMesh give 32.
  int count = 0;
  for (QvCommon::ExposeToEditor* exposed : m_rte->Object()->Get(false, false)) {
    PKMesh* mesh = exposed ? exposed->SceneObject()->GetComponent<PKMesh>() : nullptr;
    if (Plykit::PolyMeshComponent* polygons = mesh ? mesh->PlykitMesh() : nullptr)
      count += polygons->Mesh().VertexCount();
  }
  QvCommon::Stats::vertexCount = count;
}

// The flag lives in Toast and is shared by the running tasks. The runners read it after each wait
// as their signal to carry on or roll back.
bool PlykitTool::LongRunningTaskRunning() { return Toast::LongRunningTaskRunning(); }

// Ends the task once the wrapped routine has finished. Clearing the flag any earlier would make
// the runners above take a normal finish for a stop and undo their work. Setting the flag is not
// done here.
VornEngine::Routine PlykitTool::InLongRunningTask(VornEngine::Routine task) {
  co_yield std::move(task);
  Toast::EndLongRunningTask();
}

// The text is taken by value because it is used after two waits, when the caller's string may be
// gone.
VornEngine::Routine PlykitTool::ToastNextFrame(std::string text) {
  co_yield nullptr;
  co_yield nullptr;
  Toast::ShowToast(text);
}

}  // namespace Arbelt::DeDudaziv
