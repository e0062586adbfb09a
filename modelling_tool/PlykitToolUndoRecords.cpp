// The three undo record builders. Each asks the undo service for exactly one record and opens no group of its own;
// replays use the editor of the mode current at replay time. What a record captured is never changed afterwards:
// the editors' SetSelection and SetState only read what they are given.

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DeDudaziv {

using QvCommon::ObjectArray;
using QvCommon::Record;
using QvCommon::Toast;

namespace {

// The object selection at recording time, used as a fallback when the element selection lists no
// objects.
struct ObjectSelectionSnapshot {
  VornEngine::Ref<VornEngine::Object> active;
  ObjectArray objects;
};

// Returned by value, so later selection changes do not alter what a record holds. Without an
// editor or a selection service the snapshot is empty.
ObjectSelectionSnapshot TakeObjectSelection(QvCommon::IQvE* editor) {
  if (!editor || !editor->Selection()) return {};
  QvCommon::IRuntimeSelection* selection = editor->Selection();
  return {VornEngine::Ref<VornEngine::Object>(selection->ActiveObject()), selection->Objects()};
}

void RaiseMeshesChanged(const PlykitIntegration::MeshEditorState& state) {
  for (PlykitIntegration::PKMesh* mesh : state.GetMeshes()) mesh->RaiseChanged(false, true);
}

}  // namespace

// The first object becomes the active one, and an empty list deselects everything. Requires m_rte
// to be set.
void PlykitTool::SelectObjects(const std::vector<VornEngine::SceneObject*>& objects) {
  ObjectArray array;
  for (VornEngine::SceneObject* object : objects) array.emplace_back(object);
  m_rte->Selection()->Select(objects.empty() ? nullptr : objects.front(), array);
}

// The common end of the three replays. It runs after the state or selection is back, so the pivot
// is placed from the restored data.
void PlykitTool::RefreshAfterReplay() {
  TryUpdatePivotTransform();
  TrySelectPivot(GetEditor(), false);
  TryUpdatePivotVisibility();
  OnSelectionChanged();
}

// The editor lets go of its old selection before the meshes change beneath it, and the recorded
// selection is set last, so it applies to the restored meshes. The state must not be null.
void PlykitTool::PutBack(IMeshEditor& editor, const State& state, const Selection& selection) {
  editor.ClearSelection();
  editor.SetState(state);
  RaiseMeshesChanged(*state);
  SetCurrentSelection(selection);
  editor.SetSelection(m_currentSelection);
}

void PlykitTool::RecordStateAndSelection(const std::string& actionName, State oldState, State newState,
                                         Selection oldSelection, Selection newSelection, bool oldStateChanged,
                                         bool newStateChanged, bool showToastNow, bool, bool) {
  if (showToastNow) Toast::ShowToast(actionName);
  const ObjectSelectionSnapshot captured = TakeObjectSelection(m_rte.Get());
  // Captures by value, since the record outlives this call. One function serves both directions:
  // for the action "Move" the toasts read "Redo Move" and "Undo Move".
  const auto replay = [this, actionName, captured](const std::string& prefix, const State& state,
                                                  const Selection& selection, bool changed) {
    // A record without a state for this direction does nothing and reports no change.
    if (!state) return false;
    Toast::ShowToast(prefix + actionName);
    if (IMeshEditor* editor = GetEditor()) {
      PutBack(*editor, state, selection);
    } else {
      state->Apply();
      RaiseMeshesChanged(*state);
      SetCurrentSelection(selection);
      // With no editor at replay time, the elements cannot be shown as selected, so the objects
      // they belong to are selected. If there are none, the captured object selection returns.
      const std::vector<VornEngine::SceneObject*> listed =
          m_currentSelection ? m_currentSelection->GetSelectedObjects() : std::vector<VornEngine::SceneObject*>{};
      if (!listed.empty()) {
        SelectObjects(listed);
      } else if (m_rte) {
        m_rte->Selection()->Select(captured.active.Get(), captured.objects);
      }
    }
    RefreshAfterReplay();
    UpdateVertexCount();
    RepaintUVEditor();
    // Each direction returns the flag it was recorded with: newStateChanged for redo,
    // oldStateChanged for undo.
    return changed;
  };
  if (m_rte) {
    m_rte->Undo()->CreateRecord(
        [replay, newState, newSelection, newStateChanged](Record&) {
          return replay("Redo ", newState, newSelection, newStateChanged);
        },
        [replay, oldState, oldSelection, oldStateChanged](Record&) {
          return replay("Undo ", oldState, oldSelection, oldStateChanged);
        });
  }
  // Runs even when there is no undo service to record with, so listeners still learn of the
  // action.
  OnSelectionChanged();
}

void PlykitTool::RecordState(const std::string& actionName, State oldState, State newState, bool raiseMeshChanged,
                             bool showToastNow) {
  if (showToastNow) Toast::ShowToast(actionName);
  // No selection is recorded here: a replay changes the meshes and leaves m_currentSelection as it
  // is. Mesh change events are raised only if the caller asked for them.
  const auto replay = [this, actionName, raiseMeshChanged](const std::string& prefix, const State& state) {
    if (!state) return false;
    Toast::ShowToast(prefix + actionName);
    if (IMeshEditor* editor = GetEditor()) {
      editor->SetState(state);
    } else {
      state->Apply();
    }
    if (raiseMeshChanged) RaiseMeshesChanged(*state);
    RefreshAfterReplay();
    return true;
  };
  if (m_rte) {
    m_rte->Undo()->CreateRecord([replay, newState](Record&) { return replay("Redo ", newState); },
                                [replay, oldState](Record&) { return replay("Undo ", oldState); });
  }
  OnSelectionChanged();
}

void PlykitTool::RecordMeshSelection(Selection oldSelection, Selection newSelection, bool oldStateChanged,
                                     bool newStateChanged, bool showToast) {
  if (showToast) Toast::ShowToast("Selection Changed");
  const ObjectSelectionSnapshot captured = TakeObjectSelection(m_rte.Get());
  // Reads m_currentSelection when called, so each replay must call SetCurrentSelection first to
  // get the objects of the restored selection.
  const auto listedObjects = [this]() {
    return m_currentSelection ? m_currentSelection->GetSelectedObjects() : std::vector<VornEngine::SceneObject*>{};
  };
  const auto redo = [this, newSelection, newStateChanged, showToast, listedObjects](Record&) {
    if (showToast) Toast::ShowToast("Redo Selection Changed");
    SetCurrentSelection(newSelection);
    if (IMeshEditor* editor = GetEditor()) {
      editor->SetSelection(m_currentSelection);
    } else if (m_rte) {
      SelectObjects(listedObjects());
    }
    RefreshAfterReplay();
    return newStateChanged;
  };
  const auto undo = [this, oldSelection, oldStateChanged, showToast, captured, listedObjects](Record&) {
    if (showToast) Toast::ShowToast("Undo Selection Changed");
    SetCurrentSelection(oldSelection);
    IMeshEditor* editor = GetEditor();
    VornEngine::Object* active = captured.active.Get();
    // No active object, or the pivot as the active one, means that elements were being edited. If
    // an ordinary object was active, undo selects objects even when an editor is present.
    const bool elementsWereSelected = !active || (Pivot() && active == Pivot()->SceneObject());
    if (editor && elementsWereSelected) {
      editor->SetSelection(m_currentSelection);
    } else if (m_rte) {
      const std::vector<VornEngine::SceneObject*> listed = listedObjects();
      // The objects of the restored element selection come first; the captured object selection is
      // used when that list is empty.
      if (!listed.empty()) {
        SelectObjects(listed);
      } else {
        m_rte->Selection()->Select(active, captured.objects);
      }
    }
    RefreshAfterReplay();
    return oldStateChanged;
  };
  if (m_rte) m_rte->Undo()->CreateRecord(redo, undo);
  OnSelectionChanged();
}

}  // namespace Arbelt::DeDudaziv
