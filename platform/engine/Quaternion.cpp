#include "platform/engine/Quaternion.h"

#include <fmt/format.h>

#include <ostream>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace VornEngine {
namespace {

// Below this, the sine of the angle between two unit vectors no longer carries a direction.
constexpr float kParallelSine = 1e-6f;

// Radians to degrees in [0, 360). The last step catches a tiny negative angle that rounds up to 360.
float ToDegrees0To360(float radians) {
  float degrees = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees >= 360.0f ? 0.0f : degrees;
}

constexpr Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

}  // namespace

// ---- Components ----

float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

float& Quaternion::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentOutOfRangeException("Invalid Quaternion index " + std::to_string(index), "index");
  }
}

// ---- Construction ----

// Y(y) * X(x) * Z(z) multiplied out in half angles.
Quaternion Quaternion::Euler(float x, float y, float z) {
  float halfX = x * Mathf::Deg2Rad * 0.5f;
  float halfY = y * Mathf::Deg2Rad * 0.5f;
  float halfZ = z * Mathf::Deg2Rad * 0.5f;
  float cx = Mathf::Cos(halfX), sx = Mathf::Sin(halfX);
  float cy = Mathf::Cos(halfY), sy = Mathf::Sin(halfY);
  float cz = Mathf::Cos(halfZ), sz = Mathf::Sin(halfZ);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 unit = axis.Normalized();
  if (unit.SqrMagnitude() == 0) return identity;
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float sine = Mathf::Sin(half);
  return {unit.x * sine, unit.y * sine, unit.z * sine, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 unitForward = forward.Normalized();
  if (unitForward.SqrMagnitude() == 0) return identity;
  Vector3 right = Vector3::Cross(up.Normalized(), unitForward).Normalized();
  if (right.SqrMagnitude() == 0) return RotationBetween(Vector3::forward, unitForward);
  return FromAxes(right, Vector3::Cross(unitForward, right), unitForward);
}

// The angle comes from atan2 of the sine and cosine, which stays accurate near 0 and 180 degrees where acos of
// the dot product does not.
Quaternion Quaternion::RotationBetween(const Vector3& from, const Vector3& to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  if (a.SqrMagnitude() == 0 || b.SqrMagnitude() == 0) return identity;
  Vector3 axis = Vector3::Cross(a, b);
  float sine = axis.Magnitude();
  float cosine = Vector3::Dot(a, b);
  if (sine <= kParallelSine) {
    if (cosine > 0) return identity;
    Vector3 halfTurnAxis = Vector3::Orthogonal(a);
    return {halfTurnAxis.x, halfTurnAxis.y, halfTurnAxis.z, 0};
  }
  float half = Mathf::Atan2(sine, cosine) * 0.5f;
  Vector3 v = axis * (Mathf::Sin(half) / sine);
  return {v.x, v.y, v.z, Mathf::Cos(half)};
}

// Reads the quaternion off the rotation matrix whose columns are the axes, from the largest of the trace and the
// diagonal so that the square root never sees a small or negative argument.
Quaternion Quaternion::FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
  float m00 = right.x, m10 = right.y, m20 = right.z;
  float m01 = up.x, m11 = up.y, m21 = up.z;
  float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

// ---- Reading back ----

// For q = Y * X * Z in half angles (hx, hy, hz):
//   (w + x, y - z) = (cos hx + sin hx) * (cos(hy - hz), sin(hy - hz))
//   (w - x, y + z) = (cos hx - sin hx) * (cos(hy + hz), sin(hy + hz))
// With x in [-90, 90] both factors are non-negative, so their lengths give hx and the two atan2 give the sum and
// difference of hy and hz. This stays accurate up to gimbal lock, where one factor vanishes and only the other
// combination is defined; there z is taken as 0.
Vector3 Quaternion::EulerAngles() const {
  Quaternion q = Normalized();
  float plus = Mathf::Sqrt((q.w + q.x) * (q.w + q.x) + (q.y - q.z) * (q.y - q.z));
  float minus = Mathf::Sqrt((q.w - q.x) * (q.w - q.x) + (q.y + q.z) * (q.y + q.z));
  float halfX = Mathf::Atan2(plus - minus, plus + minus);
  float difference = Mathf::Atan2(q.y - q.z, q.w + q.x);
  float sum = Mathf::Atan2(q.y + q.z, q.w - q.x);
  constexpr float kGimbal = 1e-6f;
  if (minus < kGimbal) sum = difference;
  if (plus < kGimbal) difference = sum;
  return {ToDegrees0To360(halfX * 2.0f), ToDegrees0To360(sum + difference), ToDegrees0To360(sum - difference)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  Quaternion q = Normalized();
  Vector3 imaginary{q.x, q.y, q.z};
  float sine = imaginary.Magnitude();
  degrees = 2.0f * Mathf::Atan2(sine, q.w) * Mathf::Rad2Deg;
  axis = sine > 0 ? imaginary / sine : Vector3::right;
}

// ---- Normalising ----

Quaternion Quaternion::Normalized() const {
  float magnitude = Mathf::Sqrt(Dot(*this, *this));
  if (magnitude < Mathf::Epsilon) return identity;
  return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

// ---- Relations ----

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return cosine > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

// ---- Interpolation ----

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Equal (or opposite, after the sign flip) inputs have no angle to divide by; they fall back to the normalised
// linear blend, which is exact there.
Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float cosine = Dot(a, b);
  Quaternion end = cosine < 0 ? Negated(b) : b;
  cosine = Mathf::Abs(cosine);
  if (cosine > 1.0f - kEpsilon) return LerpUnclamped(a, end, t);
  float angle = Mathf::Acos(Mathf::Min(cosine, 1.0f));
  float sine = Mathf::Sin(angle);
  float weightA = Mathf::Sin((1.0f - t) * angle) / sine;
  float weightB = Mathf::Sin(t * angle) / sine;
  Quaternion blend{a.x * weightA + end.x * weightB, a.y * weightA + end.y * weightB, a.z * weightA + end.z * weightB,
                   a.w * weightA + end.w * weightB};
  return blend.Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = Dot(a, b) < 0 ? Negated(b) : b;
  float s = 1.0f - t;
  Quaternion blend{a.x * s + end.x * t, a.y * s + end.y * t, a.z * s + end.z * t, a.w * s + end.w * t};
  return blend.Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// ---- Text ----

std::string Quaternion::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w); }

std::ostream& operator<<(std::ostream& out, const Quaternion& q) { return out << q.ToString(); }

}  // namespace VornEngine
