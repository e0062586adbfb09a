// Which part of a handle lies under the pointer ray: straight parts within a margin in pixels on screen, plane
// squares against the ray in the world.

#include <algorithm>
#include <cmath>

#include "handles/HandrelComponent.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::QvHandles {

using VornEngine::Mathf;
using VornEngine::Matrix4x4;
using VornEngine::Plane;
using VornEngine::Quaternion;
using VornEngine::Ray;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr float kInfinity = Mathf::Infinity;
constexpr float kLargest = Mathf::MaxValue;  // "no ring, but inside the sphere" and "not tested"

Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

// A vector of length 1e-5 or less becomes zero instead of being divided by its tiny length.
Vector3 NormalizedOrZero(const Vector3& v) { return v.Magnitude() > 1e-5f ? v / v.Magnitude() : Vector3::zero; }

}  // namespace

// ---- Planes and screen points ----

Plane HandrelComponent::GetDragPlane(const VornEngine::Camera& camera, const Vector3& axis,
                                     const QvHDrawingSettings& settings) const {
  const Vector3 cameraForward = camera.Transform()->Forward();
  const Vector3 turned = settings.Rotation * axis;
  // The plane normally faces against the view direction. When the turned axis runs along the view
  // (absolute dot about 1), the normal points from the handle to the camera instead. A zero axis,
  // as HitTestRotationHandle passes, gives dot 0 and so the view-facing plane.
  const float dot = std::fabs(Vector3::Dot(cameraForward, turned));
  const Vector3 normal = Mathf::Approximately(dot, 1) ? camera.Transform()->Position() - settings.Position
                                                       : -cameraForward;
  return Plane(NormalizedOrZero(normal), settings.Position);
}

bool HandrelComponent::GetPointOnDragPlane(const Plane& plane, const Ray& ray, Vector3& point) {
  float distance = 0;
  if (plane.Raycast(ray, distance)) {
    point = ray.GetPoint(distance);
    return true;
  }
  point = Vector3::zero;
  return false;
}

bool HandrelComponent::GetScreenPosition(const VornEngine::Camera& camera, const Ray& ray, const Vector3& position,
                                         Vector2& point) {
  // Callers hold a world ray, not a pixel. The ray is cut with a view-facing plane through
  // position and the cut is projected, which gives the pointer in the same pixel space as the
  // handle's own projected points.
  const Plane plane(-camera.Transform()->Forward(), position);
  float distance = 0;
  if (!plane.Raycast(ray, distance)) {
    point = Vector2::zero;
    return false;
  }
  point = XY(camera.WorldToScreenPoint(ray.GetPoint(distance)));
  return true;
}

bool HandrelComponent::Intersect(const Ray& ray, const Vector3& center, float radius, float& hit1, float& hit2) {
  hit1 = 0;
  hit2 = 0;
  // l runs from the ray origin to the centre, tc is its share along the ray (this needs a unit
  // direction), and q is the squared distance from centre to ray. Origin 0, direction z, centre
  // (1, 0, 5), radius 2: tc = 5, q = 26 - 25 = 1, h = 1.73, hits at 3.27 and 6.73.
  const Vector3 l = center - ray.Origin();
  const float tc = Vector3::Dot(l, ray.Direction());
  // A centre behind the origin counts as a miss, even when the origin itself is inside the sphere.
  if (tc < 0) return false;
  const float q = Vector3::Dot(l, l) - tc * tc;
  if (q > radius * radius) return false;
  const float h = std::sqrt(radius * radius - q);
  hit1 = tc - h;
  hit2 = tc + h;
  return true;
}

// ---- Part tests ----

float HandrelComponent::Margin() const {
  constexpr float kFingerMillimetres = 7;
  // dpi / 25.4 is pixels per millimetre, so 160 dpi gives 160 * 7 / 25.4 / 2 = 22 pixels. The
  // larger value is taken: the configured margin can widen the target but not shrink it below half
  // a finger.
  const float halfFinger = VornEngine::Screen::Dpi() * kFingerMillimetres / 25.4f / 2;
  return std::max(SelectionMargin() * m_selectionMarginPixels, halfFinger);
}

// Splits the pointer's offset into a part along the line and a part across it. From (100, 100) to
// the right, length 80, margin 10: pointer (185, 106) gives along 85 and across 6, a hit at
// distance 6; pointer (195, 100) gives along 95, beyond 90, a miss. A zero direction would make
// both parts 0 and accept any pointer, so the straight HitAxis handles an end-on axis itself.
bool HandrelComponent::HitScreenAxis(const Vector2& pointer, const Vector2& start, const Vector2& direction,
                                     float length, float& distance) const {
  const float m = Margin();
  Vector2 normal{-direction.y, direction.x};
  normal = normal.Magnitude() > 1e-5f ? normal / normal.Magnitude() : Vector2::zero;
  const Vector2 offset = pointer - start;
  const float across = std::fabs(Vector2::Dot(offset, normal));
  const float along = Vector2::Dot(offset, direction);
  if (along <= length + m && along >= -m && across <= m) {
    // A part shorter on screen than the margin is a point: everything near it ties.
    distance = length < m ? 0 : across;
    return true;
  }
  distance = kInfinity;
  return false;
}

bool HandrelComponent::HitAxis(const VornEngine::Camera& camera, const Ray& ray, const Vector3& axis,
                               const Matrix4x4& matrix, float& distance) const {
  const Vector3 origin = matrix.GetPosition();
  // MultiplyVector applies rotation and scale but no translation, which is why origin is added
  // again before projecting the tip.
  const Vector3 turned = matrix.MultiplyVector(axis);
  const Vector3 s0 = camera.WorldToScreenPoint(origin);
  const Vector3 s1 = camera.WorldToScreenPoint(origin + turned);
  const Vector2 v = XY(s1) - XY(s0);
  const float length = v.Magnitude();
  const Vector2 direction = length > 1e-5f ? v / length : Vector2::zero;
  Vector2 pointer;
  if (!GetScreenPosition(camera, ray, origin, pointer)) {
    distance = kInfinity;
    return false;
  }
  if (direction.SqrMagnitude() >= 1e-10f) return HitScreenAxis(pointer, XY(s0), direction, length, distance);
  // Seen end-on: a point at the handle's centre.
  if ((pointer - XY(s0)).Magnitude() <= Margin()) {
    distance = 0;
    return true;
  }
  distance = kInfinity;
  return false;
}

bool HandrelComponent::HitQuad(const VornEngine::Camera& camera, const Ray& ray, const Vector3& position,
                               const Vector3& axis, const Matrix4x4& matrix, float size, float& distance) const {
  const Plane plane(NormalizedOrZero(matrix.MultiplyVector(axis)), matrix.GetPosition());
  if (!plane.Raycast(ray, distance)) return false;
  const Matrix4x4 inverse = matrix.Inverse();
  const Vector3 p = inverse.MultiplyPoint(ray.GetPoint(distance));
  const Vector3 c = inverse.MultiplyVector(camera.Transform()->Position() - position);
  // The square is taken on the camera's side, as it is drawn.
  const float sides[3] = {c.x >= 0 ? 1.0f : -1.0f, c.y >= 0 ? 1.0f : -1.0f, c.z >= 0 ? 1.0f : -1.0f};
  const float local[3] = {p.x, p.y, p.z};
  // The side sign makes the camera's side positive on each axis. With size 0.5 and the camera at
  // negative x, p.x = -0.3 gives 0.3 and passes, while p.x = 0.2 gives -0.2 and fails. The
  // component along the normal is about 0, and the -0.01 slack lets it through despite rounding.
  for (int k = 0; k < 3; ++k) {
    const float along = local[k] * sides[k];
    if (along < -0.01f || along > size) return false;
  }
  return true;
}

bool HandrelComponent::HitAxis(const VornEngine::Camera& camera, const Ray& ray, const Matrix4x4& transform,
                               const Matrix4x4& objToWorld, float& minDistance) const {
  minDistance = kInfinity;
  const Matrix4x4 worldToCamera = camera.WorldToCameraMatrix();
  const Matrix4x4 ring = objToWorld * transform;
  // Camera space looks along -z: a larger z is nearer.
  const float centreDepth = worldToCamera.MultiplyPoint3x4(ring.MultiplyPoint3x4(Vector3::zero)).z;
  // The ring is a unit circle in the local XY plane, walked as 32 chords. 32 steps of 0.19634955
  // radians make 6.2831856, one full turn, so the last chord closes it.
  Vector3 previous = ring.MultiplyPoint3x4(Vector3::right);
  for (int k = 1; k <= 32; ++k) {
    const float angle = static_cast<float>(k) * 0.19634955f;
    const Vector3 point = ring.MultiplyPoint3x4(Vector3{std::cos(angle), std::sin(angle), 0});
    // A chord counts only if its end point is no further away than the centre, so the far half of
    // a ring cannot be picked. previous advances past skipped chords too, which keeps each chord
    // between neighbouring points.
    if (worldToCamera.MultiplyPoint3x4(point).z >= centreDepth) {
      const Vector3 a = camera.WorldToScreenPoint(previous);
      const Vector3 b = camera.WorldToScreenPoint(point);
      const Vector3 w = b - a;
      const float length = w.Magnitude();
      const Vector3 direction = length > 1e-5f ? w / length : Vector3::zero;
      if (direction != Vector3::zero) {
        Vector2 pointer;
        if (!GetScreenPosition(camera, ray, objToWorld.GetPosition(), pointer)) return false;
        float distance = kInfinity;
        if (HitScreenAxis(pointer, XY(a), XY(direction), length, distance) && distance < minDistance) {
          minDistance = distance;
          return true;
        }
      }
    }
    previous = point;
  }
  return false;
}

RuntimeHandleAxis HandrelComponent::HitAxis(const VornEngine::Camera& camera, const Ray& ray,
                                            const QvHDrawingSettings& settings,
                                            const Quaternion& startingRotationInv, float& distance) const {
  const Quaternion rotation = settings.Rotation * startingRotationInv;
  const float size = GetScreenScale(settings.Position, camera) * m_handleScale;
  // The rotation goes into the ring matrices instead, so this one matrix of position and uniform
  // size serves all three rings.
  const Matrix4x4 objToWorld = Matrix4x4::TRS(settings.Position, Quaternion::identity, Vector3{size, size, size});
  const auto ringMatrix = [](const Quaternion& r) { return Matrix4x4::TRS(Vector3::zero, r, Vector3::one); };
  float dX = kInfinity;
  float dY = kInfinity;
  float dZ = kInfinity;
  // An unturned ring circles local Z. Turning it by -90 degrees about up makes it circle X, and by
  // -90 degrees about right makes it circle Y.
  const bool hitX = HitAxis(camera, ray, ringMatrix(rotation * Quaternion::AngleAxis(-90, Vector3::up)), objToWorld,
                            dX);
  const bool hitY = HitAxis(camera, ray, ringMatrix(rotation * Quaternion::AngleAxis(-90, Vector3::right)),
                            objToWorld, dY);
  const bool hitZ = HitAxis(camera, ray, ringMatrix(rotation), objToWorld, dZ);
  // Strictly nearest: rings at exactly equal distances give no ring.
  if (hitX && dX < dY && dX < dZ) {
    distance = dX;
    return RuntimeHandleAxis::X;
  }
  if (hitY && dY < dX && dY < dZ) {
    distance = dY;
    return RuntimeHandleAxis::Y;
  }
  if (hitZ && dZ < dX && dZ < dY) {
    distance = dZ;
    return RuntimeHandleAxis::Z;
  }
  // distance is left untouched here; HitTestRotationHandle writes its own value in that case.
  return RuntimeHandleAxis::None;
}

bool HandrelComponent::HitCenter(const VornEngine::Camera& camera, const Ray& ray, const Vector3& position,
                                 float& distance) {
  const Vector3 centre = camera.WorldToScreenPoint(position);
  Vector2 pointer;
  if (!GetScreenPosition(camera, ray, position, pointer)) {
    distance = kInfinity;
    return false;
  }
  distance = (pointer - XY(centre)).Magnitude();
  return distance <= Margin();
}

RuntimeHandleAxis HandrelComponent::ClosestAxis(bool hitX, float dX, bool hitY, float dY, bool hitZ, float dZ,
                                                float& distance) {
  // The flags only detect that nothing was hit. The choice below goes by distance alone, so a
  // missed or untested part must carry a larger value than a real hit.
  if (!hitX && !hitY && !hitZ) {
    distance = kInfinity;
    return RuntimeHandleAxis::None;
  }
  // Ties go to Y, then X, then Z: distances 3, 3, 5 for X, Y, Z give Y, and 2, 4, 2 give X.
  if (dY <= dZ && dY <= dX) {
    distance = dY;
    return RuntimeHandleAxis::Y;
  }
  if (dX <= dY && dX <= dZ) {
    distance = dX;
    return RuntimeHandleAxis::X;
  }
  distance = dZ;
  return RuntimeHandleAxis::Z;
}

// ---- Handle tests ----

RuntimeHandleAxis HandrelComponent::HitTestPositionHandle(const VornEngine::Camera& camera, const Ray& ray,
                                                          const QvHDrawingSettings& settings, float& distance) {
  const QvCommon::LockObject* lock = settings.LockObject.get();
  const bool xLocked = lock != nullptr && lock->PositionX();
  const bool yLocked = lock != nullptr && lock->PositionY();
  const bool zLocked = lock != nullptr && lock->PositionZ();
  const float ss = GetScreenScale(settings.Position, camera);
  const float hs = m_handleScale;

  if (!m_positionHandleArrowOnly) {
    const Matrix4x4 m = Matrix4x4::TRS(settings.Position, settings.Rotation,
                                       m_invertZAxis ? Vector3{1, 1, -1} : Vector3::one);
    // m has no size in its scale, so the edge is given in world units: 0.23 of the axis length ss
    // * hs.
    const float size = 0.23f * ss * hs;
    struct Square {
      bool shown;
      Vector3 normal;
      RuntimeHandleAxis part;
    };
    // A square needs both of its axes free: with Y locked only XZ remains.
    const Square squares[3] = {{!xLocked && !zLocked, Vector3::up, RuntimeHandleAxis::XZ},
                               {!yLocked && !zLocked, Vector3::right, RuntimeHandleAxis::YZ},
                               {!xLocked && !yLocked, Vector3::forward, RuntimeHandleAxis::XY}};
    // A square always wins over an axis: the first one hit answers with its ray distance.
    for (const Square& square : squares) {
      if (square.shown && HitQuad(camera, ray, settings.Position, square.normal, m, size, distance)) {
        return square.part;
      }
    }
  }

  const Matrix4x4 ma = Matrix4x4::TRS(settings.Position, settings.Rotation, Vector3{ss, ss, ss});
  float dX = kLargest;
  float dY = kLargest;
  float dZ = kLargest;
  // A locked axis is not tested and keeps kLargest, while a missed one gets infinity. Both lose to
  // a hit, whose distance is at most the margin.
  const bool hitY = !yLocked && HitAxis(camera, ray, Vector3::up * hs, ma, dY);
  const bool hitZ = !zLocked && HitAxis(camera, ray, Forward() * hs, ma, dZ);
  const bool hitX = !xLocked && HitAxis(camera, ray, Vector3::right * hs, ma, dX);
  return ClosestAxis(hitX, dX, hitY, dY, hitZ, dZ, distance);
}

RuntimeHandleAxis HandrelComponent::HitTestRotationHandle(const VornEngine::Camera& camera, const Ray& ray,
                                                          const QvHDrawingSettings& settings, float& distance) {
  const float size = GetScreenScale(settings.Position, camera) * m_handleScale;
  // The sphere a press must meet reaches the margin beyond the rings, so a ring takes a press that far out too.
  const Vector3 centre = camera.WorldToScreenPoint(settings.Position);
  // A step of size to the camera's right shows how many pixels size covers, which converts the
  // margin to world units. With size 2, 100 pixels and a margin of 15, reach is 2.4 + 0.3 = 2.7.
  const Vector3 side = camera.WorldToScreenPoint(settings.Position + camera.Transform()->Right() * size);
  const float unitPixels = (XY(side) - XY(centre)).Magnitude();
  const float reach = 1.2f * size + (unitPixels > 1e-5f ? Margin() * size / unitPixels : 0);
  float near = 0;
  float far = 0;
  if (!Intersect(ray, settings.Position, reach, near, far)) {
    distance = kLargest;
    return RuntimeHandleAxis::None;
  }
  const RuntimeHandleAxis ring = HitAxis(camera, ray, settings, Quaternion::identity, distance);
  if (ring != RuntimeHandleAxis::None) return ring;

  // A press inside the sphere but on no ring still belongs to this handle. MaxValue is finite, so
  // HandrelHitTester ranks it ahead of an infinite miss.
  distance = kLargest;
  Vector3 point;
  GetPointOnDragPlane(GetDragPlane(camera, Vector3::zero, settings), ray, point);
  return (point - settings.Position).Magnitude() <= size ? RuntimeHandleAxis::Free : RuntimeHandleAxis::Screen;
}

RuntimeHandleAxis HandrelComponent::HitTestScaleHandle(const VornEngine::Camera& camera, const Ray& ray,
                                                       const QvHDrawingSettings& settings, float& distance) {
  // The centre is asked first because the three axes start there and would claim the same pixels.
  if (HitCenter(camera, ray, settings.Position, distance)) return RuntimeHandleAxis::Free;
  const float size = GetScreenScale(settings.Position, camera) * m_handleScale;
  const Matrix4x4 m = Matrix4x4::TRS(settings.Position, settings.Rotation, Vector3{size, size, size});
  float dX = kLargest;
  float dY = kLargest;
  float dZ = kLargest;
  const bool hitY = HitAxis(camera, ray, Vector3::up, m, dY);
  const bool hitZ = HitAxis(camera, ray, Forward(), m, dZ);
  const bool hitX = HitAxis(camera, ray, Vector3::right, m, dX);
  return ClosestAxis(hitX, dX, hitY, dY, hitZ, dZ, distance);
}

}  // namespace Arbelt::QvHandles
