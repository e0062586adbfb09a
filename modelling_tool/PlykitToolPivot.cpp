// The pivot: its placement and orientation from the current editor, its selection and its axis locks.

#include <exception>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/LockAxes.h"
#include "core/RuntimeTools.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DeDudaziv {

using QvCommon::RuntimePivotMode;
using QvCommon::RuntimePivotRotation;

namespace {

// Puts the undo service's recording back as it was when the scope ends.
class UndoEnabledScope {
 public:
  UndoEnabledScope(QvCommon::IRuntimeUndo* undo, bool enabled) : m_undo(undo), m_was(undo && undo->Enabled()) {
    if (m_undo) m_undo->SetEnabled(enabled);
  }
  ~UndoEnabledScope() {
    if (m_undo) m_undo->SetEnabled(m_was);
  }
  UndoEnabledScope(const UndoEnabledScope&) = delete;
  UndoEnabledScope& operator=(const UndoEnabledScope&) = delete;

 private:
  QvCommon::IRuntimeUndo* m_undo;
  bool m_was;
};

}  // namespace

void PlykitTool::SetPivotPosition(VornEngine::Vector3 position) {
  if (VornEngine::Transform* pivot = Pivot()) pivot->SetPosition(position);
  m_pivotPosition = position;
}

bool PlykitTool::PivotIsActive() const {
  return m_rte && Pivot() && m_rte->Selection()->ActiveObject() == Pivot()->SceneObject();
}

VornEngine::Quaternion PlykitTool::GetPivotRotation(IMeshEditor* editor) {
  const bool global = m_rte && m_rte->Tools()->PivotRotation() == RuntimePivotRotation::Global;
  if ((!m_uvEditingMode && global) || !editor) return VornEngine::Quaternion::identity;
  return editor->Rotation();
}

void PlykitTool::UpdateCenterMode() {
  if (HasCustomTool() || !m_rte) return;
  const bool center = m_rte->Tools()->PivotMode() == RuntimePivotMode::Center;
  for (IMeshEditor* editor : Editors()) editor->SetCenterMode(center);
  if (IMeshEditor* editor = GetEditor(); editor && Pivot()) {
    SetPivotPosition(editor->Position());
    Pivot()->SetRotation(GetPivotRotation(editor));
  }
}

void PlykitTool::UpdateGlobalMode() {
  if (HasCustomTool() || !m_rte) return;
  const bool global = !m_uvEditingMode && m_rte->Tools()->PivotRotation() == RuntimePivotRotation::Global;
  for (IMeshEditor* editor : Editors()) editor->SetGlobalMode(global);
  if (IMeshEditor* editor = GetEditor(); editor && Pivot()) Pivot()->SetRotation(GetPivotRotation(editor));
}

void PlykitTool::TryUpdatePivotTransform() {
  UpdateCenterMode();
  UpdateGlobalMode();
}

void PlykitTool::TrySelectPivot(IMeshEditor* editor, bool record) {
  if (!m_rte) return;
  UndoEnabledScope scope(m_rte->Undo(), record);
  if (editor && editor->HasSelection() && Pivot()) m_rte->Selection()->SetActiveObject(Pivot()->SceneObject());
}

void PlykitTool::RefreshPivot(IMeshEditor* editor, bool record) {
  UpdateCenterMode();
  UpdateGlobalMode();
  TrySelectPivot(editor, record);
  TryUpdatePivotVisibility();
}

void PlykitTool::TryUpdatePivotVisibility() {
  VornEngine::Transform* pivot = Pivot();
  if (!pivot) return;
  if (auto* marker = pivot->SceneObject()->GetComponent<QvCommon::ExposeToEditor>()) {
    IMeshEditor* editor = GetEditor();
    marker->CanTransform = m_mode != PlykitToolMode::Object && (!editor || editor->HasSelection());
  }
  if (!PivotIsActive()) return;
  // The handles re-read CanTransform and the locks only when the pivot is selected anew.
  UndoEnabledScope scope(m_rte->Undo(), false);
  m_objectSelectionHandlerAttached = false;
  try {
    m_rte->Selection()->SetActiveObject(nullptr);
    m_rte->Selection()->SetActiveObject(pivot->SceneObject());
  } catch (const std::exception&) {
    // A listener failing on the re-selection leaves the pivot as it is.
  }
  m_objectSelectionHandlerAttached = true;
}

void PlykitTool::UpdatePivotLockAxesState() {
  VornEngine::Transform* pivot = Pivot();
  auto* locks = pivot ? pivot->SceneObject()->GetComponent<QvCommon::LockAxes>() : nullptr;
  if (!locks) return;
  const bool uv = m_uvEditingMode;
  const bool planar = uv && !HasSelectedFaces();
  locks->PivotRotationValue = RuntimePivotRotation::Local;
  locks->RotationFree = true;
  locks->RotationX = uv;
  locks->RotationY = uv;
  locks->RotationScreen = uv;
  locks->ScaleZ = uv;
  locks->PositionZ = uv;
  locks->PivotRotation = uv;
  locks->PositionX = planar;
  locks->PositionY = planar;
  locks->RotationZ = planar;
  locks->ScaleX = planar;
  locks->ScaleY = planar;
}

}  // namespace Arbelt::DeDudaziv
