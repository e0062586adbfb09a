/*
 * Turns pointer movement into a running scale factor and writes it to the targets. OnBeginDrag
 * records the starting scales and the first pointer position; OnDrag adds to m_scale, then Apply
 * rounds and writes the scales and Report shows the factor. Apply works from the recorded scales
 * and not from its last result, so rounding does not build up over a drag. OnDrag relies on the
 * screen scale and inverse matrix that UpdateMatrices stored earlier.
 */
#include "handles/ScaleHandle.h"

#include <string>

#include "core/Pointer.h"
#include "core/Toast.h"
#include "handles/FormatN2.h"
#include "handles/ScaleHandleModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvHandles {

using VornEngine::Mathf;
using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// Each 2D mode locks the axis outside its plane. Locks are only added here, never cleared.
void AddScaleModeLocks(QvCommon::LockObject& lock, BaseHandle::Mode mode) {
  switch (mode) {
    case BaseHandle::Mode::XY2D: lock.SetScaleZ(true); break;
    case BaseHandle::Mode::XZ2D: lock.SetScaleY(true); break;
    case BaseHandle::Mode::YZ2D: lock.SetScaleX(true); break;
    case BaseHandle::Mode::XYZ3D: break;
  }
}

Vector3 RoundTo(const Vector3& v, float step) {
  const auto round = [step](float c) { return Mathf::Round(c / step) * step; };
  return {round(v.x), round(v.y), round(v.z)};
}

Vector3 AtLeast(const Vector3& v, const Vector3& min) {
  return {Mathf::Max(v.x, min.x), Mathf::Max(v.y, min.y), Mathf::Max(v.z, min.z)};
}

}  // namespace

// ---- BaseHandle ----

void ScaleHandle::SetSharedLockObject(std::shared_ptr<QvCommon::LockObject> value) {
  AssignLockObject(std::move(value), &AddScaleModeLocks);
}

void ScaleHandle::SetCurrentMode(Mode mode) {
  if (mode == CurrentMode()) return;
  BaseHandle::SetCurrentMode(mode);
  // The mode decides which axes are locked, so the lock object is assigned again once the mode has
  // changed.
  SetSharedLockObject(OwnLockObject());
}

void ScaleHandle::UpdateMatrices() {
  const VornEngine::Camera* camera = WindowCamera();
  // Without a camera or appearance the old values stay; m_screenScale begins at 0, for which
  // OnDrag returns before dividing.
  if (!camera || !Appearance) return;
  m_screenScale = HandrelComponent::GetScreenScale(HandleObjectPosition(), *camera) * Appearance->HandleScale();
  m_matrix = HandleMatrix();
  m_inverse = m_matrix.Inverse();
}

RuntimeHandleAxis ScaleHandle::HitTest(float& distance) {
  UpdateMatrices();
  VornEngine::Ray ray;
  // A model answers with its colliders; without one the appearance runs its own test, and with no
  // appearance or no pointer ray the base decides.
  if (Model && PointerRay(ray)) return Model->HitTest(ray, distance);
  if (!Appearance || !PointerRay(ray)) return BaseHandle::HitTest(distance);
  FillDrawingSettings(m_settings, Position(), Rotation());
  return Appearance->HitTestScaleHandle(*WindowCamera(), ray, m_settings, distance);
}

void ScaleHandle::RefreshCommandBuffer(QvCommon::IQvECamera* camera) {
  if (!Appearance || !Target() || !camera || !camera->Camera() || !camera->CommandBuffer()) return;
  FillDrawingSettings(m_settings, Target()->Position(), Rotation());
  m_settings.Scale = m_roundedScale;
  Appearance->DoScaleHandle(*camera->CommandBuffer(), *camera->Camera(), m_settings, m_isUniform);
}

// ---- Steps ----

void ScaleHandle::UpdateOverride() {
  BaseHandle::UpdateOverride();
  UpdateCurrentMode();
}

// In Global mode a scale is turned by the target's rotation, multiplied, then turned back. For a
// target turned 90 degrees about z, local (2, 1, 1) becomes (-1, 2, 1); a y factor of 1.5 makes it
// (-1, 3, 1), which turns back to (3, 1, 1), so dragging y has stretched local x.
Quaternion ScaleHandle::ReferenceRotation(const VornEngine::Transform& target) const {
  return PivotRotation() == QvCommon::RuntimePivotRotation::Global ? target.Rotation() : Quaternion::identity;
}

bool ScaleHandle::OnBeginDrag() {
  if (!BaseHandle::OnBeginDrag()) return false;
  UpdateMatrices();
  const RuntimeHandleAxis axis = SelectedAxis();
  if (axis == RuntimeHandleAxis::Free) SetDragPlane(GetDragPlane(Vector3::zero));
  if (axis == RuntimeHandleAxis::None) return false;

  m_refScales.clear();
  for (const VornEngine::Ref<VornEngine::Transform>& t : ActiveTargets()) {
    // An empty target still gets an entry, so the indices keep matching ActiveTargets() in Apply.
    m_refScales.push_back(t ? ReferenceRotation(*t) * t->LocalScale() : Vector3::one);
  }
  if (axis == RuntimeHandleAxis::Free) {
    const VornEngine::Vector2 pointer = Window()->Pointer()->ScreenPoint();
    // In a Free drag m_prevPoint holds screen pixels; in an axis drag it is a point on the drag
    // plane.
    m_prevPoint = {pointer.x, pointer.y, 0};
    return true;
  }
  const Vector3 direction = axis == RuntimeHandleAxis::X   ? Vector3::right
                            : axis == RuntimeHandleAxis::Y ? Vector3::up
                            : axis == RuntimeHandleAxis::Z ? Vector3::forward
                                                           : Vector3::zero;
  // A part other than X, Y, Z or Free, such as a plane part, has no direction and starts no drag.
  if (direction == Vector3::zero) return false;
  SetDragPlane(GetDragPlane(direction));
  VornEngine::Ray ray;
  if (!PointerRay(ray) || !GetPointOnDragPlane(ray, m_prevPoint)) {
    SetSelectedAxis(RuntimeHandleAxis::None);
    return false;
  }
  return true;
}

void ScaleHandle::OnDrag() {
  const std::shared_ptr<QvCommon::LockObject> lock = SharedLockObject();
  const bool locked[3] = {lock && lock->ScaleX(), lock && lock->ScaleY(), lock && lock->ScaleZ()};
  const auto grow = [this, &locked](float increment, bool all, int axis) {
    for (int i = 0; i < 3; ++i) {
      if ((all || i == axis) && !locked[i]) m_scale[i] += increment;
    }
  };
  const RuntimeHandleAxis axis = SelectedAxis();
  if (axis == RuntimeHandleAxis::Free) {
    const VornEngine::Vector2 pointer = Window()->Pointer()->ScreenPoint();
    const Vector3 p{pointer.x, pointer.y, 0};
    const Vector3 d = p - m_prevPoint;
    m_prevPoint = p;
    const VornEngine::UI::RectTransform* viewRoot = Window()->ViewRoot();
    const VornEngine::Rect rect = viewRoot ? viewRoot->Rect() : WindowCamera()->PixelRect();
    const float side = Mathf::Max(rect.width, rect.height);
    if (side <= 0) return;
    // The sign comes from the larger component, the amount from the whole movement. In a view 1600
    // wide and 900 high, a move of (-30, 40) is 50 pixels long with y dominant, so it adds 50 /
    // (0.25 * 1600) = 0.125.
    const float dominant = Mathf::Abs(d.x) > Mathf::Abs(d.y) ? d.x : d.y;
    // Locked axes keep their factor here as in the axis drags, so static and locked objects stay as they are.
    grow(d.Magnitude() / (0.25f * side) * Mathf::Sign(dominant), true, -1);
  } else {
    VornEngine::Ray ray;
    Vector3 p;
    // When the ray misses the plane m_prevPoint stays as it was, so the next hit includes the
    // movement in between.
    if (!PointerRay(ray) || !GetPointOnDragPlane(ray, p) || m_screenScale == 0) return;
    const Vector3 o = m_inverse.MultiplyVector((p - m_prevPoint) / m_screenScale);
    m_prevPoint = p;
    const int index = axis == RuntimeHandleAxis::X ? 0 : axis == RuntimeHandleAxis::Y ? 1 : 2;
    // The full length counts, with the sign of the dragged axis: for X, o = (0.3, -0.4, 0) adds
    // 0.5. If the dragged axis is locked, a uniform drag leaves the other axes alone too.
    if (!locked[index]) grow(o.Magnitude() * Mathf::Sign(o[index]), m_isUniform, index);
  }
  Apply();
  Report();
}

void ScaleHandle::Apply() {
  const float unit = EffectiveGridUnitSize;
  const TransformArray& targets = ActiveTargets();
  const std::size_t count = std::min(targets.size(), m_refScales.size());
  if (SnapToGrid()) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!targets[i]) continue;
      // A starting scale of 1.5 and a factor of 1.3 give 1.95; with a unit of 0.1 the step is 0.2
      // and the result 2.
      Vector3 s = Vector3::Scale(m_refScales[i], m_scale);
      // The resulting scale, not the factor, goes on a grid of twice the unit.
      if (unit > 0.01f) s = RoundTo(s, 2 * unit);
      targets[i]->SetLocalScale(AtLeast(Quaternion::Inverse(ReferenceRotation(*targets[i])) * s, MinScale));
    }
    if (Model) Model->SetScale(m_scale);
    return;
  }
  // Here the factor itself is rounded: 1.234 at unit 0.1 becomes 1.2, and a starting scale of 2
  // becomes 2.4. A unit of 0.01 or less turns rounding off.
  m_roundedScale = unit > 0.01f ? RoundTo(m_scale, unit) : m_scale;
  if (Model) Model->SetScale(m_roundedScale);
  for (std::size_t i = 0; i < count; ++i) {
    if (!targets[i]) continue;
    const Vector3 s = Vector3::Scale(m_roundedScale, m_refScales[i]);
    // The limit comes after turning back, so MinScale holds for the target's local axes.
    targets[i]->SetLocalScale(AtLeast(Quaternion::Inverse(ReferenceRotation(*targets[i])) * s, MinScale));
  }
}

void ScaleHandle::Report() {
  const bool rounded = !SnapToGrid() && EffectiveGridUnitSize > 0.01f;
  const Vector3& shown = rounded ? m_roundedScale : m_scale;
  std::string label;
  float value = 1;
  const char* names[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    // Axes still at 1 are left out, and the last one named supplies the value: a uniform drag to
    // 1.2 with Z locked shows XY and 1.2.
    if (m_scale[i] == 1) continue;
    label += names[i];
    value = shown[i];
  }
  // A factor that rounds to 1, as 1.03 does at unit 0.1, shows no toast and leaves HasMoved alone.
  if (value == 1) return;
  HasMoved = true;
  QvCommon::Toast::ShowToast("Scale " + label + ": " + FormatN2(value));
}

void ScaleHandle::OnDrop() {
  BaseHandle::OnDrop();
  // The targets keep their new scales, which the next OnBeginDrag records, so a factor left over
  // from this drag would be applied twice.
  m_scale = m_roundedScale = Vector3::one;
  if (Model) Model->SetScale(Vector3::one);
}

void ScaleHandle::SetIsUniform(bool value) {
  if (m_isUniform == value) return;
  m_isUniform = value;
  // Model may be absent or of another type; the flag is kept all the same, and OnStartOverride
  // passes it on.
  if (auto* model = dynamic_cast<ScaleHandleModel*>(Model.Get())) model->SetIsUniform(value);
}

void ScaleHandle::OnStartOverride() {
  if (auto* model = dynamic_cast<ScaleHandleModel*>(Model.Get())) model->SetIsUniform(m_isUniform);
}

}  // namespace Arbelt::QvHandles
