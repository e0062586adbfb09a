#include "platform/physics/RayGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VornEngine::RayGeometry {
namespace {

// Vector3's indexer checks its argument out of line, which shows in every query's box pass.
inline float Along(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

bool SlabInterval(const Vector3& origin, const Vector3& direction, const Vector3& min, const Vector3& max,
                  float& enter, float& exit, int& enterAxis) {
  enter = -std::numeric_limits<float>::infinity();
  exit = std::numeric_limits<float>::infinity();
  enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    float o = Along(origin, axis);
    float d = Along(direction, axis);
    float lo = Along(min, axis);
    float hi = Along(max, axis);
    if (d == 0.0f) {
      // Parallel to this pair of faces: dividing would give 0/0 for an origin on a face.
      if (o < lo || o > hi) return false;
      continue;
    }
    float t1 = (lo - o) / d;
    float t2 = (hi - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      enterAxis = axis;
    }
    exit = std::min(exit, t2);
    if (!(enter <= exit)) return false;
  }
  return true;
}

Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
  const Vector3& c = local.center;
  const Vector3& e = local.extents;
  Bounds world;
  world.center = m.MultiplyPoint3x4(c);
  world.extents = {std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
                   std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
                   std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z};
  return world;
}

bool InsideSphere(const Vector3& point, const Vector3& center, float radius) {
  return (point - center).SqrMagnitude() < radius * radius;
}

bool SphereEntry(const Vector3& origin, const Vector3& unitDirection, const Vector3& center, float radius,
                 float& distance) {
  Vector3 offset = origin - center;
  float along = -Vector3::Dot(offset, unitDirection);  // to the point of closest approach
  // Measured from the closest approach rather than as b^2 - c, which cancels badly for far spheres.
  Vector3 closest = offset + unitDirection * along;
  float halfChord2 = radius * radius - closest.SqrMagnitude();
  if (!(halfChord2 >= 0.0f)) return false;
  float t = along - std::sqrt(halfChord2);
  if (!(t >= 0.0f)) return false;
  distance = t;
  return true;
}

Vector3 Unit(const Vector3& v) {
  // Tiny triangles have normals far below the vector's own normalising threshold; scaling by the largest
  // component first keeps their direction.
  float largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
  if (!(largest > 0.0f) || !std::isfinite(largest)) return Vector3::zero;
  Vector3 scaled = v / largest;
  return scaled / scaled.Magnitude();
}

Vector3 WorldNormal(const Matrix4x4& w, const Vector3& n) {
  return Unit({w.m00 * n.x + w.m10 * n.y + w.m20 * n.z, w.m01 * n.x + w.m11 * n.y + w.m21 * n.z,
               w.m02 * n.x + w.m12 * n.y + w.m22 * n.z});
}

}  // namespace VornEngine::RayGeometry
