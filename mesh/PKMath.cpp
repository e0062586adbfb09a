/*
 * Plain geometry on 2D points and segments, with component-wise comparisons for two, three and
 * four dimensions. The functions keep no state; the rectangle test is built on the segment test.
 */
#include "mesh/PKMath.h"

#include <algorithm>
#include <cmath>

namespace Arbelt::PlykitIntegration::PKMath {

using VornEngine::Vector2;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

// Both components of o must be nonzero, or the result is infinite or not a number.
Vector2 DivideBy(Vector2 v, Vector2 o) { return {v.x / o.x, v.y / o.y}; }

// Turning (1, 0) about the origin by 90 degrees gives (0, -1).
Vector2 RotateAroundPoint(Vector2 v, Vector2 origin, float theta) {
  const float a = theta * kDegreesToRadians;
  const float c = std::cos(a), s = std::sin(a);
  const Vector2 d = v - origin;
  return {origin.x + d.x * c + d.y * s, origin.y - d.x * s + d.y * c};
}

float SqDistanceTo(Vector2 l0, Vector2 l1, Vector2 p) {
  const Vector2 segment = l1 - l0;
  const float length = segment.SqrMagnitude();
  // Both ends coincide, and the division below would be by zero.
  if (length == 0) return (p - l0).SqrMagnitude();
  // length holds the squared length, so t is the position along the segment from 0 to 1. For (0,
  // 0) to (4, 0) and p at (6, 3), t is 24 / 16 = 1.5, clamped to 1; the nearest point is (4, 0)
  // and the result 13.
  const float t = std::clamp(Dot(segment, p - l0) / length, 0.0f, 1.0f);
  return (p - (l0 + segment * t)).SqrMagnitude();
}

// Solves a1 + t * d = b1 + u * e by cross products; the segments meet if both t and u lie within 0
// to 1. The diagonals (0, 0)-(2, 2) and (0, 2)-(2, 0) give den -8 and t = u = 0.5. Overlapping
// segments on one line have den 0 and count as not meeting.
bool SegIntersects(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
  const Vector2 d = a2 - a1, e = b2 - b1, c = b1 - a1;
  const float den = d.x * e.y - d.y * e.x;
  if (den == 0) return false;
  const float t = (c.x * e.y - c.y * e.x) / den;
  const float u = (c.x * d.y - c.y * d.x) / den;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

bool Intersects(Vector2 min, Vector2 max, Vector2 uv0, Vector2 uv1) {
  auto inside = [&](Vector2 p) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; };
  // Needed besides the side tests, since a segment wholly inside crosses no side. min must not
  // exceed max on either axis.
  if (inside(uv0) || inside(uv1)) return true;
  const Vector2 lowerRight{max.x, min.y}, upperLeft{min.x, max.y};
  return SegIntersects(uv0, uv1, min, lowerRight) || SegIntersects(uv0, uv1, lowerRight, max) ||
         SegIntersects(uv0, uv1, max, upperLeft) || SegIntersects(uv0, uv1, upperLeft, min);
}

// The comparison is strict, so a delta of 0 makes even equal vectors differ; the same holds for
// Approx3 and Approx4.
bool Approx2(Vector2 a, Vector2 b, float delta) {
  return std::abs(a.x - b.x) < delta && std::abs(a.y - b.y) < delta;
}

bool Approx3(VornEngine::Vector3 a, VornEngine::Vector3 b, float delta) {
  return std::abs(a.x - b.x) < delta && std::abs(a.y - b.y) < delta && std::abs(a.z - b.z) < delta;
}

bool Approx4(VornEngine::Vector4 a, VornEngine::Vector4 b, float delta) {
  return std::abs(a.x - b.x) < delta && std::abs(a.y - b.y) < delta && std::abs(a.z - b.z) < delta &&
         std::abs(a.w - b.w) < delta;
}

}  // namespace Arbelt::PlykitIntegration::PKMath
