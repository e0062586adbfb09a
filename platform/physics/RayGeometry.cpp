#include "platform/physics/RayGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/Lanes.h"

namespace VornEngine::RayGeometry {

// All three axes at once and free of data-dependent branches: rays come from every direction, so which face of a
// pair is nearer cannot be predicted, and the query's box pass runs this for every collider of every cast. An axis
// the ray runs parallel to takes no part beyond the check that the origin lies between its faces.
bool SlabInterval(const Vector3& origin, const Vector3& direction, const Vector3& min, const Vector3& max,
                  float& enter, float& exit, int& enterAxis) {
  using namespace Lanes;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The fourth lane is a parallel axis with the origin between its faces.
  const Float4 o{origin.x, origin.y, origin.z, 0.0f};
  const Float4 d{direction.x, direction.y, direction.z, 0.0f};
  const Float4 lo{min.x, min.y, min.z, 0.0f};
  const Float4 hi{max.x, max.y, max.z, 0.0f};
  const Mask4 parallel = d == Splat(0.0f);
  // Dividing would give 0/0 for an origin on a face of a parallel pair.
  if (Bits(parallel & ((o < lo) | (o > hi))) != 0) return false;
  const Float4 t1 = (lo - o) / d;
  const Float4 t2 = (hi - o) / d;
  const Float4 first = parallel ? Splat(-kInfinity) : Min(t1, t2);
  const Float4 second = parallel ? Splat(kInfinity) : Max(t2, t1);
  // In axis order, as a pass over the axes would take them: the first of equal entries names the axis, and a NaN
  // distance changes neither end.
  float near = -kInfinity, far = kInfinity;
  int nearAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const bool further = first[axis] > near;
    nearAxis = further ? axis : nearAxis;
    near = further ? first[axis] : near;
    far = std::min(far, second[axis]);
  }
  enter = near;
  exit = far;
  enterAxis = nearAxis;
  return near <= far;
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

Vector3 ClosestOnSegment(const Vector3& point, const Vector3& start, const Vector3& end) {
  Vector3 along = end - start;
  float length2 = along.SqrMagnitude();
  if (length2 == 0.0f) return start;
  float t = std::clamp(Vector3::Dot(point - start, along) / length2, 0.0f, 1.0f);
  return start + along * t;
}

// By the region of the triangle's plane the point projects into: a corner, an edge or the face.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
  const Vector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  const Vector3 bp = p - b;
  const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - c;
  const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denominator = va + vb + vc;
  if (denominator == 0.0f) return a;  // a degenerate triangle
  return a + ab * (vb / denominator) + ac * (vc / denominator);
}

void SphereDistance(const Vector3& point, const Vector3& center, float radius, float& distance, Vector3& normal) {
  const Vector3 offset = point - center;
  const float length = offset.Magnitude();
  distance = length - radius;
  normal = length > 0.0f ? Unit(offset) : Vector3::up;
}

Vector3 Unit(const Vector3& v) {
  using namespace Lanes;
  // Tiny triangles have normals far below the vector's own normalising threshold; scaling by the largest
  // component first keeps their direction. The three divisions of each step go as one.
  float largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
  if (!(largest > 0.0f) || !std::isfinite(largest)) return Vector3::zero;
  const Float4 scaled = Float4{v.x, v.y, v.z, 0.0f} / Splat(largest);
  const Float4 unit = scaled / Splat(std::sqrt(scaled[0] * scaled[0] + scaled[1] * scaled[1] + scaled[2] * scaled[2]));
  return {unit[0], unit[1], unit[2]};
}

Vector3 WorldNormal(const Matrix4x4& w, const Vector3& n) { return Unit(WorldNormalDirection(w, n)); }

Vector3 WorldNormalDirection(const Matrix4x4& w, const Vector3& n) {
  return {w.m00 * n.x + w.m10 * n.y + w.m20 * n.z, w.m01 * n.x + w.m11 * n.y + w.m21 * n.z,
          w.m02 * n.x + w.m12 * n.y + w.m22 * n.z};
}

}  // namespace VornEngine::RayGeometry
