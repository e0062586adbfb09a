// The pivot: its placement and orientation from the current editor, its selection and its axis locks.

#include <exception>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/LockAxes.h"
#include "core/RuntimeTools.h"
#include "core/TapwellCamera.h"
#include "core/Toast.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/UndoEnabledScope.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "scene_view/OutlineEffect.h"

namespace Arbelt::DeDudaziv {

using QvCommon::RuntimePivotMode;
using QvCommon::RuntimeTool;
using QvCommon::RuntimePivotRotation;

void PlykitTool::SetPivotPosition(VornEngine::Vector3 position) {
  // The position is remembered even when there is no pivot transform to move.
  if (VornEngine::Transform* pivot = Pivot()) pivot->SetPosition(position);
  m_pivotPosition = position;
}

bool PlykitTool::PivotIsActive() const {
  // The pivot is active when its own scene object is the runtime's active object. A true result
  // also proves that m_rte and the pivot exist, which TryUpdatePivotVisibility relies on.
  return m_rte && Pivot() && m_rte->Selection()->ActiveObject() == Pivot()->SceneObject();
}

VornEngine::Quaternion PlykitTool::GetPivotRotation(IMeshEditor* editor) {
  const bool global = m_rte && m_rte->Tools()->PivotRotation() == RuntimePivotRotation::Global;
  // Identity stands for the global axes. UV editing ignores the global setting and takes the
  // editor's rotation, as long as there is an editor.
  if ((!m_uvEditingMode && global) || !editor) return VornEngine::Quaternion::identity;
  return editor->Rotation();
}

void PlykitTool::UpdateCenterMode() { PlaceAtCenter(true); }

void PlykitTool::PlaceAtCenter(bool turn) {
  // A custom tool controls the pivot itself, so it is left alone here and in UpdateGlobalMode.
  if (HasCustomTool() || !m_rte) return;
  const bool center = m_rte->Tools()->PivotMode() == RuntimePivotMode::Center;
  // Every editor is told the mode, so a later switch finds it already set, but only the current
  // one places the pivot. The mode is passed on before Position() is read below.
  for (IMeshEditor* editor : Editors()) editor->SetCenterMode(center);
  if (IMeshEditor* editor = GetEditor(); editor && Pivot()) {
    SetPivotPosition(editor->Position());
    // Callers that rotate the pivot themselves afterwards pass false, which spares a second
    // rotation query.
    if (turn) Pivot()->SetRotation(GetPivotRotation(editor));
  }
}

void PlykitTool::UpdateGlobalMode() {
  if (HasCustomTool() || !m_rte) return;
  // UV editing forces the local orientation, matching the rule in GetPivotRotation, so the editors
  // and the pivot agree.
  const bool global = !m_uvEditingMode && m_rte->Tools()->PivotRotation() == RuntimePivotRotation::Global;
  for (IMeshEditor* editor : Editors()) editor->SetGlobalMode(global);
  if (IMeshEditor* editor = GetEditor(); editor && Pivot()) Pivot()->SetRotation(GetPivotRotation(editor));
}

void PlykitTool::TryUpdatePivotTransform() {
  // UpdateGlobalMode turns the pivot last: an editor's rotation over a large selection is computed once.
  PlaceAtCenter(false);
  UpdateGlobalMode();
}

void PlykitTool::TrySelectPivot(IMeshEditor* editor, bool record) {
  if (!m_rte) return;
  UndoEnabledScope scope(m_rte->Undo(), record);
  // Without selected elements the active object is left unchanged, so the pivot is not offered for
  // an empty selection.
  if (editor && editor->HasSelection() && Pivot()) m_rte->Selection()->SetActiveObject(Pivot()->SceneObject());
}

void PlykitTool::RefreshPivot(IMeshEditor* editor, bool record) {
  // The order counts: the pivot is placed first, then made active, and the last step re-selects it
  // only if it is active by then.
  TryUpdatePivotTransform();
  TrySelectPivot(editor, record);
  TryUpdatePivotVisibility();
}

void PlykitTool::TryUpdatePivotVisibility() {
  VornEngine::Transform* pivot = Pivot();
  if (!pivot) return;
  if (auto* marker = pivot->SceneObject()->GetComponent<QvCommon::ExposeToEditor>()) {
    IMeshEditor* editor = GetEditor();
    // In Object mode the pivot cannot be transformed. In other modes it can when the editor has a
    // selection, or when there is no editor.
    marker->CanTransform = m_mode != PlykitToolMode::Object && (!editor || editor->HasSelection());
  }
  if (!PivotIsActive()) return;
  // The handles re-read CanTransform and the locks only when the pivot is selected anew.
  UndoEnabledScope scope(m_rte->Undo(), false);
  // The flag is off while the selection passes through null and back, marking this as an internal
  // re-selection and not a change by the user. It is set again below, also after a listener has
  // thrown, because the catch swallows the exception.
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
  // UV editing happens in a plane, and even the in-plane axes are locked until faces are selected.
  // Outside UV mode RotationFree alone is locked. In UV mode with faces selected, movement and
  // scaling on X and Y and rotation about Z remain free.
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

// ---- The editor's tool and pivot settings ----

const ::Reflection::MemberInfo* PlykitTool::RegisteredProperty(std::type_index type, std::string_view name) {
  // The result is null when the type is not registered or has no property of that name.
  const ::Reflection::TypeInfo* info = ::Reflection::Registry::Find(type);
  return info ? info->GetProperty(name, ::Reflection::MemberFilter::All) : nullptr;
}

::Reflection::Value PlykitTool::ToolsValue() const {
  // The runtime owns its tools for as long as its undo history exists: the record holds them without owning.
  return ::Reflection::Value(std::shared_ptr<QvCommon::RuntimeTools>(std::shared_ptr<void>(), m_rte->Tools()));
}

void PlykitTool::OnEditorToolChanged() {
  const RuntimeTool tool = m_rte->Tools()->Current();
  // Object mode is noted as the last mode before the tool is looked at, so picking Move, Rotate or
  // Scale there does not switch the mode.
  if (m_mode == PlykitToolMode::Object) lastMode = PlykitToolMode::Object;
  if (tool == RuntimeTool::Move || tool == RuntimeTool::Rotate || tool == RuntimeTool::Scale) {
    if (m_mode != lastMode) SetMode(lastMode);
  } else if (m_mode != PlykitToolMode::Custom) {
    // The mode must be saved before SetMode replaces it. Leaving Face mode for a non-transform
    // tool stores Face and enters Custom, and choosing Move later returns to Face. With the tool
    // None, the mode is saved but kept.
    lastMode = m_mode;
    if (tool != RuntimeTool::None) SetMode(PlykitToolMode::Custom);
  }
  // The effect is looked up on first use and again if the reference has become empty, for example
  // after the camera was replaced.
  if (!outlineEffect) {
    if (VornEngine::Camera* camera = QvCommon::TapwellCamera::main.Get())
      outlineEffect = VornEngine::Ref<QvCommon::OutlineEffect>(camera->SceneObject()->GetComponent<QvCommon::OutlineEffect>());
  }
  if (QvCommon::OutlineEffect* outlines = outlineEffect.Get()) outlines->ShowOutlines(m_mode != PlykitToolMode::Custom);
}

void PlykitTool::ToastPivot() {
  const RuntimePivotMode mode = m_rte->Tools()->PivotMode();
  QvCommon::Toast::ShowToast(mode == RuntimePivotMode::Pivot ? "Last Active Element Pivot"
                             : mode == RuntimePivotMode::Center ? "Center Pivot"
                                                                 : "Custom Pivot");
}

void PlykitTool::ToastPivotRotation() {
  const RuntimePivotRotation rotation = m_rte->Tools()->PivotRotation();
  QvCommon::Toast::ShowToast(rotation == RuntimePivotRotation::Local    ? "Local Orientation"
                             : rotation == RuntimePivotRotation::Global ? "Global Orientation"
                                                                        : "LocalObject Orientation");
}

void PlykitTool::OnPivotModeChanging() {
  // This is the first half of a pair: the old value is captured before the change, and
  // OnPivotModeChanged closes the record after it. Both must name the same object and property.
  m_rte->Undo()->BeginRecordValue(ToolsValue(), RegisteredProperty(typeid(QvCommon::RuntimeTools), "PivotMode"));
}

void PlykitTool::OnPivotModeChanged() {
  // The two callbacks show the toast on undo and redo, reading the mode at that moment, so the
  // text fits the restored value.
  m_rte->Undo()->EndRecordValue(ToolsValue(), RegisteredProperty(typeid(QvCommon::RuntimeTools), "PivotMode"),
                                [this] { ToastPivot(); }, [this] { ToastPivot(); });
  UpdateCenterMode();
  ToastPivot();
  ReselectTool(false);
}

void PlykitTool::OnPivotRotationChanging() {
  // The same pairing holds for the orientation, with OnPivotRotationChanged as the closing half.
  m_rte->Undo()->BeginRecordValue(ToolsValue(), RegisteredProperty(typeid(QvCommon::RuntimeTools), "PivotRotation"));
}

void PlykitTool::OnPivotRotationChanged() {
  m_rte->Undo()->EndRecordValue(ToolsValue(), RegisteredProperty(typeid(QvCommon::RuntimeTools), "PivotRotation"),
                                [this] { ToastPivotRotation(); }, [this] { ToastPivotRotation(); });
  // The record is closed before the pivot is placed and turned, so the recorded value is the
  // setting and not the pivot's transform.
  TryUpdatePivotTransform();
  ToastPivotRotation();
  ReselectTool(false);
}

}  // namespace Arbelt::DeDudaziv
