/*
 * Turns the selected targets by dragging a ring, the screen circle or the free area, and keeps
 * their Euler angles continuous meanwhile. OnBeginDrag records the pointer, the ring axis and the
 * starting angles; OnDrag gathers pointer movement into one turn, reports it, applies it to the
 * active targets and updates the angles; OnDrop settles them and takes a new starting rotation.
 * That starting rotation ties drawing, hit testing and dragging together: with global pivot
 * rotation the rings stand at the target's rotation times its inverse, otherwise it counts as
 * identity and the rings follow the target.
 */
#include "handles/RotationHandle.h"

#include <string>

#include "core/IQvE.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/Toast.h"
#include "handles/FormatN2.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvHandles {

using VornEngine::Mathf;
using VornEngine::Matrix4x4;
using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// A 2D mode leaves one ring, the one about the normal of its plane: XY2D locks X and Y and passes
// false for Z. Free and screen turns would tilt the targets out of the plane, so both are locked
// as well. XYZ3D adds nothing.
void AddRotationModeLocks(QvCommon::LockObject& lock, BaseHandle::Mode mode) {
  if (mode == BaseHandle::Mode::XYZ3D) return;
  lock.SetRotationFree(true);
  lock.SetRotationScreen(true);
  lock.SetRotationX(mode != BaseHandle::Mode::YZ2D);
  lock.SetRotationY(mode != BaseHandle::Mode::XZ2D);
  lock.SetRotationZ(mode != BaseHandle::Mode::XY2D);
}

Vector3 UnitAxis(RuntimeHandleAxis axis) {
  switch (axis) {
    case RuntimeHandleAxis::X: return Vector3::right;
    case RuntimeHandleAxis::Y: return Vector3::up;
    case RuntimeHandleAxis::Z: return Vector3::forward;
    default: return Vector3::zero;
  }
}

bool IsRing(RuntimeHandleAxis axis) {
  return axis == RuntimeHandleAxis::X || axis == RuntimeHandleAxis::Y || axis == RuntimeHandleAxis::Z;
}

// A null lock object locks nothing. Screen and Free give false here too, since they have their own
// flags, which OnDrag checks separately.
bool RingLocked(const QvCommon::LockObject* lock, RuntimeHandleAxis axis) {
  if (lock == nullptr) return false;
  return (axis == RuntimeHandleAxis::X && lock->RotationX()) || (axis == RuntimeHandleAxis::Y && lock->RotationY()) ||
         (axis == RuntimeHandleAxis::Z && lock->RotationZ());
}

// Anything but X and Y yields z, so callers check IsRing first.
float AxisComponent(const Vector3& v, RuntimeHandleAxis axis) {
  return axis == RuntimeHandleAxis::X ? v.x : axis == RuntimeHandleAxis::Y ? v.y : v.z;
}

// Degrees per component of a sum of turn vector parts, whole turns removed, on the unit when one is in force.
float ReportedAngle(float c, float unit) {
  // A quaternion part is the sine of half the angle, close to half the angle in radians for small
  // turns, hence 360 and not 180. A 15 degree turn gives 0.1305 and so about 14.96.
  float degrees = c / Mathf::PI * 360.0f;
  while (degrees > 360) degrees -= 360;
  while (degrees < -360) degrees += 360;
  // Rounding takes out the error of that approximation: with a unit of 15, 14.96 is reported as
  // 15.
  if (unit > 0) degrees = Mathf::Round(degrees / unit) * unit;
  return degrees;
}

bool IsGlobal(const BaseHandle& handle) { return handle.PivotRotation() == QvCommon::RuntimePivotRotation::Global; }

}  // namespace

// ---- BaseHandle ----

void RotationHandle::SetSharedLockObject(std::shared_ptr<QvCommon::LockObject> value) {
  AssignLockObject(std::move(value), &AddRotationModeLocks);
}

// The handle's own lock object goes through the setter again after the base has taken the new
// mode, because the mode's locks are added on assignment.
void RotationHandle::SetCurrentMode(Mode mode) {
  if (mode == CurrentMode()) return;
  BaseHandle::SetCurrentMode(mode);
  SetSharedLockObject(OwnLockObject());
}

// The four arrays run parallel to ActiveRealTargets(). A null target, or one without
// ExposeToEditor, keeps a null entry so that the indices still match; the loops over them skip it.
void RotationHandle::SetTargets(const TransformArray& targets) {
  BaseHandle::SetTargets(targets);
  m_exposedTargets.clear();
  for (const VornEngine::Ref<VornEngine::Transform>& t : ActiveRealTargets()) {
    m_exposedTargets.emplace_back(t ? t->SceneObject()->GetComponent<QvCommon::ExposeToEditor>() : nullptr);
  }
  m_startingEuler.assign(m_exposedTargets.size(), Vector3::zero);
  m_accumulatedEuler.assign(m_exposedTargets.size(), Vector3::zero);
  m_localRotationsBuffer.assign(m_exposedTargets.size(), Quaternion::identity);
}

void RotationHandle::FillSettings() {
  const VornEngine::Transform* target = Target();
  // With global pivot rotation the product is identity until a drag turns the target, so the rings
  // lie on the world axes. A target that started at 30 degrees about Y and now stands at 40 shows
  // rings turned by 10.
  FillDrawingSettings(m_settings, target->Position(), target->Rotation() * StartingRotationInv());
}

// The model is asked first, then the drawn appearance, then the base. The settings are refilled
// before the appearance is tested so that the rings are hit where the target stands now.
RuntimeHandleAxis RotationHandle::HitTest(float& distance) {
  VornEngine::Ray ray;
  if (Model && PointerRay(ray)) return Model->HitTest(ray, distance);
  if (!Target() || !Appearance || !PointerRay(ray)) return BaseHandle::HitTest(distance);
  FillSettings();
  return Appearance->HitTestRotationHandle(*WindowCamera(), ray, m_settings, distance);
}

void RotationHandle::SyncModelTransform() {
  BaseHandle::SyncModelTransform();
  if (Model && Target()) Model->Transform()->SetRotation(Target()->Rotation() * StartingRotationInv());
}

void RotationHandle::RefreshCommandBuffer(QvCommon::IQvECamera* camera) {
  if (!Appearance || !camera || !camera->Camera() || !camera->CommandBuffer()) return;
  FillSettings();
  Appearance->DoRotationHandle(*camera->CommandBuffer(), *camera->Camera(), m_settings, Editor() && Editor()->IsVR());
}

// ---- Orientation ----

Quaternion RotationHandle::StartingRotation() const {
  return IsGlobal(*this) ? m_startingRotation : Quaternion::identity;
}

// Identity outside global pivot rotation lets the same products serve both settings without a
// branch at each use.
Quaternion RotationHandle::StartingRotationInv() const {
  return IsGlobal(*this) ? m_startinRotationInv : Quaternion::identity;
}

Quaternion RotationHandle::TargetRotation() const {
  if (IsGlobal(*this)) return Target() ? Target()->Rotation() : Quaternion::identity;
  const TransformArray& real = ActiveRealTargets();
  return !real.empty() && real.front() ? real.front()->Rotation() : Quaternion::identity;
}

void RotationHandle::UpdateMatricesAndRotations(bool force) {
  const VornEngine::Transform* target = Target();
  if (!target) return;
  if (HightlightOnHover) {
    m_targetInverseMatrix =
        Matrix4x4::TRS(target->Position(), TargetRotation() * StartingRotationInv(), Vector3::one).Inverse();
  }
  // The dot product is the cosine of half the angle between the two, so changes below about 0.16
  // degrees are ignored. The stored rotation stays as it was then, so slow drift adds up until it
  // passes the limit.
  if (!force && Quaternion::Dot(m_targetRotation, TargetRotation()) > 0.999999f) return;
  m_startingRotation = TargetRotation();
  m_startinRotationInv = Quaternion::Inverse(m_startingRotation);
  m_targetRotation = TargetRotation();
}

void RotationHandle::OnPivotRotationChanged() {
  UpdateMatricesAndRotations(true);
  BaseHandle::OnPivotRotationChanged();
}

// ---- Steps ----

void RotationHandle::OnStartOverride() { OnPivotRotationChanged(); }

void RotationHandle::OnEnableOverride() { OnPivotRotationChanged(); }

// The starting rotation must hold still during a drag: refreshing it would put global rings back
// on the world axes in the middle of a turn.
void RotationHandle::UpdateOverride() {
  BaseHandle::UpdateOverride();
  const QvCommon::RuntimeTools* tools = Tools();
  if (tools && tools->IsViewing()) {
    SetSelectedAxis(RuntimeHandleAxis::None);
  } else if (IsWindowActive() && IsPointerOverWindow() && !IsDragging()) {
    UpdateMatricesAndRotations(false);
  }
}

bool RotationHandle::OnBeginDrag() {
  const VornEngine::Transform* target = Target();
  if (!target) return false;
  totalRotation = Vector3::zero;
  m_targetRotation = target->Rotation();
  m_targetInverseMatrix =
      Matrix4x4::TRS(target->Position(), target->Rotation() * StartingRotationInv(), Vector3::one).Inverse();
  if (!BaseHandle::OnBeginDrag()) return false;

  m_deltaX = m_deltaY = 0;
  QvCommon::Pointer* pointer = Window()->Pointer();
  const VornEngine::Camera* camera = WindowCamera();
  if (!pointer || !camera || !pointer->XY(target->Position(), m_prevPointer)) {
    SetSelectedAxis(RuntimeHandleAxis::None);
    return false;
  }
  const RuntimeHandleAxis axis = SelectedAxis();
  const Quaternion ringsRotation = target->Rotation() * StartingRotationInv();
  // The dot product is a cosine, so a ring whose axis lies within about 37 degrees of the view
  // direction is dragged like the screen circle. Pointer movement has no depth part, so it would
  // give such an axis little or no turn.
  m_forceScreenRotationMode =
      IsRing(axis) &&
      Mathf::Abs(Vector3::Dot(camera->Transform()->Forward(), ringsRotation * UnitAxis(axis))) > 0.8f;

  if (axis == RuntimeHandleAxis::Screen || m_forceScreenRotationMode) {
    const Vector3 centre = camera->WorldToScreenPoint(target->Position());
    // The grab point's angle about the centre on screen: later movement is measured along the ring's tangent.
    const float angle = Mathf::Atan2(m_prevPointer.y - centre.y, m_prevPointer.x - centre.x) * Mathf::Rad2Deg;
    m_targetInverse = Quaternion::Inverse(Quaternion::AngleAxis(angle, Vector3::forward));
    // Unlike the matrix above, this one leaves out the starting rotation: OnDrag uses it to bring
    // the view direction into the target's own space, where the turn is applied.
    m_targetInverseMatrix = Matrix4x4::TRS(target->Position(), target->Rotation(), Vector3::one).Inverse();
  } else if (IsRing(axis)) {
    m_startingRotationAxis = ringsRotation * UnitAxis(axis);
    m_targetInverse = Quaternion::Inverse(target->Rotation());
  }
  // The accumulated angles already stand at zero here, since SetTargets and OnDrop clear them.
  for (std::size_t i = 0; i < m_exposedTargets.size(); ++i) {
    if (m_exposedTargets[i]) {
      m_startingEuler[i] = m_exposedTargets[i]->LocalEuler();
      m_localRotationsBuffer[i] = m_exposedTargets[i]->Transform()->LocalRotation();
    }
  }
  return axis != RuntimeHandleAxis::None;
}

void RotationHandle::OnDrag() {
  QvCommon::Pointer* pointer = Window()->Pointer();
  VornEngine::Transform* target = Target();
  const VornEngine::Camera* camera = WindowCamera();
  VornEngine::Vector2 p;
  Matrix4x4 toWorld;
  // A failed conversion leaves m_prevPointer alone, so the movement of a skipped frame is counted
  // in the next one that succeeds.
  if (!pointer || !target || !camera || !pointer->XY(target->Position(), p) ||
      !pointer->ToWorldMatrix(target->Position(), toWorld)) {
    return;
  }
  const VornEngine::Vector2 d = p - m_prevPointer;
  m_deltaX += d.x * XSpeed;
  m_deltaY += d.y * YSpeed;
  m_prevPointer = p;

  const float unit = EffectiveGridUnitSize;
  // On the unit the angle waits until a whole step has gathered; without one every frame turns what it got.
  const auto snapped = [this, unit](float angle) {
    if (unit > 0) {
      // With a unit of 15, a gathered 9 gives no turn and is kept, while 16 gives 15 and clears
      // the sums. A frame turns by one step at most.
      if (Mathf::Abs(angle) < unit) return 0.0f;
      angle = Mathf::Sign(angle) * unit;
    }
    m_deltaX = m_deltaY = 0;
    return angle;
  };
  const std::shared_ptr<QvCommon::LockObject> lock = SharedLockObject();
  const RuntimeHandleAxis axis = SelectedAxis();
  // The movement turned by a quarter, as the axis of a turn is perpendicular to the drag: moving
  // right by 10 gives (0, -10, 0), a turn about the vertical.
  const Vector3 screenVector{m_deltaY, -m_deltaX, 0};
  Quaternion turn = Quaternion::identity;
  if (axis == RuntimeHandleAxis::Screen || m_forceScreenRotationMode) {
    // The x part is the movement along the tangent at the grab point. Grabbed right of the centre,
    // upward movement counts in full and sideways movement not at all.
    const float angle = snapped((m_targetInverse * screenVector).x);
    const Vector3 viewing = m_targetInverseMatrix.MultiplyVector(camera->Transform()->Forward());
    if (axis == RuntimeHandleAxis::Screen) {
      if (!(lock && lock->RotationScreen())) turn = Quaternion::AngleAxis(angle, viewing);
    } else if (!RingLocked(lock.get(), axis)) {
      const Vector3 ring =
          Quaternion::Inverse(target->Rotation()) * (target->Rotation() * StartingRotationInv() * UnitAxis(axis));
      // The sign flips when the ring's axis points against the view, so the ring follows the
      // pointer from either side.
      turn = Quaternion::AngleAxis(Vector3::Dot(ring, viewing) >= 0 ? angle : -angle, ring);
    }
  } else if (IsRing(axis) || axis == RuntimeHandleAxis::Free) {
    // Takes world vectors into the frame of the rings, being the inverse of the rings' rotation.
    const Quaternion q = StartingRotation() * Quaternion::Inverse(target->Rotation());
    const Vector3 r = q * toWorld.MultiplyVector(screenVector);
    if (axis == RuntimeHandleAxis::Free) {
      // Undoing the starting rotation leaves the vector in the target's own space. Its parts are
      // used as degrees directly, without the grid unit.
      if (!(lock && lock->RotationFree())) turn = Quaternion::Euler(StartingRotationInv() * r);
      m_deltaX = m_deltaY = 0;
    } else {
      float angle = snapped(AxisComponent(r, axis));
      // The lock is applied after snapping, so movement on a locked ring is used up rather than
      // saved for a jump once the lock is lifted.
      if (RingLocked(lock.get(), axis)) angle = 0;
      turn = Quaternion::AngleAxis(angle, Quaternion::Inverse(target->Rotation()) * m_startingRotationAxis);
    }
  }

  Report(turn, unit);
  for (const VornEngine::Ref<VornEngine::Transform>& t : ActiveTargets()) {
    // Multiplying on the right turns each target about an axis in its own space, which is why the
    // branches above express their axes there.
    if (t) t->SetRotation(t->Rotation() * turn);
  }
  AccumulateEuler();
}

// Adds up the turns' vector parts instead of composing quaternions, so the total can grow past a
// whole turn before ReportedAngle reduces it. HasMoved is set once the reported angle is no longer
// zero, so a locked ring or an unfinished step neither sets it nor shows a toast.
void RotationHandle::Report(const Quaternion& turn, float unit) {
  const RuntimeHandleAxis axis = SelectedAxis();
  if (IsRing(axis)) {
    const Vector3 only = Vector3::Scale({turn.x, turn.y, turn.z}, UnitAxis(axis));
    totalRotation += only;
  } else {
    totalRotation += Vector3{turn.x, turn.y, turn.z};
  }
  const Vector3 t{ReportedAngle(totalRotation.x, unit), ReportedAngle(totalRotation.y, unit),
                  ReportedAngle(totalRotation.z, unit)};
  if (IsRing(axis)) {
    const float angle = AxisComponent(t, axis);
    if (angle == 0) return;
    HasMoved = true;
    const char* label = axis == RuntimeHandleAxis::X ? "Rotate X: " : axis == RuntimeHandleAxis::Y ? "Rotate Y: " : "Rotate Z: ";
    QvCommon::Toast::ShowToast(label + FormatN2(angle));
  } else if (t.SqrMagnitude() >= 1e-10f) {
    HasMoved = true;
    QvCommon::Toast::ShowToast("Rotate: " + FormatN2(t.x) + ", " + FormatN2(t.y) + ", " + FormatN2(t.z));
  }
}

// Adds the rotation gained since the last call to a running sum per target, so angles can pass a
// whole turn: a start of 350 plus 20 is stored as 370, not 10. A second call without a turn in
// between adds nothing.
void RotationHandle::AccumulateEuler() {
  for (std::size_t i = 0; i < m_exposedTargets.size(); ++i) {
    QvCommon::ExposeToEditor* exposed = m_exposedTargets[i].Get();
    if (!exposed) continue;
    const Quaternion now = exposed->Transform()->LocalRotation();
    Vector3 change = (Quaternion::Inverse(m_localRotationsBuffer[i]) * now).EulerAngles();
    // Euler angles come back from 0 to 360, so a small backward turn reads as 350 and has to count
    // as -10.
    const auto signedAngle = [](float a) { return a >= 180 ? a - 360 : a; };
    change = {signedAngle(change.x), signedAngle(change.y), signedAngle(change.z)};
    m_accumulatedEuler[i] += change;
    exposed->SetLocalEuler(m_startingEuler[i] + m_accumulatedEuler[i]);
    // Read again after the Euler angles are set, so the next change is measured from the rotation
    // as it then stands.
    m_localRotationsBuffer[i] = exposed->Transform()->LocalRotation();
  }
}

void RotationHandle::OnDrop() {
  BaseHandle::OnDrop();
  if (const VornEngine::Transform* target = Target()) m_targetRotation = target->Rotation();
  // A common centre carries the real targets after the last turn: their change counts as well.
  AccumulateEuler();
  for (std::size_t i = 0; i < m_exposedTargets.size(); ++i) {
    if (m_exposedTargets[i]) m_exposedTargets[i]->SetLocalEuler(m_startingEuler[i] + m_accumulatedEuler[i]);
    // Cleared for null entries too, so the next drag adds to its own starting angles alone.
    m_accumulatedEuler[i] = Vector3::zero;
  }
  // Takes the dropped rotation as the new starting rotation, which brings global rings back onto
  // the world axes.
  OnPivotRotationChanged();
}

}  // namespace Arbelt::QvHandles
