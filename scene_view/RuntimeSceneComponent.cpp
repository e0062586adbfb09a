/*
 * Drives a scene camera through two poses: the pose the camera has now, and a target position and
 * rotation that input changes first. Orbit, Zoom and Pan put the camera on the target at once,
 * while FreeMove lets it glide there a fraction per frame. Code that moves the camera directly
 * must therefore update the target too, or the next FreeMove pulls the camera back. The orbit
 * distance links camera and pivot, and is measured again after most moves that can change it.
 * Focusing sets both pivots, and the secondary one then serves as the reference for following a
 * moving object. While the orientation gizmo turns the camera, a lock makes the navigation methods
 * return early.
 */
#include "scene_view/RuntimeSceneComponent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/AnimationInfoBase.h"
#include "core/CursorHelper.h"
#include "core/ExposeToEditor.h"
#include "core/FloatAnimationInfo.h"
#include "core/GameObjectExtensions.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/MathHelper.h"
#include "core/Pointer.h"
#include "core/Run.h"
#include "core/RuntimeTools.h"
#include "core/TransformUtility.h"
#include "core/Vector3AnimationInfo.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "scene_view/RuntimeSceneInput.h"
#include "scene_view/RuntimeSelectionInputBase.h"
#include "scene_view/SceneGrid.h"

namespace Arbelt::QvHandles {

using VornEngine::Mathf;
using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// Shared by the three focus animations so that position, orbit distance and orthographic size
// finish together. AutoFocus relies on this, as it watches only the position animation.
constexpr float kFocusDuration = 0.1f;

Quaternion X(float degrees) { return Quaternion::AngleAxis(degrees, Vector3{1, 0, 0}); }
Quaternion Y(float degrees) { return Quaternion::AngleAxis(degrees, Vector3{0, 1, 0}); }

VornEngine::Transform* MakeChild(VornEngine::SceneObject* parent, const char* name) {
  auto* object = VornEngine::SceneObject::Create(name);
  object->Transform()->SetParent(parent->Transform(), false);
  return object->Transform();
}

// A focus target that would not be saved with the scene, or that lives in no loaded scene, is never framed.
bool CanFocus(const VornEngine::SceneObject* gameObject) {
  if ((gameObject->HideFlags() & VornEngine::HideFlags::NotSaved) != VornEngine::HideFlags::None) return false;
  return !QvCommon::GameObjectExtensions::IsPrefab(gameObject);
}

// The bounds of the objects with zero extents widened to a unit box, and twice its largest extent.
VornEngine::Bounds FocusBounds(const std::vector<VornEngine::Transform*>& transforms, float& size) {
  VornEngine::Bounds bounds = QvCommon::TransformUtility::CalculateBounds(
      transforms, VornEngine::LayerMask{VornEngine::LayerMask::Everything}, true);
  // Extents (1, 3, 2) give a size of 6. Zero extents, such as those of a lone point, become 0.5
  // each and give a size of 1, which keeps the framing distance above zero. A flat box with
  // extents (2, 0, 2) is not widened and gives 4.
  if (bounds.extents == Vector3::zero) bounds.extents = Vector3{0.5f, 0.5f, 0.5f};
  size = 2 * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
  return bounds;
}

}  // namespace

// ---- Engine steps ----

void RuntimeSceneComponent::AwakeOverride() {
  RuntimeSelectionComponent::AwakeOverride();
  auto& container = Window()->IOCContainer();
  container.RegisterFallback<IRuntimeSceneComponent>(this);
  // Callers that drive the camera operations beyond the interface find the concrete component as well.
  container.RegisterFallback<RuntimeSceneComponent>(this);

  // Focus animations are played by the Run instance, so one is created when none exists yet.
  // Without an instance FrameDistance moves the camera in one step.
  if (!QvCommon::Run::Instance()) MakeChild(SceneObject(), "Run")->SceneObject()->AddComponent<QvCommon::Run>();

  // Textures already assigned are kept; only the empty ones are loaded.
  if (!ViewTexture) ViewTexture = VornEngine::Resources::Load<VornEngine::Texture2D>("QvH_Eye");
  if (!MoveTexture) MoveTexture = VornEngine::Resources::Load<VornEngine::Texture2D>("QvH_Hand");
  if (!FreeMoveTexture) FreeMoveTexture = VornEngine::Resources::Load<VornEngine::Texture2D>("QvH_FreeMove");

  m_sceneGizmo = SceneObject()->GetComponentInChildren<QvHandles::SceneGizmo>(true);
  ConnectSceneGizmo();

  if (VornEngine::Camera* camera = Camera()) {
    // The camera is turned before its pose is taken. Otherwise the target would start at the
    // default position and rotation, and the first FreeMove would drag the camera there.
    camera->Transform()->LookAt(Pivot());
    TakeTargetPose();
  }
}

void RuntimeSceneComponent::OnFirstFrame() {
  // A window without a driver of its own still navigates by mouse and keyboard; the base then adds the picking.
  if (!SceneObject()->GetComponent<QvCommon::RuntimeSelectionInputBase>())
    SceneObject()->AddComponent<RuntimeSceneInput>();
  RuntimeSelectionComponent::OnFirstFrame();
}

void RuntimeSceneComponent::OnDestroyOverride() {
  RuntimeSelectionComponent::OnDestroyOverride();
  if (QvCommon::RuntimeWindow* window = Window()) {
    auto& container = window->IOCContainer();
    container.UnregisterFallback<IRuntimeSceneComponent>(this);
    container.UnregisterFallback<RuntimeSceneComponent>(this);
  }
  // The subscribed callbacks capture this component, so they are disconnected here even when the
  // window is already gone.
  m_gizmoOrientationChanging.Reset();
  m_gizmoOrientationChanged.Reset();
  m_gizmoProjectionChanged.Reset();
}

void RuntimeSceneComponent::OnUpdate() {
  // Following comes first, so the grid is faded against the camera pose of this frame.
  AutoFocus();
  FadeGrid();
}

// Null without a window, which is why the methods here test the camera before they use it.
VornEngine::Camera* RuntimeSceneComponent::Camera() const { return Window() ? Window()->Camera() : nullptr; }

// ---- IScenePivot ----

void RuntimeSceneComponent::SetPivot(const Vector3& value) {
  if (VornEngine::Transform* pivot = PivotTransform()) pivot->SetPosition(value);
  if (VornEngine::Camera* camera = Camera()) camera->Transform()->LookAt(value);
  m_orbitDistance = (Pivot() - m_targetPosition).Magnitude();
}

void RuntimeSceneComponent::SetCameraPosition(const Vector3& value) {
  VornEngine::Camera* camera = Camera();
  if (!camera) return;
  camera->Transform()->SetPosition(value);
  camera->Transform()->LookAt(Pivot());
  TakeTargetPose();
  if (camera->Orthographic()) {
    // The size that matches the perspective view at the pivot's distance: at distance 10 and a
    // field of view of 60 degrees it is 10 * sin(30°) = 5. The distance must be fresh, so
    // TakeTargetPose runs first.
    float size = m_orbitDistance * std::sin(camera->FieldOfView() * Mathf::Deg2Rad / 2);
    if (size < m_minOrthoSize) size = m_minOrthoSize;
    if (size > m_maxOrthoSize) size = m_maxOrthoSize;
    camera->SetOrthographicSize(size);
  }
}

void RuntimeSceneComponent::SetCameraPositionAndPivot(const Vector3& position, const Vector3& pivot) {
  VornEngine::Camera* camera = Camera();
  if (!camera) return;
  camera->Transform()->SetPosition(position);
  camera->Transform()->LookAt(pivot);
  // The pivot object has to move before TakeTargetPose, which measures the orbit distance to it.
  // Unlike SetCameraPosition, this method leaves the orthographic size as it is.
  if (VornEngine::Transform* pivotTransform = PivotTransform()) pivotTransform->SetPosition(pivot);
  TakeTargetPose();
}

void RuntimeSceneComponent::SetCameraPositionAndRotation(const Vector3& position, const Vector3& eulerRotation) {
  m_targetPosition = position;
  m_targetRotation = Quaternion::Euler(eulerRotation);
  m_orbitDistance = (Pivot() - position).Magnitude();
}

void RuntimeSceneComponent::SetIsOrthographic(bool value) {
  if (!m_sceneGizmo) {
    RuntimeSelectionComponent::SetIsOrthographic(value);
  } else if (m_sceneGizmo->IsOrthographic() != value) {
    m_sceneGizmo->SetIsOrthographic(value);
  }
}

// Call it after camera and pivot have both reached their new places: it copies the camera's
// present pose and measures the distance between the two. Any smoothing still under way ends here,
// because target and camera become equal.
void RuntimeSceneComponent::TakeTargetPose() {
  VornEngine::Camera* camera = Camera();
  if (!camera) return;
  m_targetRotation = camera->Transform()->Rotation();
  m_targetPosition = camera->Transform()->Position();
  m_orbitDistance = (Pivot() - m_targetPosition).Magnitude();
}

// ---- Navigation ----

void RuntimeSceneComponent::TurnTowardsTarget(float ax, float ay) {
  // Y(ax) · target · X(-ay): about the world vertical, then about the camera's own right axis.
  m_targetRotation = Quaternion::Inverse(X(ay) * Quaternion::Inverse(m_targetRotation) * Y(-ax));
}

void RuntimeSceneComponent::Orbit(float deltaX, float deltaY, float deltaZ) {
  VornEngine::Camera* camera = Camera();
  if (!camera || m_lockInput || !m_canRotate) return;
  // With no input the camera is left alone. Going on would snap it to the target rotation and cut
  // off a glide that FreeMove still has under way.
  if (deltaX == 0 && deltaY == 0 && deltaZ == 0) return;
  const float s = m_rotationSensitivity;
  const float ax = s * (m_rotationInvertX ? -deltaX : deltaX);
  const float ay = s * (m_rotationInvertY ? -deltaY : deltaY);
  TurnTowardsTarget(ax, ay);
  camera->Transform()->SetRotation(m_targetRotation);
  // Turning alone would leave the camera where it stands. Zoom puts it back at the orbit distance
  // behind the pivot, which makes the turn an orbit, so it is called even when deltaZ is 0. The
  // epsilon of 0 lets the smallest step through. The wheel amount is scaled by the rotation
  // sensitivity here and by the zoom sensitivity inside Zoom.
  Zoom(s * deltaZ, Quaternion::identity, 0);
}

void RuntimeSceneComponent::Zoom(float deltaZ, const Quaternion& rotation, float epsilonSq) {
  VornEngine::Camera* camera = Camera();
  if (!camera || m_lockInput) return;
  // Disabled zooming only zeroes the amount instead of returning, since Orbit still needs the
  // camera placed below.
  const float d = m_canZoom ? deltaZ : 0.0f;
  if (camera->Orthographic()) {
    float size = camera->OrthographicSize();
    // The step is proportional to the size: 0.1 takes 20 to 18 and 2 to 1.8. An amount of 1 or
    // more gives zero or less, which the lower limit catches.
    size = size - d * size;
    if (size < m_minOrthoSize) size = m_minOrthoSize;
    if (size > m_maxOrthoSize) size = m_maxOrthoSize;
    camera->SetOrthographicSize(size);
    if (m_changeOrthographicSizeOnly) return;
  }
  const Vector3 v = rotation * Vector3{0, 0, 1};
  // Far from the pivot a step grows with the distance, near it the step has a floor. With
  // sensitivity 1 and an amount of 0.1 straight ahead, distance 50 becomes 45 (speed 50) and
  // distance 5 becomes 4 (speed 10). With constant speed the first case would give 49.
  float speed = m_zoomSensitivity * 10;
  if (!m_constantZoomSpeed) speed = std::max(speed, std::abs(m_orbitDistance));
  float distance = m_orbitDistance - d * v.z * speed;
  // A step past the pivot stops just in front of it: distance 5 with an amount of 1 would be -5
  // and becomes 0.01. The camera thus never flips to the far side.
  if (distance < 0) distance = 0.01f;
  m_orbitDistance = distance;

  VornEngine::Transform* transform = camera->Transform();
  // Built from the pivot and not from the camera's present position, so what is left of an earlier
  // glide does not add up.
  m_targetPosition = transform->TransformDirection(Vector3{d * v.x * speed, d * v.y * speed, 0}) +
                     transform->Rotation() * Vector3{0, 0, -distance} + Pivot();
  if (ClampPosition(Pivot(), m_targetPosition)) m_orbitDistance = (Pivot() - m_targetPosition).Magnitude();
  // The public overload passes 0.0001, a squared length, so moves up to 0.01 are not applied to
  // the camera yet. The target keeps them.
  if ((m_targetPosition - transform->Position()).SqrMagnitude() > epsilonSq) transform->SetPosition(m_targetPosition);
}

// A position within the radius is left untouched and reported as false. Callers use a true result
// to measure the orbit distance again.
bool RuntimeSceneComponent::ClampPosition(const Vector3& origin, Vector3& position) const {
  const float radius = m_boundingSphereRadius;
  if (position.Magnitude() <= radius) return false;
  if (!(origin == position)) {
    // The direction runs from position back to origin, so points between the two have a negative
    // t. Equal points have no direction and go to the fallback below.
    const Vector3 u = (origin - position).Normalized();
    const float t = QvCommon::MathHelper::RaySphereIntertsect(origin, u, Vector3::zero, radius);
    // A result of -1 is taken as no intersection. The point is then pulled straight towards the
    // world origin: with radius 10000, (0, 20000, 0) becomes (0, 10000, 0).
    if (t != -1) {
      position = origin + u * t;
      return true;
    }
  }
  position = position.Normalized() * radius;
  return true;
}

// Fixes the depth at which the drag takes place. Pan compares pointer positions on this plane, so
// what was under the pointer at the start stays under it, whether near or far.
void RuntimeSceneComponent::BeginPan(const Vector3& screenPoint) {
  VornEngine::Camera* camera = Camera();
  if (!camera || m_lockInput || !m_canPan) return;
  m_lastMousePosition = screenPoint;
  const VornEngine::Ray ray = Window()->Pointer() ? Window()->Pointer()->Ray() : camera->ScreenPointToRay(screenPoint);
  const Vector3 cameraPosition = camera->Transform()->Position();
  const Vector3 forward = camera->Transform()->Forward();
  const float pivotDistance = (Pivot() - cameraPosition).Magnitude();

  Vector3 anchor;
  VornEngine::RaycastHit hit;
  float enter = 0;
  if (VornEngine::Physics::Raycast(ray, hit)) {
    anchor = hit.Point();
  } else if (VornEngine::Plane(Vector3{0, 1, 0}, 0.0f).Raycast(ray, enter) &&
             enter < std::max(pivotDistance, 100.0f)) {
    anchor = ray.GetPoint(enter);
  } else {
    anchor = cameraPosition + forward * std::max(pivotDistance, 10.0f);
  }
  // The plane faces the camera, so dragging shifts the view sideways and up or down but not in
  // depth.
  m_dragPlane = VornEngine::Plane(-forward, anchor);
}

bool RuntimeSceneComponent::GetPointOnDragPlane(const Vector3& screenPoint, Vector3& point) const {
  point = Vector3::zero;
  VornEngine::Camera* camera = Camera();
  if (!camera) return false;
  const VornEngine::Ray ray = camera->ScreenPointToRay(screenPoint);
  float distance = 0;
  if (!m_dragPlane.Raycast(ray, distance)) return false;
  point = ray.GetPoint(distance);
  return true;
}

// A missing transform is skipped. Each object is clamped from its own position, so at the edge of
// the sphere camera and pivot can move by different amounts.
void RuntimeSceneComponent::MoveBy(VornEngine::Transform* transform, const Vector3& delta) {
  if (!transform) return;
  Vector3 position = transform->Position() + delta;
  ClampPosition(transform->Position(), position);
  transform->SetPosition(position);
}

void RuntimeSceneComponent::Pan(const Vector3& screenPoint) {
  VornEngine::Camera* camera = Camera();
  if (!camera || m_lockInput || !m_canPan) return;
  Vector3 now;
  Vector3 before;
  // Both points are taken with the camera where it is now; a point remembered from before the last
  // move would count that move again. When a ray misses the plane, the last pointer position is
  // kept, and the next hit covers the whole way.
  if (!GetPointOnDragPlane(screenPoint, now) || !GetPointOnDragPlane(m_lastMousePosition, before)) return;
  const Vector3 delta = now - before;
  m_lastMousePosition = screenPoint;
  // The camera goes against the pointer so that the scene goes with it: a drag from x = 1 to x = 3
  // on the plane moves the camera by -2.
  MoveBy(camera->Transform(), -delta);
  MoveBy(PivotTransform(), -delta);
  MoveBy(SecondaryPivotTransform(), -delta);
  // Without this the next idle FreeMove would glide back to where the pan began.
  m_targetPosition = camera->Transform()->Position();
  m_orbitDistance = (Pivot() - m_targetPosition).Magnitude();
}

void RuntimeSceneComponent::FreeMove(const VornEngine::Vector2& rotate, const Vector3& move, float forward) {
  VornEngine::Camera* camera = Camera();
  if (!camera || m_lockInput || !m_canFreeMove) return;
  VornEngine::Transform* transform = camera->Transform();
  const float dt = VornEngine::Time::FrameDuration();

  float ax = rotate.x * m_rotationSensitivity;
  float ay = rotate.y * m_rotationSensitivity;
  if (m_rotationInvertX) ax = -ax;
  if (m_rotationInvertY) ay = -ay;
  TurnTowardsTarget(ax, ay);
  if (m_freeRotationSmoothSpeed <= 0) {
    transform->SetRotation(m_targetRotation);
  } else if (Quaternion::Dot(transform->Rotation(), m_targetRotation) < 1) {
    // The share of the remaining turn made in this frame: speed 10 and a frame of 0.02 give 0.2.
    // Frames of 0.1 or longer give 1 and land on the target, and the clamp prevents overshooting.
    transform->SetRotation(Quaternion::Slerp(transform->Rotation(), m_targetRotation,
                                             Mathf::Clamp01(m_freeRotationSmoothSpeed * dt)));
  }

  // In move, x goes right, y goes forward and z goes up in the camera's own axes.
  const float mx = move.x * m_moveSensitivity;
  const float my = move.y * m_moveSensitivity;
  const float mz = move.z * m_moveSensitivity;
  const float fz = forward * m_zoomSensitivity;
  Vector3 offset = Vector3::zero;
  float forwardAmount = 0;
  if (camera->Orthographic()) {
    // Flying forward in an orthographic view can only mean zooming.
    const float z = Mathf::Approximately(my, 0) ? fz : my / 10;
    if (Mathf::Approximately(z, 0)) {
      forwardAmount = z;
    } else {
      // The zoom's camera move becomes an offset of the target, so the smoothing below carries it out. The zoom
      // also writes the target itself; counting that as well would move the camera twice as far as it zoomed.
      const Vector3 p0 = transform->Position();
      const Vector3 target0 = m_targetPosition;
      Zoom(z, Quaternion::identity);
      // Zero when Zoom changed only the orthographic size and returned before moving the camera.
      // The size change itself is not smoothed.
      offset = transform->Position() - p0;
      transform->SetPosition(p0);
      m_targetPosition = target0;
    }
  } else {
    forwardAmount = Mathf::Approximately(my, 0) ? fz * 50 : my;
  }

  // Input adds to the target and not to the camera, so nothing is lost while the camera lags
  // behind. The axes are those of the camera after this frame's rotation step.
  m_targetPosition = m_targetPosition + offset + transform->Forward() * forwardAmount + transform->Right() * mx +
                     transform->Up() * mz;
  if (ClampPosition(Pivot(), m_targetPosition)) m_orbitDistance = (Pivot() - m_targetPosition).Magnitude();

  if (m_freeMovementSmoothSpeed <= 0) {
    transform->SetPosition(m_targetPosition);
  } else if ((transform->Position() - m_targetPosition).SqrMagnitude() > 0.0001f) {
    const Vector3 position = transform->Position();
    transform->SetPosition(position + (m_targetPosition - position) *
                                          Mathf::Clamp01(m_freeMovementSmoothSpeed * dt));
  }

  // The pivot stays in front of the camera so the next orbit turns about what is ahead.
  const Vector3 cameraPosition = transform->Position();
  Vector3 q = cameraPosition + transform->Forward() * m_orbitDistance;
  const bool clamped = ClampPosition(cameraPosition, q);
  // The secondary pivot moves first, because the shift is measured from the main pivot's old
  // position. After the next line that difference would be zero.
  MoveBy(SecondaryPivotTransform(), q - Pivot());
  if (VornEngine::Transform* pivot = PivotTransform()) pivot->SetPosition(q);
  if (clamped) m_orbitDistance = (Pivot() - cameraPosition).Magnitude();
}

// ---- Focus ----

void RuntimeSceneComponent::Focus(FocusMode mode) { FocusObjects(mode, true); }

void RuntimeSceneComponent::FocusNoAnimation(FocusMode mode) { FocusObjects(mode, false); }

void RuntimeSceneComponent::FocusObjects(FocusMode mode, bool animate) {
  if (m_lockInput || !Editor()) return;
  // Cleared before anything else is decided, so following also stops when all objects are framed
  // or when the active object cannot be focused.
  m_autoFocusTransform = nullptr;
  std::vector<VornEngine::Transform*> transforms;
  if (mode == FocusMode::AllActive) {
    for (QvCommon::ExposeToEditor* exposed : Editor()->Object()->Get(true, true)) {
      if (!exposed) continue;
      for (VornEngine::Transform* t : exposed->SceneObject()->GetComponentsInChildren<VornEngine::Transform>(true)) {
        if (t->SceneObject()->ActiveInHierarchy()) transforms.push_back(t);
      }
    }
  } else {
    QvCommon::IRuntimeSelection* selection = Editor()->Selection();
    VornEngine::Transform* active = selection ? selection->ActiveTransform() : nullptr;
    // Only the active object is tested. The rest of the selection still widens the framed bounds.
    if (!active || !CanFocus(active->SceneObject())) return;
    m_autoFocusTransform = active;
    for (const auto& gameObject : selection->GameObjects()) {
      if (gameObject) transforms.push_back(gameObject->Transform());
    }
  }

  float size = 0;
  const VornEngine::Bounds bounds = FocusBounds(transforms, size);
  if (animate) {
    Focus(bounds.center, size);
  } else {
    FocusNoAnimation(bounds.center, size);
  }
  // Framing has just put both pivots at the center of the bounds. The secondary one is now moved
  // to the followed object's own position, since AutoFocus reads the difference between them as
  // movement. With the center at (0, 1, 0) and the object at the origin, a secondary pivot left at
  // the center would shift the view down by 1 although nothing moved.
  if (mode == FocusMode::AllActive) {
    SetSecondaryPivot(bounds.center);
  } else if (m_autoFocusTransform) {
    SetSecondaryPivot(m_autoFocusTransform->Position());
  }
}

void RuntimeSceneComponent::Focus(VornEngine::Transform* transform) {
  if (!transform) return;
  m_autoFocusTransform = transform;
  float size = 0;
  const VornEngine::Bounds bounds = FocusBounds({transform}, size);
  Focus(bounds.center, size);
  // Has to come after Focus, which sets the secondary pivot to the center of the bounds.
  SetSecondaryPivot(transform->Position());
}

void RuntimeSceneComponent::Focus(const Vector3& position, float objectSize) {
  FrameDistance(position, objectSize, true);
}

void RuntimeSceneComponent::FocusNoAnimation(const Vector3& position, float objectSize) {
  FrameDistance(position, objectSize, false);
}

// The pivots jump to the new place at once, even when the camera is animated. The camera keeps its
// viewing direction and only changes its position.
void RuntimeSceneComponent::FrameDistance(const Vector3& position, float size, bool animate) {
  if (VornEngine::Transform* pivot = PivotTransform()) pivot->SetPosition(position);
  SetSecondaryPivot(position);
  VornEngine::Camera* camera = Camera();
  if (!camera) return;

  float distance = m_orbitDistance;
  // When zooming may change only the orthographic size, the camera keeps its distance and the size
  // alone does the framing.
  if (!(m_changeOrthographicSizeOnly && camera->Orthographic())) {
    // On a portrait screen the horizontal field of view is the narrow one.
    const float width = static_cast<float>(VornEngine::Screen::Width());
    const float height = static_cast<float>(VornEngine::Screen::Height());
    const float k = height > width ? width / height : 1.0f;
    // Size 1 at a field of view of 60 degrees gives 1 / sin(30°) = 2. On a screen of 500 by 1000
    // the angle is halved, and 1 / sin(15°) gives about 3.86, so the object also fits the narrow
    // side.
    distance = std::abs(size / std::sin(k * camera->FieldOfView() * Mathf::PI / 180 / 2));
  }

  const Vector3 forward = camera->Transform()->Forward();
  const Vector3 to = Pivot() - forward * distance;
  QvCommon::Run* run = QvCommon::Run::Instance();
  if (!animate || !run) {
    camera->Transform()->SetPosition(to);
    m_orbitDistance = distance;
    m_targetPosition = to;
    camera->SetOrthographicSize(size);
    return;
  }

  using Self = VornEngine::Ref<RuntimeSceneComponent>;
  // The callbacks run while the animation plays, so each tests this reference before touching the
  // component.
  const Self self(this);
  auto cameraMove = std::make_shared<QvCommon::Vector3AnimationInfo<Self>>(
      camera->Transform()->Position(), to, kFocusDuration, QvCommon::AnimationInfoBase::EaseOutCubic,
      [](const Self& target, const Vector3& value, float, bool) {
        if (!target || !target->Camera()) return;
        target->Camera()->Transform()->SetPosition(value);
        // The target travels with the camera, so FreeMove calls during the animation find no gap
        // to smooth away.
        target->m_targetPosition = value;
      },
      self);
  run->Animation(cameraMove);
  m_focusAnimation = cameraMove;
  // Runs with the same easing as the position. FreeMove places the pivot at the orbit distance
  // ahead of the camera, and this way it ends up on the framed point.
  run->Animation(std::make_shared<QvCommon::FloatAnimationInfo<Self>>(
      m_orbitDistance, distance, kFocusDuration, QvCommon::AnimationInfoBase::EaseOutCubic,
      [](const Self& target, const float& value, float, bool) {
        if (target) target->m_orbitDistance = value;
      },
      self));
  run->Animation(std::make_shared<QvCommon::FloatAnimationInfo<Self>>(
      camera->OrthographicSize(), size, kFocusDuration, QvCommon::AnimationInfoBase::EaseOutCubic,
      [](const Self& target, const float& value, float, bool) {
        if (target && target->Camera()) target->Camera()->SetOrthographicSize(value);
      },
      self));
}

void RuntimeSceneComponent::AutoFocus() {
  QvCommon::RuntimeTools* tools = Editor() ? Editor()->Tools() : nullptr;
  VornEngine::Camera* camera = Camera();
  // Following pauses while a tool is active or the input is locked. The object stays remembered,
  // and its movement in the meantime is made up in one step afterwards.
  if (!tools || !camera || !tools->AutoFocus() || tools->ActiveTool() || !m_autoFocusTransform || m_lockInput) {
    return;
  }
  const Vector3 followed = m_autoFocusTransform->Position();
  if (followed == Pivot()) return;
  // A focus animation that has not ended yet counts as running, also before its first step.
  if (m_focusAnimation && !m_focusAnimation->IsAborted() && m_focusAnimation->T() < m_focusAnimation->Duration()) {
    return;
  }
  // The shift since the last call, not the way to the pivot, so the framing chosen by the user is
  // kept. If the object goes from (0, 0, 0) to (2, 0, 0), then camera, target and both pivots all
  // move by 2 along x.
  const Vector3 delta = followed - SecondaryPivot();
  // The target moves along: the drivers' idle FreeMove would otherwise pull the camera back to where it was.
  m_targetPosition = m_targetPosition + delta;
  camera->Transform()->SetPosition(camera->Transform()->Position() + delta);
  if (VornEngine::Transform* pivot = PivotTransform()) pivot->SetPosition(pivot->Position() + delta);
  // Now equal to the followed position, so the next frame's shift is zero until the object moves
  // again.
  SetSecondaryPivot(SecondaryPivot() + delta);
}

// ---- Orientation gizmo ----

void RuntimeSceneComponent::ConnectSceneGizmo() {
  QvHandles::SceneGizmo* gizmo = m_sceneGizmo.Get();
  if (!gizmo) return;
  // A gizmo under an inactive object has not woken yet and would otherwise pick a default window of its own.
  if (!gizmo->Window()) gizmo->SetWindow(Window());
  m_gizmoOrientationChanging = gizmo->OrientationChanging.Subscribe([this] { OnSceneGizmoOrientationChanging(); });
  m_gizmoOrientationChanged = gizmo->OrientationChanged.Subscribe([this] { OnSceneGizmoOrientationChanged(); });
  m_gizmoProjectionChanged = gizmo->ProjectionChanged.Subscribe([this] { OnSceneGizmoProjectionChanged(); });
  gizmo->Pivot = PivotTransform();
  // Applies a setting made before the gizmo was found; SetIsSceneGizmoEnabled only records the
  // value while there is none.
  if (!m_isSceneGizmoEnabled) gizmo->SceneObject()->SetActive(false);
}

void RuntimeSceneComponent::SetIsSceneGizmoEnabled(bool value) {
  m_isSceneGizmoEnabled = value;
  if (m_sceneGizmo) m_sceneGizmo->SceneObject()->SetActive(value);
}

void RuntimeSceneComponent::OnSceneGizmoOrientationChanging() {
  // While locked, FreeMove returns at once, so its smoothing does not work against the turn the
  // gizmo is making.
  m_lockInput = true;
  m_isSceneGizmoOrientationChanging = true;
  VornEngine::Camera* camera = Camera();
  // An orthographic grid can change its plane during the turn, so it is hidden. FadeGrid does not
  // bring it back until the turn has ended.
  if (camera && camera->Orthographic() && Grid()) Grid()->SetAlpha(0);
}

void RuntimeSceneComponent::OnSceneGizmoOrientationChanged() {
  // Released before the camera is tested, so navigation does not stay locked when there is no
  // camera.
  m_lockInput = false;
  m_isSceneGizmoOrientationChanging = false;
  VornEngine::Camera* camera = Camera();
  if (!camera) return;
  // The gizmo has turned the camera, so the pivot is placed straight ahead of it again at the
  // orbit distance.
  SetPivot(camera->Transform()->Position() + camera->Transform()->Forward() * m_orbitDistance);
  SetSecondaryPivot(Pivot());
  // Takes over the new pose, or the next FreeMove would turn the camera back to the old one.
  m_targetRotation = camera->Transform()->Rotation();
  m_targetPosition = camera->Transform()->Position();
}

void RuntimeSceneComponent::OnSceneGizmoProjectionChanged() {
  VornEngine::Camera* camera = Camera();
  if (!camera) return;
  // Keeps the scale at the pivot when the projection switches: a distance of 8 and a field of view
  // of 60 degrees give sin(30°) * 8 = 4.
  camera->SetOrthographicSize(std::sin(camera->FieldOfView() * Mathf::Deg2Rad / 2) *
                              (camera->Transform()->Position() - Pivot()).Magnitude());
  QvCommon::SceneGrid* grid = Grid();
  if (!grid || camera->Orthographic()) return;
  // An orthographic view may have left the grid upright; in perspective it lies flat again. Close
  // to its plane it starts hidden, so it does not flash before FadeGrid takes over.
  grid->Transform()->SetRotation(Quaternion::identity);
  if (IsGridCloseToCamera()) grid->SetAlpha(0);
}

// ---- Grid ----

// The fade value is left unclamped: whatever draws the grid decides how to read it.
void RuntimeSceneComponent::FadeGrid() {
  QvCommon::SceneGrid* grid = Grid();
  VornEngine::Camera* camera = Camera();
  if (!grid || !camera) return;
  const float dt = VornEngine::Time::FrameDuration();
  if (!camera->Orthographic()) {
    // Seen edge on from its own height the grid is only a line across the view.
    grid->SetAlpha(grid->Alpha() + dt * (IsGridCloseToCamera() ? -25.0f : 5.0f));
    return;
  }
  TurnGrid();
  const VornEngine::Transform* view = camera->Transform();
  if (view->Position() != m_prevCamPosition || view->Rotation() != m_prevCamRotation) {
    // An orthographic view fades the grid back in only once it rests.
    m_prevCamPosition = view->Position();
    m_prevCamRotation = view->Rotation();
  } else if (!m_isSceneGizmoOrientationChanging) {
    grid->SetAlpha(grid->Alpha() + 5 * dt);
  }
}

// An orthographic view along an axis sees the grid laid across that axis.
void RuntimeSceneComponent::TurnGrid() {
  const Vector3 forward = Camera()->Transform()->Forward();
  Vector3 euler = Vector3::zero;
  // The absolute value covers both directions: looking along -x gives a dot of -1 and still turns
  // the grid by 90 degrees about z. Slanted views and views from above or below keep it flat.
  if (Mathf::Approximately(std::abs(Vector3::Dot(forward, Vector3{1, 0, 0})), 1)) {
    euler = Vector3{0, 0, 90};
  } else if (Mathf::Approximately(std::abs(Vector3::Dot(forward, Vector3{0, 0, 1})), 1)) {
    euler = Vector3{90, 0, 0};
  }
  Grid()->Transform()->SetRotation(Quaternion::Euler(euler));
}

bool RuntimeSceneComponent::IsGridCloseToCamera() const {
  // Compares heights only, however far away the camera is sideways. Camera and grid must both
  // exist, which the callers check.
  return std::abs(Camera()->Transform()->Position().y - Grid()->Transform()->Position().y) < 0.1f;
}

// ---- Cursor ----

void RuntimeSceneComponent::UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove) {
  QvCommon::CursorHelper* cursor = Editor() ? Editor()->CursorHelper() : nullptr;
  if (!cursor) return;
  VornEngine::Texture2D* image = nullptr;
  if (isPointerOverEditorArea) {
    if (freeMove && m_canFreeMove) {
      image = FreeMoveTexture.Get();
    } else if (pan && m_canPan) {
      const bool viewTool = Editor()->Tools() && Editor()->Tools()->Current() == QvCommon::RuntimeTool::View;
      image = rotate && viewTool ? ViewTexture.Get() : MoveTexture.Get();
    } else if (rotate && m_canRotate) {
      image = ViewTexture.Get();
    }
  }
  // Also reached when the chosen texture is missing, so the cursor falls back to the default
  // instead of being set to nothing.
  if (!image) {
    cursor->ResetCursor(this);
    return;
  }
  cursor->SetCursor(this, image, {0.5f, 0.5f}, VornEngine::CursorMode::Auto);
}

}  // namespace Arbelt::QvHandles
