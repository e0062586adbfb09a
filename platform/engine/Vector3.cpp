/*
 * Holds the 3D vector's angles, interpolation, projection and text, built on the header's inline
 * dot, cross and length helpers. Degenerate input is mostly caught by a threshold before a
 * division and gets a fallback result. The functions keep no state; only the orthonormalising one
 * writes its results back through its arguments.
 */
#include "platform/engine/Vector3.h"

#include <fmt/format.h>

#include <ostream>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace VornEngine {

// ---- Components ----

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

float& Vector3::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw ArgumentOutOfRangeException("Invalid Vector3 index " + std::to_string(index), "index");
  }
}

// ---- Products and measures ----

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // The axis only picks the sign; the size is still the full angle between the vectors, not the
  // turn measured around the axis. From +x to +y the cross product is +z, so a +z axis gives +90
  // and a -z axis -90.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

// ---- Interpolation ----

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// The direction turns inside the plane of a and b: towards the part of b perpendicular to a. For opposite
// directions that plane is not defined, so any perpendicular serves; for (nearly) zero inputs there is no
// direction at all and the blend is linear.
Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  float lengthA = a.Magnitude();
  float lengthB = b.Magnitude();
  // Negated so that a NaN length also takes the linear path.
  if (!(lengthA > kEpsilon && lengthB > kEpsilon)) return LerpUnclamped(a, b, t);
  Vector3 unitA = a / lengthA;
  Vector3 unitB = b / lengthB;
  float cosine = Mathf::Clamp(Dot(unitA, unitB), -1.0f, 1.0f);
  // Removing the part along unitA leaves a vector whose length is the sine of the angle between
  // the directions.
  Vector3 towardsB = unitB - unitA * cosine;
  float sine = towardsB.Magnitude();
  Vector3 direction = unitA;
  // A tiny sine with a positive cosine means practically equal directions, so unitA is kept and
  // nothing is divided by that sine; with a negative cosine they are opposite and still need a
  // turn.
  if (sine > 1e-6f || cosine < 0) {
    towardsB = sine > 1e-6f ? towardsB / sine : Orthogonal(unitA);
    // Atan2 on both sine and cosine stays accurate near 0 and 180 degrees, where an arc cosine
    // loses precision.
    float angle = Mathf::Atan2(sine, cosine) * t;
    direction = unitA * Mathf::Cos(angle) + towardsB * Mathf::Sin(angle);
  }
  // Halfway from (2, 0, 0) to (0, 4, 0) the direction has turned 45 degrees and the length is 3,
  // about (2.12, 2.12, 0).
  return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 toTarget = target - current;
  float sqrDistance = toTarget.SqrMagnitude();
  // Also catches a zero distance, which the division below could not take.
  if (sqrDistance == 0 || (maxDistanceDelta >= 0 && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

// ---- Projection and shaping ----

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
  float sqrMagnitude = onNormal.SqrMagnitude();
  if (sqrMagnitude < Mathf::Epsilon) return zero;
  // Dividing by the squared length makes the length of onNormal irrelevant: (3, 4, 0) onto (2, 0,
  // 0) is (12, 0, 0) / 4 = (3, 0, 0).
  return onNormal * Dot(vector, onNormal) / sqrMagnitude;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
  float sqrMagnitude = planeNormal.SqrMagnitude();
  if (sqrMagnitude < Mathf::Epsilon) return vector;
  return vector - planeNormal * Dot(vector, planeNormal) / sqrMagnitude;
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
  return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
  float sqrMagnitude = vector.SqrMagnitude();
  if (sqrMagnitude <= maxLength * maxLength) return vector;
  return vector / Mathf::Sqrt(sqrMagnitude) * maxLength;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  float length = normal.Magnitude();
  // The normal must be unit before the next line, which subtracts the projection without dividing
  // by a squared length.
  normal = length > kEpsilon ? normal / length : right;
  tangent -= normal * Dot(normal, tangent);
  length = tangent.Magnitude();
  // What is left of the tangent is measured only after the subtraction, so a zero tangent and one
  // parallel to the normal take the same fallback.
  tangent = length > kEpsilon ? tangent / length : Orthogonal(normal);
}

// ---- Text ----

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }

std::ostream& operator<<(std::ostream& out, const Vector3& v) { return out << v.ToString(); }

}  // namespace VornEngine
