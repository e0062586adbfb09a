/*
 * Holds the 2D vector operations that need a square root, trigonometry, an exception or
 * formatting, built on the header's inline arithmetic. Stepping and length limiting compare
 * squared lengths first and take a root only when the result must be scaled.
 */
#include "platform/engine/Vector2.h"

#include <fmt/format.h>

#include <ostream>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace VornEngine {

// ---- Components ----

float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

// The const overload forwards here, so both share one range check.
float& Vector2::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentOutOfRangeException("Invalid Vector2 index " + std::to_string(index), "index");
  }
}

// ---- Length ----

float Vector2::Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
  float magnitude = Magnitude();
  // A NaN length fails the comparison too and gives zero.
  return magnitude > kEpsilon ? *this / magnitude : zero;
}

// ---- Products and measures ----

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Rounding can push the quotient just past 1, where the arc cosine is NaN.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, so the angle is +90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// ---- Interpolation and shaping ----

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  Vector2 toTarget = target - current;
  float sqrDistance = toTarget.SqrMagnitude();
  // Returning the target itself avoids overshoot and rounding drift, and the zero test prevents a
  // division by zero below. A negative delta skips the reach test and moves away from the target.
  if (sqrDistance == 0 || (maxDistanceDelta >= 0 && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
  float sqrMagnitude = vector.SqrMagnitude();
  if (sqrMagnitude <= maxLength * maxLength) return vector;
  // With a limit of 5, (6, 8) has length 10 and becomes (3, 4).
  return vector / Mathf::Sqrt(sqrMagnitude) * maxLength;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
  // Expects a unit normal: (1, -1) off (0, 1) gives (1, 1), while a normal of length 2 would make
  // the correction four times as large.
  return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

// ---- Text ----

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }

std::ostream& operator<<(std::ostream& out, const Vector2& v) { return out << v.ToString(); }

}  // namespace VornEngine
