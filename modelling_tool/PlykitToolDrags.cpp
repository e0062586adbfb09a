// The handles' begin and drop handlers: the tool takes a drag on the pivot and records one undo step per drag itself
// (hold button: an extrude or inset first, a step of its own only when the drag then changes something).

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "handles/BaseHandle.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/reflection/Value.h"
#include "scene_view/IBoxSelection.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKAutoUnwrapSettings;
using QvCommon::Tapwell;
using QvCommon::Toast;
using VornEngine::Vector3;

namespace {

// The distance of the extrude made at the grab, before the drag itself moves anything.
constexpr float kHoldExtrude = 0.01f;
// Rotations whose dot product is above this count as the same.
constexpr float kSameRotation = 0.999999f;

}  // namespace

// ---- Taking the drag ----

PlykitTool::IMeshEditor* PlykitTool::DragEditor() const {
  // Null when the current mode has no editor or the pivot is inactive; each begin and drop handler
  // then returns before touching the handle.
  IMeshEditor* editor = EditorAt(m_mode);
  return editor && PivotIsActive() ? editor : nullptr;
}

// Sorts the selection for a texture drag. Only automatic gives true and false, only manual gives
// false and true, and a mix gives false twice, so a mixed drag opens no record and starts no
// texture tool. The drop handlers read the same two members and so close the kind of record the
// grab opened.
void PlykitTool::ReadUVKinds() {
  m_hasAutoUVs = HasSelectedAutoUVs();
  m_hasManualUVs = HasSelectedManualUVs();
  if (m_hasAutoUVs && m_hasManualUVs) {
    m_hasAutoUVs = false;
    m_hasManualUVs = false;
  }
}

::Reflection::Value PlykitTool::UVValue() const { return ::Reflection::Value(m_uv); }

// ---- The hold button's automatic step ----

void PlykitTool::BeginHeldStep(const std::string& actionName) {
  Toast::ShowToast(actionName);
  Toast::ShowToast("");
  // The extrude or inset has just run, so the tool has to catch up with the selection it left.
  // Callers save the old state and selection before the operation, since afterwards both may
  // differ.
  OnSelectionChanged();
}

// Settles the extrude or inset made at the grab. A press and release without a drag takes it back
// and leaves no undo step; a real drag makes it a step of its own, recorded before the drag's.
void PlykitTool::EndHeldStep(IMeshEditor& editor, const std::string& actionName, bool dragged, const State& oldState,
                             const Selection& oldSelection) {
  if (dragged) {
    // Undone on its own, it shows its name and restores the state before the grab; it has nothing to redo.
    RecordStateAndSelection(actionName, oldState, nullptr, oldSelection, nullptr, true, true, false);
    return;
  }
  // The geometry and selection go back first, so the refresh and the vertex count see the restored
  // mesh.
  PutBack(editor, oldState, oldSelection);
  RefreshAfterReplay();
  UpdateVertexCount();
  Toast::ShowToast("");
}

// ---- Move ----

void PlykitTool::OnBeginMove(QvHandles::BaseHandle* handle) {
  IMeshEditor* editor = DragEditor();
  // Unlike rotate and scale, a move also needs the current selection, which the texture tool
  // dereferences below.
  if (!editor || !m_currentSelection) return;
  // The tool records the drag itself, so the handle's own undo is off until the drop handler turns
  // it on again.
  handle->EnableUndo = false;
  if (m_uvEditingMode) {
    ReadUVKinds();
    if (m_hasAutoUVs) {
      m_initialUVOffset = m_uv->offset();
      // Opens a value record that OnEndMove closes with EndRecordValue on the same property.
      m_rte->Undo()->BeginRecordValue(UVValue(), RegisteredProperty(typeid(PKAutoUnwrapSettings), "offset"));
    } else if (m_hasManualUVs) {
      // Only the state before the drag is given here; OnEndMove supplies the state after it, with
      // null in this place.
      RecordState("Move", editor->GetState(true), nullptr, false, false);
      m_textureMoveTool.BeginDrag(*m_currentSelection, Pivot()->Position(), Pivot()->Rotation());
    }
  } else {
    // Saved before the automatic extrude, so going back also removes the extruded geometry.
    moveOldState = editor->GetState(true);
    moveOldSelection = m_currentSelection;
    moveOldPosition = handle->Transform()->Position();
    // The button is read once, at the grab, so letting go of it during the drag changes nothing.
    // Move and scale share this flag.
    extruded = Tapwell::isTapwellButtonPressed;
    if (extruded) {
      editor->Extrude(kHoldExtrude);
      BeginHeldStep("Extrude");
    }
  }
  // Begun after the extrude, so the editor starts the move from the extruded geometry.
  editor->BeginMove();
}

void PlykitTool::OnEndMove(QvHandles::BaseHandle* handle) {
  IMeshEditor* editor = DragEditor();
  if (!editor || !m_currentSelection) return;
  if (m_uvEditingMode) {
    if (m_hasAutoUVs) {
      m_rte->Undo()->EndRecordValue(UVValue(), RegisteredProperty(typeid(PKAutoUnwrapSettings), "offset"));
      TryUpdatePivotTransform();
    } else if (m_hasManualUVs) {
      RecordState("Move", nullptr, editor->GetState(true), false, false);
      m_textureMoveTool.EndDrag(false);
    }
    SetPivotPosition(editor->Position());
  } else {
    // Read before EndHeldStep, which may put the old geometry back, and before EndMove. Rotate and
    // scale end the editor's drag first and read the state afterwards.
    const State newState = editor->GetState(true);
    SetCurrentSelection(editor->GetSelection());
    // Start and drop positions are compared, not the path: a handle dragged away and dropped where
    // it began counts as not moved, and a held extrude is then taken back.
    const bool moved = handle->Transform()->Position() != moveOldPosition;
    // The extrude goes into the history before the move. Both records hold the state from before
    // the grab as their old state.
    if (extruded) EndHeldStep(*editor, "Extrude", moved, moveOldState, moveOldSelection);
    if (moved)
      RecordStateAndSelection("Move", moveOldState, newState, moveOldSelection, m_currentSelection, true, true,
                              false);
    moveOldState = nullptr;
    moveOldSelection = nullptr;
  }
  editor->EndMove();
  handle->EnableUndo = true;
}

// ---- Rotate ----

void PlykitTool::OnBeginRotate(QvHandles::BaseHandle* handle) {
  IMeshEditor* editor = DragEditor();
  if (!editor) return;
  handle->EnableUndo = false;
  // The pivot is aligned with the editor's rotation first. That value is the baseline OnEndRotate
  // compares with, and the one the editor begins from.
  m_initialRotation = GetPivotRotation(editor);
  Pivot()->SetRotation(m_initialRotation);
  if (m_uvEditingMode) {
    ReadUVKinds();
    if (m_hasAutoUVs) {
      // Taken after the pivot was aligned, so it is the right axis of the drag's starting
      // rotation.
      m_initialRight = Pivot()->Right();
      m_initialUVRotation = m_uv->rotation();
      m_rte->Undo()->BeginRecordValue(UVValue(), RegisteredProperty(typeid(PKAutoUnwrapSettings), "rotation"));
    } else if (m_hasManualUVs) {
      RecordState("Rotate", editor->GetState(true), nullptr, false, true);
      // With no selection the texture tool gets no drag to begin.
      if (const Selection selection = editor->GetSelection())
        m_textureRotateTool.BeginDrag(*selection, Pivot()->Position(), Pivot()->Rotation());
    }
  } else {
    // Rotation has no hold-button step, so the state alone is saved, without the selection.
    rotateOldState = editor->GetState(true);
  }
  editor->BeginRotate(m_initialRotation);
}

void PlykitTool::OnEndRotate(QvHandles::BaseHandle* handle) {
  IMeshEditor* editor = DragEditor();
  if (!editor) return;
  // Read before the pivot is realigned below, otherwise the turn made by the drag would be lost to
  // the comparison.
  const VornEngine::Quaternion rotation = Pivot()->Rotation();
  editor->EndRotate();
  Pivot()->SetRotation(GetPivotRotation(editor));
  if (!m_uvEditingMode) {
    const State newState = editor->GetState(true);
    // For unit quaternions the dot product is the cosine of half the angle between them, so the
    // limit lies near 0.16 degrees. A turn of 0.1 degrees gives about 0.9999996 and is not
    // recorded; one of 1 degree gives about 0.99996 and is.
    if (!(VornEngine::Quaternion::Dot(rotation, m_initialRotation) > kSameRotation))
      RecordState("Rotate", rotateOldState, newState, false, false);
    rotateOldState = nullptr;
  } else {
    if (m_hasAutoUVs) {
      m_rte->Undo()->EndRecordValue(UVValue(), RegisteredProperty(typeid(PKAutoUnwrapSettings), "rotation"));
    } else if (m_hasManualUVs) {
      RecordState("Rotate", nullptr, editor->GetState(true), false, false);
      m_textureRotateTool.EndDrag(true);
    }
    TryUpdatePivotTransform();
  }
  handle->EnableUndo = true;
}

// ---- Scale ----

void PlykitTool::OnBeginScale(QvHandles::BaseHandle* handle) {
  IMeshEditor* editor = DragEditor();
  if (!editor) return;
  handle->EnableUndo = false;
  // Starting from one makes the pivot's local scale at the drop the factor of this drag alone.
  Pivot()->SetLocalScale(Vector3::one);
  if (m_uvEditingMode) {
    ReadUVKinds();
    if (m_hasAutoUVs) {
      m_initialUVScale = m_uv->scale();
      m_rte->Undo()->BeginRecordValue(UVValue(), RegisteredProperty(typeid(PKAutoUnwrapSettings), "scale"));
    } else if (m_hasManualUVs) {
      RecordState("Scale", editor->GetState(true), nullptr, false, true);
      if (const Selection selection = editor->GetSelection())
        m_textureScaleTool.BeginDrag(*selection, Pivot()->Position(), Pivot()->Rotation());
    }
  } else {
    // As in a move, state and selection are saved before the automatic inset changes them.
    scaleOldState = editor->GetState(true);
    scaleOldSelection = m_currentSelection;
    extruded = Tapwell::isTapwellButtonPressed;
    if (extruded) {
      // The held step of a scale extrudes by 0, where a move extrudes by kHoldExtrude.
      editor->OverrideExtrude(0);
      BeginHeldStep("Inset");
    }
  }
  editor->BeginScale();
}

void PlykitTool::OnEndScale(QvHandles::BaseHandle* handle) {
  IMeshEditor* editor = DragEditor();
  if (!editor) return;
  editor->EndScale();
  // Read before the reset on the next line, which readies the pivot for the next drag.
  const Vector3 scale = Pivot()->LocalScale();
  Pivot()->SetLocalScale(Vector3::one);
  if (m_uvEditingMode) {
    if (m_hasAutoUVs) {
      m_rte->Undo()->EndRecordValue(UVValue(), RegisteredProperty(typeid(PKAutoUnwrapSettings), "scale"));
      TryUpdatePivotTransform();
    } else if (m_hasManualUVs) {
      RecordState("Scale", nullptr, editor->GetState(true), false, false);
      m_textureScaleTool.EndDrag(false);
    }
  } else {
    const State newState = editor->GetState(true);
    SetCurrentSelection(editor->GetSelection());
    // A factor of (1, 1, 1) means nothing was scaled, so a held inset is taken back and no step is
    // recorded; (0.5, 0.5, 1) records the inset, if there was one, and then the scale.
    const bool scaled = scale != Vector3::one;
    if (extruded) EndHeldStep(*editor, "Inset", scaled, scaleOldState, scaleOldSelection);
    if (scaled)
      RecordStateAndSelection("Scale", scaleOldState, newState, scaleOldSelection, m_currentSelection, true, true,
                              false);
    scaleOldState = nullptr;
    scaleOldSelection = nullptr;
  }
  handle->EnableUndo = true;
}

// ---- Following the active window's parts ----

void PlykitTool::SubscribeToEvents() {
  QvCommon::IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  // The box selection is subscribed even when the window has no selection component; only the
  // handles depend on that one.
  if (QvCommon::IBoxSelection* box = m_boxSelection.Get()) {
    m_windowConnections.emplace_back(box->Begin().Subscribe(
        [this](QvCommon::IBoxSelection*, QvCommon::BeginBoxSelectionArgs&) { OnBeginBoxSelection(); }));
    m_windowConnections.emplace_back(box->Selection().Subscribe(
        [this](QvCommon::IBoxSelection*, const QvCommon::BoxSelectionArgs& args) { OnBoxSelection(args); }));
  }
  if (!component) return;
  const auto attach = [this](QvHandles::BaseHandle* handle, VornEngine::Ref<QvHandles::BaseHandle>& kept,
                             void (PlykitTool::*begin)(QvHandles::BaseHandle*),
                             void (PlykitTool::*end)(QvHandles::BaseHandle*)) {
    // Stored even when null, so a handle kept from an earlier window cannot linger here.
    kept = VornEngine::Ref<QvHandles::BaseHandle>(handle);
    if (!handle) return;
    m_windowConnections.emplace_back(
        handle->BeforeDrag.Subscribe([this, begin](QvHandles::BaseHandle* h) { (this->*begin)(h); }));
    m_windowConnections.emplace_back(
        handle->Drop.Subscribe([this, end](QvHandles::BaseHandle* h) { (this->*end)(h); }));
  };
  attach(component->PositionHandle(), m_moveHandle, &PlykitTool::OnBeginMove, &PlykitTool::OnEndMove);
  attach(component->RotationHandle(), m_rotateHandle, &PlykitTool::OnBeginRotate, &PlykitTool::OnEndRotate);
  attach(component->ScaleHandle(), m_scaleHandle, &PlykitTool::OnBeginScale, &PlykitTool::OnEndScale);
}

void PlykitTool::UnsubscribeFromEvents() {
  // Dropped first, so a later drop of the same handle cannot run its handler a second time.
  m_windowConnections.clear();
  const auto end = [this](VornEngine::Ref<QvHandles::BaseHandle>& kept, void (PlykitTool::*handler)(QvHandles::BaseHandle*)) {
    // A drag still in progress is ended by hand, which closes its undo record and turns the
    // handle's undo back on. The handler returns at once without an editor and an active pivot, so
    // this has to run while both are still there.
    if (QvHandles::BaseHandle* handle = kept.Get(); handle && handle->IsDragging()) (this->*handler)(handle);
    kept = nullptr;
  };
  end(m_moveHandle, &PlykitTool::OnEndMove);
  end(m_rotateHandle, &PlykitTool::OnEndRotate);
  end(m_scaleHandle, &PlykitTool::OnEndScale);
}

}  // namespace Arbelt::DeDudaziv
