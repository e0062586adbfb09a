/*
 * Small geometric tests and measures without state. The distance functions build on each other:
 * DistanceToLine measures to the point that ProjectPointOnLineSegment returns, and that one clamps
 * to an end according to PointOnWhichSideOfLineSegment.
 */
#include "core/MathHelper.h"

#include <cmath>
#include <limits>

using VornEngine::Quaternion;
using VornEngine::Ray;
using VornEngine::Vector3;

namespace Arbelt::QvCommon {

float MathHelper::CountOfDigits(float x) {
  // Without this case zero would give 0: log10(0.5) is about -0.3, which rounds up to 0.
  if (x == 0) return 1;
  // The added half lifts exact powers of ten to the next count: 10 gives log10(10.5), about 1.02,
  // hence 2, while log10(10) alone would give 1.
  return std::ceil(std::log10(std::fabs(x) + 0.5f));
}

bool MathHelper::Approximately(const Vector3& a, const Vector3& b, float sqrEpsilon) {
  // The tolerance is already squared: to accept points up to 0.1 apart, pass 0.01.
  return (a - b).SqrMagnitude() <= sqrEpsilon;
}

bool MathHelper::Approximately(const Quaternion& a, const Quaternion& b, float range) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so a range
  // of 0.01 accepts about 16 degrees.
  return Quaternion::Dot(a, b) >= 1 - range;
}

float MathHelper::RaySphereIntertsect(const Vector3& r0, const Vector3& d, const Vector3& s, float radius) {
  Vector3 offset = r0 - s;
  // The direction need not have length 1 but must not be zero, as the root is divided by 2a. From
  // (0,0,-5) along (0,0,1) to a unit sphere at the origin, a = 1, b = -10, c = 24, the
  // discriminant is 4 and the result (10 - 2) / 2 = 4.
  float a = Vector3::Dot(d, d);
  float b = 2 * Vector3::Dot(d, offset);
  float c = offset.SqrMagnitude() - radius * radius;
  // In double: a grazing ray's discriminant cancels to noise in float.
  double discriminant = static_cast<double>(b) * b - 4.0 * static_cast<double>(a) * c;
  if (discriminant < 0) return -1;
  return static_cast<float>((-b - std::sqrt(discriminant)) / (2.0 * a));
}

bool MathHelper::RayIntersectsTriangle(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c,
                                       float& distance, Vector3& point) {
  // The smallest positive float, so the determinant test below rejects exactly zero. Negative
  // determinants pass, which means that triangles are hit from both sides.
  constexpr float e = std::numeric_limits<float>::denorm_min();
  distance = 0;
  point = Vector3::zero;
  Vector3 edge1 = b - a;
  Vector3 edge2 = c - a;
  Vector3 p = Vector3::Cross(ray.Direction(), edge2);
  float det = Vector3::Dot(edge1, p);
  if (det > -e && det < e) return false;
  float invDet = 1.0f / det;
  Vector3 t = ray.Origin() - a;
  // u is the weight of b and v, below, the weight of c; a gets the remaining 1 - u - v.
  float u = Vector3::Dot(t, p) * invDet;
  if (u < 0 || u > 1) return false;
  Vector3 q = Vector3::Cross(t, edge1);
  float v = Vector3::Dot(ray.Direction(), q) * invDet;
  if (v < 0 || u + v > 1) return false;
  float hit = Vector3::Dot(edge2, q) * invDet;
  // Written as a negation so that a NaN distance counts as a miss too.
  if (!(hit > e)) return false;
  distance = hit;
  point = a * (1 - u - v) + b * u + c * v;
  return true;
}

int MathHelper::PointOnWhichSideOfLineSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
  Vector3 segment = b - a;
  Vector3 toPoint = point - a;
  if (Vector3::Dot(segment, toPoint) > 0) {
    // This compares the whole offset from a, so ProjectPointOnLineSegment passes a point already
    // on the line. With a at x = 0 and b at x = 4, x = 3 gives 0, x = 5 gives 2, and x = 0 or less
    // gives 1.
    return toPoint.Magnitude() <= segment.Magnitude() ? 0 : 2;
  }
  return 1;
}

Vector3 MathHelper::ProjectPointOnLineSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
  Vector3 direction = (b - a).Normalized();
  Vector3 projection = a + direction * Vector3::Dot(point - a, direction);
  switch (PointOnWhichSideOfLineSegment(a, b, projection)) {
    case 0: return projection;
    case 1: return a;
    default: return b;
  }
}

float MathHelper::DistanceToLine(const Vector3& point, const Vector3& a, const Vector3& b) {
  // The projection is clamped to the ends, so this is the distance to the segment and not to the
  // endless line through a and b.
  return Vector3::Distance(point, ProjectPointOnLineSegment(a, b, point));
}

float MathHelper::DistanceToFace(const Vector3& point, const std::vector<Vector3>& positions) {
  Vector3 sum;
  for (const Vector3& p : positions) sum += p;
  return Vector3::Distance(point, sum / static_cast<float>(positions.size()));
}

}  // namespace Arbelt::QvCommon
