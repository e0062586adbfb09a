#include "scene_view/BaseGizmo.h"

#include <cmath>
#include <limits>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeUndoInput.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Find.h"
#include "platform/engine/Ray.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "scene_view/BaseGizmoInput.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/IQvEGraphics.h"
#include "scene_view/base/IQvEGraphicsLayer.h"
#include "scene_view/base/QvECamera.h"

namespace Arbelt::QvCommon {

using VornEngine::Matrix4x4;
using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// Shorter vectors have no direction worth trusting.
Vector3 UnitOrZero(const Vector3& v) {
  const float length = v.Magnitude();
  return length > 0.00001f ? v / length : Vector3::zero;
}

bool RotationChanged(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) <= 0.999999f; }

}  // namespace

// ---- Cameras ----

VornEngine::Camera* BaseGizmo::SceneCamera() const {
  if (RuntimeWindow* window = Window()) return window->Camera();
  return VornEngine::Camera::Main();
}

// ---- Handles ----

Matrix4x4 BaseGizmo::HandlesTransform() const { return Matrix4x4::identity; }

Matrix4x4 BaseGizmo::HandlesTransformInverse() const {
  if (!Target) return Matrix4x4::identity;
  return Matrix4x4::TRS(Target->Position(), Target->Rotation(), Target->LossyScale()).Inverse();
}

VornEngine::CameraEvent BaseGizmo::CameraEvent() const { return VornEngine::CameraEvent::AfterImageEffectsOpaque; }

// ---- Creation and destruction ----

void BaseGizmo::AwakeOverride() {
  m_handlesPositions = GizmoUtility::GetHandlesPositions();
  m_handlesNormals = GizmoUtility::GetHandlesNormals();
}

void BaseGizmo::OnFirstFrame() {
  QvEComponent::OnFirstFrame();

  BaseGizmoInput* input = GetComponent<BaseGizmoInput>();
  if (!input || (input->Gizmo() && input->Gizmo() != this)) input = SceneObject()->AddComponent<BaseGizmoInput>();
  input->SetGizmo(this);

  if (!Target) Target = Transform();
  if (EnableUndo && !RuntimeUndoInput::IsInitialized()) {
    VornEngine::SceneObject::Create("RuntimeUndo")->AddComponent<RuntimeUndoInput>();
  }

  FindCamera();
  if (!m_qveCamera) {
    StartOverride();
    return;
  }
  RecordTransform();
  RecordCamera();
  SubscribeToCamera();
  RefreshCommandBuffer();
  StartOverride();
}

void BaseGizmo::OnDestroyOverride() {
  // Only this gizmo's own input goes: another gizmo on the object (one per scene window) keeps working.
  for (BaseGizmoInput* input : SceneObject()->GetComponents<BaseGizmoInput>()) {
    if (input->Gizmo() == this) VornEngine::Object::Destroy(input);
  }
  RuntimeTools* tools = Editor() ? Editor()->Tools() : nullptr;
  if (tools && tools->ActiveTool() == this) tools->SetActiveTool(nullptr);
  UnsubscribeFromCamera();
  RefreshCommandBuffer();
}

void BaseGizmo::FindCamera() {
  RuntimeWindow* window = Window();
  if (!ForceCreateCamera() && window) {
    if (auto* layer = window->IOCContainer().Resolve<IQvEGraphicsLayer>()) {
      m_qveCamera = InterfaceRef<IQvECamera>(layer->Camera());
    }
  }
  if (m_qveCamera) return;
  VornEngine::Camera* camera = SceneCamera();
  if (!camera) return;
  if (auto* graphics = IOC::Resolve<IQvEGraphics>()) {
    m_qveCamera = InterfaceRef<IQvECamera>(graphics->GetOrCreateCamera(camera, CameraEvent()));
  }
  if (m_qveCamera) return;
  auto* own = camera->SceneObject()->AddComponent<QvCommon::QvECamera>();
  own->SetEvent(CameraEvent());
  m_qveCamera = InterfaceRef<IQvECamera>(own);
}

// ---- Enabling ----

void BaseGizmo::OnEnable() {
  if (m_qveCamera) {
    SubscribeToCamera();
    RefreshCommandBuffer();
  }
  EnabledOverride();
  SubscribeToUndo();
}

void BaseGizmo::OnDisable() {
  if (m_qveCamera) {
    UnsubscribeFromCamera();
    RefreshCommandBuffer();
  }
  DisabledOverride();
  UnsubscribeFromUndo();
}

void BaseGizmo::SubscribeToCamera() {
  m_commandBufferRefresh =
      m_qveCamera->CommandBufferRefresh().Subscribe([this](IQvECamera* camera) { OnCommandBufferRefresh(camera); });
}

void BaseGizmo::UnsubscribeFromCamera() { m_commandBufferRefresh.Reset(); }

void BaseGizmo::SubscribeToUndo() {
  IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  if (!undo) return;
  m_undoStateChanged = undo->StateChanged().Subscribe([this] { RefreshCommandBuffer(); });
  m_undoCompleted = undo->UndoCompleted().Subscribe([this] { RefreshCommandBuffer(); });
  m_redoCompleted = undo->RedoCompleted().Subscribe([this] { RefreshCommandBuffer(); });
}

void BaseGizmo::UnsubscribeFromUndo() {
  m_undoStateChanged.Reset();
  m_undoCompleted.Reset();
  m_redoCompleted.Reset();
}

void BaseGizmo::RefreshCommandBuffer() {
  if (IQvECamera* camera = m_qveCamera.Get()) camera->RefreshCommandBuffer();
}

// ---- Picking and the drag plane ----

int BaseGizmo::Hit(const Vector2& pointer, const std::vector<Vector3>& positions,
                   const std::vector<Vector3>& normals) {
  VornEngine::Camera* camera = SceneCamera();
  if (positions.empty() || !camera) return -1;
  const Matrix4x4 handles = HandlesTransform();
  const Vector3 cameraPosition = camera->Transform()->Position();
  const float margin = SelectionMargin * GizmoUtility::HandleScale();
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    const Vector3 normal = UnitOrZero(handles.MultiplyVector(normals[i]));
    const Vector3 position = handles.MultiplyPoint(positions[i]);
    // A handle seen exactly along its normal has no direction to drag in.
    if (std::fabs(Vector3::Dot(UnitOrZero(cameraPosition - position), normal)) > 0.999f) continue;
    if (!HitOverride(i, positions[i], normal)) continue;
    const Vector3 screen = camera->WorldToScreenPoint(position);
    const float d = (Vector2{screen.x, screen.y} - pointer).Magnitude();
    if (d < bestDistance && d <= margin) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

VornEngine::Plane BaseGizmo::GetDragPlane() const {
  VornEngine::Camera* camera = SceneCamera();
  const Vector3 handle = HandlesTransform().MultiplyPoint(HandlesPositions()[m_dragIndex]);
  const Vector3 towardsCamera = camera ? camera->Transform()->Position() - handle : Vector3::zero;
  return {UnitOrZero(towardsCamera), m_handlesTransform.MultiplyPoint(Vector3::zero)};
}

bool BaseGizmo::GetPointOnDragPlane(const Vector2& screenPoint, Vector3& point) const {
  return GetPointOnDragPlane(m_dragPlane, screenPoint, point);
}

bool BaseGizmo::GetPointOnDragPlane(const VornEngine::Plane& plane, const Vector2& screenPoint, Vector3& point) const {
  point = Vector3::zero;
  VornEngine::Camera* camera = SceneCamera();
  if (!camera) return false;
  const VornEngine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return false;
  point = ray.GetPoint(enter);
  return true;
}

// ---- Dragging ----

bool BaseGizmo::CanBeginDrag() const {
  RuntimeTools* tools = Editor() ? Editor()->Tools() : nullptr;
  if (!IsWindowActive() || !SceneCamera() || !tools || tools->IsViewing() || tools->ActiveTool() || !Target) {
    return false;
  }
  RuntimeWindow* window = Window();
  return !window->Camera() || (window->IsPointerOver() && window->WindowType() == RuntimeWindowType::Scene);
}

void BaseGizmo::BeginDrag() {
  if (!CanBeginDrag()) return;
  const Vector2 pointer = PointerScreenPoint();
  m_dragIndex = Hit(pointer, HandlesPositions(), HandlesNormals());
  if (m_dragIndex < 0 || !OnBeginDrag(m_dragIndex)) return;

  m_handlesTransform = HandlesTransform();
  m_handlesInverseTransform = HandlesTransformInverse();
  m_dragPlane = GetDragPlane();
  m_isDragging = GetPointOnDragPlane(pointer, m_prevPoint);
  m_normal = UnitOrZero(HandlesNormals()[m_dragIndex]);
  if (m_isDragging) Editor()->Tools()->SetActiveTool(this);
  if (EnableUndo) {
    BeginRecord();
    BeginRecordOverride();
  }
}

void BaseGizmo::DragStep() {
  Vector3 point;
  if (!GetPointOnDragPlane(PointerScreenPoint(), point)) return;
  Vector3 offset = m_handlesInverseTransform.MultiplyVector(point - m_prevPoint);
  const float normalSquared = m_normal.SqrMagnitude();
  offset = normalSquared < std::numeric_limits<float>::denorm_min()
               ? Vector3::zero
               : m_normal * (Vector3::Dot(offset, m_normal) / normalSquared);
  if (IsUnitSnapping()) {
    for (int axis = 0; axis < 3; ++axis) {
      const float c = offset[axis];
      offset[axis] = std::fabs(c * 1.5f) >= GridSize ? std::copysign(GridSize, c) : 0.0f;
    }
    // Below two thirds of a step the pointer's movement keeps accumulating from the same point.
    if (offset.SqrMagnitude() < 1e-10f) return;
  }
  if (OnDrag(m_dragIndex, offset)) {
    m_prevPoint = point;
    RefreshCommandBuffer();
  }
}

void BaseGizmo::EndDrag() {
  if (!m_isDragging) return;
  OnDrop();
  IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  // The drag's records and those of the override make one step; without undo nothing was noted, so no group opens.
  const bool openGroup = EnableUndo && undo && !undo->IsRecording();
  if (openGroup) undo->BeginRecord();
  EndRecord();
  EndRecordOverride();
  if (openGroup) undo->EndRecord();

  m_isDragging = false;
  RuntimeTools* tools = Editor() ? Editor()->Tools() : nullptr;
  if (tools && tools->ActiveTool() == this) tools->SetActiveTool(nullptr);
  RefreshCommandBuffer();
}

bool BaseGizmo::IsUnitSnapping() const {
  IQvE* editor = Editor();
  if (!editor) return false;
  IInput* input = editor->Input();
  return (input && input->GetKey(UnitSnapKey)) || (editor->Tools() && editor->Tools()->UnitSnapping());
}

Vector2 BaseGizmo::PointerScreenPoint() const {
  RuntimeWindow* window = Window();
  if (window && window->Pointer()) return window->Pointer()->ScreenPoint();
  const Vector3 xy = Editor() && Editor()->Input() ? Editor()->Input()->GetPointerXY(0) : Vector3::zero;
  return {xy.x, xy.y};
}

// ---- Frames ----

void BaseGizmo::OnUpdate() {
  if (m_isDragging) {
    DragStep();
  } else if (m_qveCamera) {
    const VornEngine::Transform* own = Transform();
    if (own->Position() != m_prevPosition || RotationChanged(own->Rotation(), m_prevRotation) ||
        own->LocalScale() != m_prevScale) {
      RecordTransform();
      RefreshCommandBuffer();
    }
  }
  UpdateOverride();
}

void BaseGizmo::OnLateUpdate() {
  VornEngine::Camera* camera = SceneCamera();
  if (!camera) {
    VornEngine::Object::Destroy(this);
    return;
  }
  if (m_isDragging || !m_qveCamera || !m_refreshOnCameraChanged) return;
  const VornEngine::Transform* view = camera->Transform();
  if (view->Position() != m_prevCamPosition || RotationChanged(view->Rotation(), m_prevCamRotation) ||
      camera->Orthographic() != m_prevOrthographic) {
    RecordCamera();
    RefreshCommandBuffer();
  }
}

void BaseGizmo::RecordTransform() {
  const VornEngine::Transform* own = Transform();
  m_prevPosition = own->Position();
  m_prevRotation = own->Rotation();
  m_prevScale = own->LocalScale();
}

void BaseGizmo::RecordCamera() {
  VornEngine::Camera* camera = SceneCamera();
  if (!camera) return;
  m_prevCamPosition = camera->Transform()->Position();
  m_prevCamRotation = camera->Transform()->Rotation();
  m_prevOrthographic = camera->Orthographic();
}

// ---- Subclass hooks ----

bool BaseGizmo::OnBeginDrag(int) { return true; }

bool BaseGizmo::OnDrag(int, const Vector3&) { return true; }

void BaseGizmo::OnDrop() {
  for (BaseGizmo* gizmo : VornEngine::FindAll<BaseGizmo>()) gizmo->RefreshCommandBuffer();
}

void BaseGizmo::OnCommandBufferRefresh(IQvECamera*) {
  m_handleProperties.SetColor("_Color", HandlesColor);
  m_lineProperties.SetColor("_Color", LineColor);
  m_selectionProperties.SetColor("_Color", SelectionColor);
}

bool BaseGizmo::HitOverride(int, const Vector3&, const Vector3&) { return true; }

// ---- Helpers for subclasses ----

Vector3 BaseGizmo::TargetScale() const { return Target ? Target->LossyScale() : Vector3::one; }

void BaseGizmo::BeginRecordValue(VornEngine::Object* target, const ::Reflection::MemberInfo* member) {
  IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  if (undo && target && member) undo->BeginRecordValue(::Reflection::Value(target), member);
}

void BaseGizmo::EndRecordValue(VornEngine::Object* target, const ::Reflection::MemberInfo* member) {
  IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  if (undo && target && member) undo->EndRecordValue(::Reflection::Value(target), member);
}

void BaseGizmo::BeginRecordValues(VornEngine::Object* target, std::type_index type,
                                  std::span<const std::string_view> members) {
  for (std::string_view name : members) BeginRecordValue(target, FindMember(type, name));
}

void BaseGizmo::EndRecordValues(VornEngine::Object* target, std::type_index type,
                                std::span<const std::string_view> members) {
  for (std::string_view name : members) EndRecordValue(target, FindMember(type, name));
}

const ::Reflection::MemberInfo* BaseGizmo::FindMember(std::type_index type, std::string_view name) {
  const ::Reflection::TypeInfo* info = ::Reflection::Registry::Find(type);
  if (!info) return nullptr;
  if (const auto* property = info->GetProperty(name, ::Reflection::MemberFilter::All)) return property;
  return info->GetField(name, ::Reflection::MemberFilter::All);
}

}  // namespace Arbelt::QvCommon
