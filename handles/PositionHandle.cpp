/*
 * Moves targets by dragging on a plane, by snapping to vertices or box corners, or by dropping
 * them onto colliders or the grid. HitTest finds the part under the pointer, OnBeginDrag turns it
 * into a drag plane and a start point, and OnDrag makes each new ray a masked, optionally stepped
 * offset. In snap mode OnDrag does nothing; UpdateSnapping, run from UpdateOverride, moves the
 * handle with the lists that BeginSnap filled. Both paths place the grab point through
 * SetPosition, which accounts for m_handleOffset. OnBeginDrag must precede OnDrag, which continues
 * from the points it sets.
 */
#include "handles/PositionHandle.h"

#include <algorithm>
#include <array>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/Pointer.h"
#include "core/RuntimeObjects.h"
#include "core/RuntimeTools.h"
#include "core/Toast.h"
#include "handles/FormatN2.h"
#include "handles/PositionHandleInput.h"
#include "handles/PositionHandleModel.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvHandles {

using VornEngine::Mathf;
using VornEngine::Vector3;

namespace {

// Each 2D mode locks the axis perpendicular to its plane: XZ2D locks Y and leaves X and Z. Locks
// are only added here, so those already set stay.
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

// Snap targets are moved here for the ray cast of the drop search, so the pointer reaches what lies behind them.
constexpr int kSnapTargetLayer = 4;

template <class Visit>
void ForEachCorner(const VornEngine::Bounds& bounds, const VornEngine::Transform& transform, Visit visit) {
  const Vector3 min = bounds.Min();
  const Vector3 max = bounds.Max();
  // Bits 0, 1 and 2 of i choose max or min for x, y and z: i = 5 gives max.x, min.y, max.z.
  // Transforming each corner, not the box, keeps them right for a rotated object.
  for (int i = 0; i < 8; ++i) {
    visit(transform.TransformPoint({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}));
  }
}

// An object's mesh: of the first mesh filter in its hierarchy, else skinned mesh renderer, else mesh collider,
// placed by that component's transform.
struct PlacedMesh {
  const VornEngine::Mesh* mesh = nullptr;
  const VornEngine::Transform* transform = nullptr;
};

PlacedMesh FindMesh(const VornEngine::SceneObject& object) {
  // The first component found decides, even if it holds no mesh; ForEachVertex checks for that.
  if (auto* filter = object.GetComponentInChildren<VornEngine::MeshFilter>()) {
    return {filter->SharedMesh(), filter->Transform()};
  }
  if (auto* skinned = object.GetComponentInChildren<VornEngine::SkinnedMeshRenderer>()) {
    return {skinned->SharedMesh(), skinned->Transform()};
  }
  if (auto* collider = object.GetComponentInChildren<VornEngine::MeshCollider>()) {
    return {collider->SharedMesh(), collider->Transform()};
  }
  return {};
}

template <class Visit>
void ForEachVertex(const VornEngine::SceneObject& object, Visit visit) {
  const PlacedMesh placed = FindMesh(object);
  if (!placed.mesh || !placed.mesh->IsReadable()) return;
  for (const Vector3& vertex : placed.mesh->VertexData()) visit(placed.transform->TransformPoint(vertex));
}

// Keeps the candidate whose screen projection lies strictly nearest to the pointer: the first one on ties.
class NearestOnScreen {
 public:
  NearestOnScreen(const QvCommon::Pointer& pointer, const Vector3& handlePosition, const VornEngine::Vector2& screen)
      : m_pointer(pointer), m_handlePosition(handlePosition), m_screen(screen) {}
  // True when the candidate is the nearest so far.
  bool Offer(const Vector3& candidate) {
    VornEngine::Vector2 projected;
    m_pointer.WorldToScreenPoint(m_handlePosition, candidate, projected);
    const float distance = (projected - m_screen).SqrMagnitude();
    // m_found lets the first candidate in whatever its distance; m_distance starts at 0 and would
    // otherwise refuse it.
    if (m_found && distance >= m_distance) return false;
    m_found = true;
    m_distance = distance;
    m_point = candidate;
    return true;
  }
  bool Found() const { return m_found; }
  const Vector3& Point() const { return m_point; }

 private:
  const QvCommon::Pointer& m_pointer;
  Vector3 m_handlePosition;
  VornEngine::Vector2 m_screen;
  bool m_found = false;
  float m_distance = 0;
  Vector3 m_point = Vector3::zero;
};

// The box is in the target's own space, so BeginSnap can store it once and ForEachCorner places it
// by the transform of the moment.
VornEngine::Bounds LocalBounds(const VornEngine::Transform& target) {
  if (auto* exposed = target.GetComponent<QvCommon::ExposeToEditor>()) return exposed->Bounds();
  const auto* filter = target.GetComponent<VornEngine::MeshFilter>();
  if (filter && filter->SharedMesh()) return filter->SharedMesh()->Bounds();
  const auto* skinned = target.GetComponent<VornEngine::SkinnedMeshRenderer>();
  if (skinned && skinned->SharedMesh()) return skinned->SharedMesh()->Bounds();
  return VornEngine::Bounds();
}

}  // namespace

// ---- BaseHandle ----

void PositionHandle::SetSharedLockObject(std::shared_ptr<QvCommon::LockObject> value) {
  AssignLockObject(std::move(value), &AddModeLocks);
}

void PositionHandle::SetCurrentMode(Mode mode) {
  if (mode == CurrentMode()) return;
  BaseHandle::SetCurrentMode(mode);
  // Assigned again once the mode has changed, because AddModeLocks picks the locked axis by mode.
  SetSharedLockObject(OwnLockObject());
}

Vector3 PositionHandle::Position() const { return HandleObjectPosition() + m_handleOffset; }

// The inverse of Position(): with an offset of (0, 1, 0), setting (5, 1, 0) puts the object at (5,
// 0, 0), and Position() gives (5, 1, 0) again.
void PositionHandle::SetPosition(const Vector3& position) { Transform()->SetPosition(position - m_handleOffset); }

void PositionHandle::UpdateMatrices() {
  // OnDrag uses both matrices without refreshing them, so OnBeginDrag updates them first.
  m_matrix = HandleMatrix();
  m_inverse = m_matrix.Inverse();
}

RuntimeHandleAxis PositionHandle::HitTest(float& distance) {
  UpdateMatrices();
  VornEngine::Ray ray;
  if (Model && PointerRay(ray)) return Model->HitTest(ray, distance);
  if (!Appearance || !PointerRay(ray)) return BaseHandle::HitTest(distance);
  FillDrawingSettings(m_settings, Position(), Rotation());
  return Appearance->HitTestPositionHandle(*WindowCamera(), ray, m_settings, distance);
}

void PositionHandle::RefreshCommandBuffer(QvCommon::IQvECamera* camera) {
  if (!Appearance || !camera || !camera->Camera() || !camera->CommandBuffer()) return;
  FillDrawingSettings(m_settings, Position(), Rotation());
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
    if ((!lock || !lock->IsPositionLocked()) && pointer) {
      // Stored so that UpdateSnapping waits for the pointer to move before it searches; an old
      // position would start a search at once.
      pointer->XY(Position(), m_prevMousePosition);
      BeginSnap();
    }
  } else {
    SetSelectedAxis(RuntimeHandleAxis::None);
    const QvCommon::RuntimeTools* tools = Tools();
    // The chosen grab point is kept while the shared tool is still snapping.
    if (!tools || !tools->IsSnapping()) m_handleOffset = Vector3::zero;
  }
  if (auto* model = dynamic_cast<PositionHandleModel*>(Model.Get())) model->SetIsVertexSnapping(value);
}

void PositionHandle::OnIsSnappingChanged() {
  const QvCommon::RuntimeTools* tools = Tools();
  if (tools && tools->IsSnapping()) {
    BeginSnap();
  } else {
    m_handleOffset = Vector3::zero;
    if (auto* model = dynamic_cast<PositionHandleModel*>(Model.Get())) model->SetIsVertexSnapping(false);
  }
}

void PositionHandle::BeginSnap() {
  const VornEngine::Camera* camera = WindowCamera();
  if (!camera) return;
  if (auto* model = dynamic_cast<PositionHandleModel*>(Model.Get())) model->SetIsVertexSnapping(true);
  ClearSnapping();
  for (const VornEngine::Ref<VornEngine::Transform>& target : RealTargets()) {
    if (!target) continue;
    // Both lists skip null targets and grow together, so index i names the same target in each;
    // m_targetLayers gets the same length for that reason.
    m_snapTargets.push_back(target);
    m_snapTargetsBounds.push_back(LocalBounds(*target));
  }
  m_targetLayers.assign(m_snapTargets.size(), 0);

  const std::array<VornEngine::Plane, 6> planes = camera->CalculateFrustumPlanes();
  // Candidates are gathered once, when snapping starts. Objects that come into view later are not
  // added, and FindSnapPoint skips those destroyed since.
  for (QvCommon::ExposeToEditor* exposed : QvCommon::RuntimeObjects::FindAll()) {
    if (!exposed->CanSnap || !exposed->SceneObject()->ActiveInHierarchy()) continue;
    const VornEngine::Transform* transform = exposed->Transform();
    const Vector3 centre = transform->TransformPoint(exposed->Bounds().center);
    // Only the centre of the box is tested against the six planes, so an object partly in view
    // with its centre outside is left out.
    const bool inView = std::all_of(planes.begin(), planes.end(), [&](const VornEngine::Plane& plane) {
      return plane.GetDistanceToPoint(centre) >= 0;
    });
    const bool isTarget = std::any_of(m_snapTargets.begin(), m_snapTargets.end(),
                                      [&](const VornEngine::Ref<VornEngine::Transform>& t) { return t == transform; });
    // The targets are excluded, or a drag would snap them onto their own points.
    if (inView && !isTarget) m_allExposedToEditor.emplace_back(exposed);
  }
}

void PositionHandle::ClearSnapping() {
  m_targetLayers.clear();
  m_snapTargets.clear();
  m_snapTargetsBounds.clear();
  m_allExposedToEditor.clear();
}

// ---- Snapping search ----

void PositionHandle::UpdateSnapping() {
  // This runs outside snap mode too. A drag along Y is left alone, because dropping the targets
  // each frame would undo the lift.
  if (IsDragging() && SnapToGround && SelectedAxis() != RuntimeHandleAxis::Y) DropTargetsOnGround();
  if (!IsSnapMode()) return;
  QvCommon::Pointer* pointer = Window()->Pointer();
  if (!pointer) return;
  VornEngine::Vector2 screen;
  pointer->XY(Position(), screen);
  if (IsDragging()) SetSelectedAxis(RuntimeHandleAxis::Snap);
  if ((screen - m_prevMousePosition).SqrMagnitude() <= 1e-10f) return;
  // Stored before the search, so one that finds nothing is not repeated until the pointer moves
  // again.
  m_prevMousePosition = screen;
  Vector3 point;
  if (!FindSnapPoint(IsDragging(), screen, point)) return;
  // Dragging moves the grab point (the base step carries the targets); choosing only moves the grab point.
  if (IsDragging()) {
    SetPosition(point);
  } else {
    m_handleOffset = point - HandleObjectPosition();
  }
}

bool PositionHandle::FindSnapPoint(bool dragging, const VornEngine::Vector2& screen, Vector3& point) {
  // Two choices make four searches: box corners or mesh vertices, taken from the targets while
  // choosing a grab point and from other objects while dragging it.
  const QvCommon::RuntimeTools* tools = Tools();
  QvCommon::Pointer* pointer = Window()->Pointer();
  NearestOnScreen nearest(*pointer, Position(), screen);
  const auto offer = [&nearest](const Vector3& candidate) { nearest.Offer(candidate); };
  const bool byBoxes = tools && tools->SnappingMode() == QvCommon::SnappingMode::BoundingBox;
  if (byBoxes && !dragging) {
    for (std::size_t i = 0; i < m_snapTargets.size(); ++i) {
      if (m_snapTargets[i]) ForEachCorner(m_snapTargetsBounds[i], *m_snapTargets[i], offer);
    }
  } else if (byBoxes) {
    for (const VornEngine::Ref<QvCommon::ExposeToEditor>& exposed : m_allExposedToEditor) {
      if (exposed) ForEachCorner(exposed->Bounds(), *exposed->Transform(), offer);
    }
  } else if (!dragging) {
    for (const VornEngine::Ref<VornEngine::Transform>& target : RealTargets()) {
      if (target) ForEachVertex(*target->SceneObject(), offer);
    }
  } else {
    const VornEngine::SceneObject* under = nullptr;
    // The object hit may be any collider in the ray mask, not just one from m_allExposedToEditor.
    // If it has no readable mesh it offers no vertices, and the method returns false.
    if (VornEngine::Transform* hit = RaycastUnderPointer()) {
      under = hit->SceneObject();
    } else {
      // Nothing under the pointer: the object whose box corner comes nearest to it.
      NearestOnScreen nearestCorner(*pointer, Position(), screen);
      for (const VornEngine::Ref<QvCommon::ExposeToEditor>& exposed : m_allExposedToEditor) {
        if (!exposed) continue;
        ForEachCorner(exposed->Bounds(), *exposed->Transform(), [&](const Vector3& corner) {
          // Corners only choose the object here, so they go to a separate nearestCorner; offered
          // to nearest, a corner could win over a vertex.
          if (nearestCorner.Offer(corner)) under = exposed->SceneObject();
        });
      }
    }
    if (under) ForEachVertex(*under, offer);
  }
  if (!nearest.Found()) return false;
  point = nearest.Point();
  return true;
}

VornEngine::Transform* PositionHandle::RaycastUnderPointer() {
  VornEngine::Ray ray;
  if (!PointerRay(ray)) return nullptr;
  const int mask = Editor() ? Editor()->CameraLayerSettings().RaycastMask() : VornEngine::Physics::DefaultRaycastLayers;
  m_targetLayers.resize(m_snapTargets.size());
  for (std::size_t i = 0; i < m_snapTargets.size(); ++i) {
    if (!m_snapTargets[i]) continue;
    m_targetLayers[i] = m_snapTargets[i]->SceneObject()->Layer();
    m_snapTargets[i]->SceneObject()->SetLayer(kSnapTargetLayer);
  }
  VornEngine::RaycastHit hit;
  const bool found = VornEngine::Physics::Raycast(ray, hit, Mathf::Infinity, mask & ~(1 << kSnapTargetLayer));
  // Runs whether or not the ray hit. A return between the two loops would leave the targets on the
  // snap layer.
  for (std::size_t i = 0; i < m_snapTargets.size(); ++i) {
    if (m_snapTargets[i]) m_snapTargets[i]->SceneObject()->SetLayer(m_targetLayers[i]);
  }
  return found ? hit.Transform() : nullptr;
}

// ---- Ground ----

void PositionHandle::DropTargetsOnGround() {
  const VornEngine::Camera* camera = WindowCamera();
  if (!camera || ActiveTargets().empty()) return;
  SnapActiveTargetsToGround(ActiveTargets(), *camera, true);
  if (const VornEngine::Ref<VornEngine::Transform>& first = ActiveTargets().front()) {
    // The handle object itself goes to the first target, so m_handleOffset is not taken off as
    // SetPosition would do.
    Transform()->SetPosition(first->Position());
  }
}

void PositionHandle::SnapActiveTargetsToGround(const TransformArray& targets, const VornEngine::Camera& camera,
                                               bool rotate) {
  const std::array<VornEngine::Plane, 6> planes = camera.CalculateFrustumPlanes();
  for (const VornEngine::Ref<VornEngine::Transform>& target : targets) {
    if (!target) continue;
    const Vector3 position = target->Position();
    // Looking down from where the view ends above the target finds the ground even from below it.
    const VornEngine::Ray up(position, Vector3::up);
    bool above = false;
    Vector3 top;
    for (const VornEngine::Plane& plane : planes) {
      float enter = 0;
      if (!plane.Raycast(up, enter)) continue;
      above = true;
      top = up.GetPoint(enter);
    }
    if (!above) continue;
    const VornEngine::RaycastHit* nearest = nullptr;
    float nearestDistance = 0;
    // Every layer: the ground is whatever collider lies below.
    const std::vector<VornEngine::RaycastHit> hits =
        VornEngine::Physics::RaycastAll(VornEngine::Ray(top, Vector3::down), Mathf::Infinity, ~0);
    for (const VornEngine::RaycastHit& hit : hits) {
      // IsChildOf is also true for the transform itself, so neither the target nor its children
      // count as ground.
      if (!hit.Transform() || hit.Transform()->IsChildOf(target.Get())) continue;
      // Measured from the target, not from top: with the target at y = 5 and hits straight below
      // top at 20, 3 and 0, the squares are 225, 4 and 25, so the floor at 3 wins over the roof.
      const float distance = (hit.Point() - position).SqrMagnitude();
      if (nearest && distance >= nearestDistance) continue;
      nearest = &hit;
      nearestDistance = distance;
    }
    if (!nearest) continue;
    target->SetPosition(nearest->Point());
    if (rotate) {
      // The turn that brings the target's up onto the surface normal is multiplied on the left, so
      // it acts in world space on top of the existing rotation.
      target->SetRotation(VornEngine::Quaternion::RotationBetween(target->Up(), nearest->Normal()) *
                          target->Rotation());
    }
  }
}

// ---- Grid ----

void PositionHandle::SnapActiveTargetsToGrid() {
  if (Mathf::Approximately(SizeOfGrid(), 0)) return;
  for (const VornEngine::Ref<VornEngine::Transform>& t : ActiveTargets()) {
    // Each target gets its own offset, so the spacing between targets can change.
    if (t) t->SetPosition(t->Position() + GetGridOffset(SizeOfGrid(), t->Position()));
  }
}

// ---- Steps ----

void PositionHandle::OnEnableOverride() {
  BaseHandleInput* input = GetComponent<BaseHandleInput>();
  // An input that serves another handle on the same object is not taken over; this handle adds its
  // own.
  if (!input || input->GetHandle() != this) {
    input = SceneObject()->AddComponent<PositionHandleInput>();
    input->SetHandle(this);
  }
  m_isInVertexSnappingMode = false;
  ClearSnapping();
  m_handleOffset = Vector3::zero;
  if (QvCommon::RuntimeTools* tools = Tools()) {
    // Switched off before subscribing, so this change does not call back into a handle still being
    // set up. The direct call at the end then brings offset and model in line.
    tools->SetIsSnapping(false);
    m_isSnappingChanged = tools->IsSnappingChanged().Subscribe([this] { OnIsSnappingChanged(); });
  }
  OnIsSnappingChanged();
}

void PositionHandle::OnDisableOverride() {
  // Switched off while still subscribed, so that OnIsSnappingChanged can clear the offset and the
  // model's snap state.
  if (QvCommon::RuntimeTools* tools = Tools()) tools->SetIsSnapping(false);
  m_isSnappingChanged.Reset();
  ClearSnapping();
}

void PositionHandle::UpdateOverride() {
  BaseHandle::UpdateOverride();
  UpdateCurrentMode();
  const QvCommon::RuntimeTools* tools = Tools();
  if (tools && tools->IsViewing()) {
    SetSelectedAxis(RuntimeHandleAxis::None);
    return;
  }
  if (!IsWindowActive() || !IsPointerOverWindow()) return;
  UpdateSnapping();
}

bool PositionHandle::OnBeginDrag() {
  if (!BaseHandle::OnBeginDrag()) return false;
  UpdateMatrices();
  // All three start equal: m_initPosition is the base for Report, m_cursorPosition gathers the
  // unstepped movement, and m_currentPosition holds the stepped place.
  m_initPosition = m_currentPosition = m_cursorPosition = Position();
  VornEngine::Ray ray;
  if (!PointerRay(ray)) return false;

  // In snap mode, unless the Snap part is selected, a drag starts only within 10 pixels of the
  // grab point on both screen axes: 8 right and 9 up starts it, 12 right does not.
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
  // Parts other than the three axes, such as Snap, pass a zero direction.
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
  // Brought into handle space, where clearing a component means clearing a handle axis.
  Vector3 delta = m_inverse.MultiplyVector(point - m_prevPoint);
  // Taken before the mask: a movement of (3, 4, 0) on X has length 5 and is masked to (3, 0, 0),
  // so the handle moves 5 along X, not 3.
  const float length = delta.Magnitude();
  const RuntimeHandleAxis axis = SelectedAxis();
  const auto keeps = [axis](RuntimeHandleAxis part) {
    switch (axis) {
      case RuntimeHandleAxis::X:
      case RuntimeHandleAxis::Y:
      case RuntimeHandleAxis::Z:
      case RuntimeHandleAxis::XY:
      case RuntimeHandleAxis::XZ:
      // XZ keeps x and z and drops y; a part outside this list keeps all three.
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
    // Gathers movement smaller than a step, so a slow drag adds up instead of being lost.
    m_cursorPosition += offset;
    // A step is taken once the gap reaches two thirds of a unit: with unit 1, 0.6 gives 0.9 and
    // stays, 0.7 gives 1.05 and moves 1. The gap is then -0.3, too small to step back, so the
    // handle does not flicker. One call moves at most one unit per axis; a gap of 3.2 closes over
    // three calls.
    const auto step = [unit](float e) {
      if (Mathf::Abs(e * 1.5f) < unit) return 0.0f;
      return e >= 0 ? unit : -unit;
    };
    const Vector3 e = m_cursorPosition - m_currentPosition;
    m_currentPosition += Vector3{step(e.x), step(e.y), step(e.z)};
    SetPosition(m_currentPosition);
    if (SnapToGrid() && SizeOfGrid() != 0) {
      // The grid correction goes into m_currentPosition too, so the next gap is measured from the
      // place actually taken.
      m_currentPosition += GetGridOffset(SizeOfGrid(), Position());
      SetPosition(m_currentPosition);
    }
  }

  const VornEngine::Camera* camera = WindowCamera();
  // A step that ends beyond 95 percent of the far clip distance is taken back, before the handle
  // drops out of view: with a far plane of 1000 the limit is 950.
  if ((Position() - camera->Transform()->Position()).Magnitude() > 0.95f * camera->FarClipPlane()) {
    SetPosition(previousPosition);
    m_currentPosition = previousCurrent;
  } else {
    // Advanced only for an accepted step, so the next delta starts from the last point that was
    // applied.
    m_prevPoint = point;
  }
  Report(unit);
}

void PositionHandle::Report(float unit) {
  // The total since OnBeginDrag, not this frame's share; with unit 0.5, 2.96 is shown as 3.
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
  // The grid comes first, so the ground search starts from the snapped place and has the last word
  // on height.
  if (SnapToGrid()) SnapActiveTargetsToGrid();
  if (SnapToGround) DropTargetsOnGround();
}

}  // namespace Arbelt::QvHandles
