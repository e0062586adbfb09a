#include "handles/PositionHandle.h"

#include "core/IQvE.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/Toast.h"
#include "handles/FormatN2.h"
#include "handles/PositionHandleInput.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvHandles {

using VornEngine::Mathf;
using VornEngine::Vector3;

namespace {

void AddModeLocks(QvCommon::LockObject& lock, BaseHandle::Mode mode) {
  switch (mode) {
    case BaseHandle::Mode::XY2D: lock.SetPositionZ(true); break;
    case BaseHandle::Mode::XZ2D: lock.SetPositionY(true); break;
    case BaseHandle::Mode::YZ2D: lock.SetPositionX(true); break;
    case BaseHandle::Mode::XYZ3D: break;
  }
}

// Halves to the even neighbour, as a whole number of units.
float RoundToUnit(float value, float unit) { return Mathf::Round(value / unit) * unit; }

}  // namespace

// ---- BaseHandle ----

void PositionHandle::SetSharedLockObject(std::shared_ptr<QvCommon::LockObject> value) {
  AssignLockObject(std::move(value), &AddModeLocks);
}

void PositionHandle::SetCurrentMode(Mode mode) {
  if (mode == CurrentMode()) return;
  BaseHandle::SetCurrentMode(mode);
  SetSharedLockObject(AssignedLockObject());
}

Vector3 PositionHandle::Position() const { return HandleObjectPosition() + m_handleOffset; }

void PositionHandle::SetPosition(const Vector3& position) { Transform()->SetPosition(position - m_handleOffset); }

void PositionHandle::UpdateMatrices() {
  const bool invert = Appearance && Appearance->InvertZAxis();
  m_matrix = VornEngine::Matrix4x4::TRS(Position(), Rotation(), invert ? Vector3{1, 1, -1} : Vector3::one);
  m_inverse = m_matrix.Inverse();
}

RuntimeHandleAxis PositionHandle::HitTest(float& distance) {
  UpdateMatrices();
  VornEngine::Ray ray;
  if (!Appearance || !PointerRay(ray)) return BaseHandle::HitTest(distance);
  m_settings.Position = Position();
  m_settings.Rotation = Rotation();
  m_settings.LockObject = SharedLockObject();
  return Appearance->HitTestPositionHandle(*WindowCamera(), ray, m_settings, distance);
}

void PositionHandle::RefreshCommandBuffer(QvCommon::IQvECamera* camera) {
  if (!Appearance || !camera || !camera->Camera() || !camera->CommandBuffer()) return;
  m_settings.Position = Position();
  m_settings.Rotation = Rotation();
  m_settings.SelectedAxis = SelectedAxis();
  m_settings.LockObject = SharedLockObject();
  Appearance->DoPositionHandle(*camera->CommandBuffer(), *camera->Camera(), m_settings, IsSnapMode());
}

// ---- Snap mode ----

bool PositionHandle::IsSnapMode() const {
  const QvCommon::RuntimeTools* tools = Tools();
  return m_isInVertexSnappingMode || (tools && tools->IsSnapping());
}

void PositionHandle::SetIsInVertexSnappingMode(bool value) {
  m_isInVertexSnappingMode = value;
  if (value) {
    const std::shared_ptr<QvCommon::LockObject> lock = SharedLockObject();
    QvCommon::Pointer* pointer = Window() ? Window()->Pointer() : nullptr;
    if ((!lock || !lock->IsPositionLocked()) && pointer) pointer->XY(Position(), m_prevMousePosition);
  } else {
    SetSelectedAxis(RuntimeHandleAxis::None);
    const QvCommon::RuntimeTools* tools = Tools();
    if (!tools || !tools->IsSnapping()) m_handleOffset = Vector3::zero;
  }
}

void PositionHandle::OnIsSnappingChanged() {
  const QvCommon::RuntimeTools* tools = Tools();
  if (!tools || !tools->IsSnapping()) m_handleOffset = Vector3::zero;
}

// ---- Grid ----

void PositionHandle::SnapActiveTargetsToGrid() {
  if (Mathf::Approximately(SizeOfGrid(), 0)) return;
  for (const VornEngine::Ref<VornEngine::Transform>& t : ActiveTargets()) {
    if (t) t->SetPosition(t->Position() + GetGridOffset(SizeOfGrid(), t->Position()));
  }
}

// ---- Steps ----

void PositionHandle::OnEnableOverride() {
  BaseHandleInput* input = GetComponent<BaseHandleInput>();
  if (!input || input->GetHandle() != this) {
    input = SceneObject()->AddComponent<PositionHandleInput>();
    input->SetHandle(this);
  }
  m_isInVertexSnappingMode = false;
  m_handleOffset = Vector3::zero;
  if (QvCommon::RuntimeTools* tools = Tools()) {
    tools->SetIsSnapping(false);
    m_isSnappingChanged = tools->IsSnappingChanged().Subscribe([this] { OnIsSnappingChanged(); });
  }
  OnIsSnappingChanged();
}

void PositionHandle::OnDisableOverride() {
  if (QvCommon::RuntimeTools* tools = Tools()) tools->SetIsSnapping(false);
  m_isSnappingChanged.Reset();
}

void PositionHandle::UpdateOverride() {
  BaseHandle::UpdateOverride();
  UpdateCurrentMode();
  const QvCommon::RuntimeTools* tools = Tools();
  if (tools && tools->IsViewing()) SetSelectedAxis(RuntimeHandleAxis::None);
}

bool PositionHandle::OnBeginDrag() {
  if (!BaseHandle::OnBeginDrag()) return false;
  UpdateMatrices();
  m_initPosition = m_currentPosition = m_cursorPosition = Position();
  VornEngine::Ray ray;
  if (!PointerRay(ray)) return false;

  if (IsSnapMode() && SelectedAxis() != RuntimeHandleAxis::Snap) {
    const Vector3 centre = WindowCamera()->WorldToScreenPoint(Position());
    VornEngine::Vector2 pointer;
    Window()->Pointer()->XY(Position(), pointer);
    return Mathf::Abs(pointer.x - centre.x) <= 10 && Mathf::Abs(pointer.y - centre.y) <= 10;
  }

  const RuntimeHandleAxis axis = SelectedAxis();
  if (axis == RuntimeHandleAxis::XZ || axis == RuntimeHandleAxis::YZ || axis == RuntimeHandleAxis::XY) {
    const Vector3 normal = axis == RuntimeHandleAxis::XZ   ? Vector3::up
                           : axis == RuntimeHandleAxis::YZ ? Vector3::right
                                                           : Vector3::forward;
    SetDragPlane(GetDragPlane(m_matrix, normal));
    return GetPointOnDragPlane(ray, m_prevPoint);
  }
  if (axis == RuntimeHandleAxis::None) return false;
  const Vector3 direction = axis == RuntimeHandleAxis::X   ? Vector3::right
                            : axis == RuntimeHandleAxis::Y ? Vector3::up
                            : axis == RuntimeHandleAxis::Z ? Vector3::forward
                                                           : Vector3::zero;
  SetDragPlane(GetDragPlane(direction));
  if (!GetPointOnDragPlane(ray, m_prevPoint)) {
    SetSelectedAxis(RuntimeHandleAxis::None);
    return false;
  }
  return true;
}

void PositionHandle::OnDrag() {
  if (IsSnapMode()) return;
  const float unit = EffectiveGridUnitSize;
  VornEngine::Ray ray;
  Vector3 point;
  // A frame whose ray misses the plane leaves the handle, and the point dragged from, where they are.
  if (!PointerRay(ray) || !GetPointOnDragPlane(ray, point)) {
    Report(unit);
    return;
  }
  Vector3 delta = m_inverse.MultiplyVector(point - m_prevPoint);
  const float length = delta.Magnitude();
  const RuntimeHandleAxis axis = SelectedAxis();
  const auto keeps = [axis](RuntimeHandleAxis part) {
    switch (axis) {
      case RuntimeHandleAxis::X:
      case RuntimeHandleAxis::Y:
      case RuntimeHandleAxis::Z:
      case RuntimeHandleAxis::XY:
      case RuntimeHandleAxis::XZ:
      case RuntimeHandleAxis::YZ: return HasFlag(axis, part);
      default: return true;
    }
  };
  const std::shared_ptr<QvCommon::LockObject> lock = SharedLockObject();
  if (!keeps(RuntimeHandleAxis::X) || (lock && lock->PositionX())) delta.x = 0;
  if (!keeps(RuntimeHandleAxis::Y) || (lock && lock->PositionY())) delta.y = 0;
  if (!keeps(RuntimeHandleAxis::Z) || (lock && lock->PositionZ())) delta.z = 0;
  // The masked direction with the whole movement's length: dragging across an axis still moves along it.
  const Vector3 offset = m_matrix.MultiplyVector(delta).Normalized() * length;

  const Vector3 previousPosition = Position();
  const Vector3 previousCurrent = m_currentPosition;
  if (unit == 0) {
    SetPosition(Position() + offset);
    m_currentPosition = m_cursorPosition = Position();
  } else {
    m_cursorPosition += offset;
    const auto step = [unit](float e) {
      if (Mathf::Abs(e * 1.5f) < unit) return 0.0f;
      return e >= 0 ? unit : -unit;
    };
    const Vector3 e = m_cursorPosition - m_currentPosition;
    m_currentPosition += Vector3{step(e.x), step(e.y), step(e.z)};
    SetPosition(m_currentPosition);
    if (SnapToGrid() && SizeOfGrid() != 0) {
      m_currentPosition += GetGridOffset(SizeOfGrid(), Position());
      SetPosition(m_currentPosition);
    }
  }

  const VornEngine::Camera* camera = WindowCamera();
  if ((Position() - camera->Transform()->Position()).Magnitude() > 0.95f * camera->FarClipPlane()) {
    SetPosition(previousPosition);
    m_currentPosition = previousCurrent;
  } else {
    m_prevPoint = point;
  }
  Report(unit);
}

void PositionHandle::Report(float unit) {
  Vector3 t = Position() - m_initPosition;
  if (unit > 0.01f) t = {RoundToUnit(t.x, unit), RoundToUnit(t.y, unit), RoundToUnit(t.z, unit)};
  // A drag back to the start leaves only rounding noise: nothing to report.
  if (t == Vector3::zero) return;
  std::string text = "Move";
  if (t.x != 0) text += " X: " + FormatN2(t.x);
  if (t.y != 0) text += " Y: " + FormatN2(t.y);
  if (t.z != 0) text += " Z: " + FormatN2(t.z);
  QvCommon::Toast::ShowToast(text);
  HasMoved = true;
}

void PositionHandle::OnDrop() {
  BaseHandle::OnDrop();
  if (SnapToGrid()) SnapActiveTargetsToGrid();
}

}  // namespace Arbelt::QvHandles
