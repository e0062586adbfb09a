#pragma once
// A 3D vector or point in float. The world is left-handed: +x right, +y up, +z forward.

#include <cmath>
#include <iosfwd>
#include <limits>
#include <string>

#include "platform/engine/Vector2.h"

namespace VornEngine {

struct Vector4;

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  // Spelled out so that parenthesised construction also builds where the compiler does not yet take it for
  // aggregates; the type stays trivially copyable.
  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

  // ---- Constants ----
  static constexpr float kEpsilon = 1e-5f;             // normalising and equality
  static constexpr float kEpsilonNormalSqrt = 1e-15f;  // angles of (nearly) zero vectors
  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;
  static const Vector3 positiveInfinity;
  static const Vector3 negativeInfinity;

  // ---- Components ----
  // 0 is x, 1 is y, 2 is z; any other index throws ArgumentOutOfRangeException.
  float operator[](int index) const;
  float& operator[](int index);
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr explicit operator Vector4() const;  // w is zero; defined in Vector4.h

  // ---- Length ----
  // The small helpers are defined here: mesh refreshes call them per face and vertex, and out of line the call
  // cost as much as the arithmetic.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // The unit vector in this direction, or zero unless the length exceeds kEpsilon.
  Vector3 Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > kEpsilon ? *this / magnitude : Vector3{};
  }
  void Normalize() { *this = Normalized(); }

  // ---- Products and measures ----
  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
  // Unsigned angle in degrees, in [0, 180]; 0 when the product of the lengths is below kEpsilonNormalSqrt.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle with the sign of Dot(axis, Cross(from, to)); a zero dot counts as positive.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }

  // ---- Interpolation ----
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Turns the direction along the great circle and blends the length linearly; t clamped to [0, 1].
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

  // ---- Projection and shaping ----
  // Zero when onNormal is (nearly) zero.
  static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
  // The vector itself when planeNormal is (nearly) zero.
  static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
  static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
  static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
  // Makes normal unit and tangent unit and perpendicular to it. A (nearly) zero normal becomes +x; a tangent
  // (nearly) parallel to the normal becomes Orthogonal(normal).
  static void OrthoNormalize(Vector3& normal, Vector3& tangent);
  // Some unit vector perpendicular to v (v need not be unit); +x for a zero v.
  static Vector3 Orthogonal(const Vector3& v);  // defined below the operators

  // ---- Text ----
  std::string ToString() const;  // "(1.00, 2.00, 3.00)"

  // ---- Operators ----
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(const Vector3& b) const { return {x + b.x, y + b.y, z + b.z}; }
  constexpr Vector3 operator-(const Vector3& b) const { return {x - b.x, y - b.y, z - b.z}; }
  constexpr Vector3 operator*(float d) const { return {x * d, y * d, z * d}; }
  constexpr Vector3 operator/(float d) const { return {x / d, y / d, z / d}; }
  constexpr Vector3& operator+=(const Vector3& b) { return *this = *this + b; }
  constexpr Vector3& operator-=(const Vector3& b) { return *this = *this - b; }
  constexpr Vector3& operator*=(float d) { return *this = *this * d; }
  constexpr Vector3& operator/=(float d) { return *this = *this / d; }
  // Equal when the squared length of the difference is below kEpsilon * kEpsilon (9.99999944e-11f).
  constexpr bool operator==(const Vector3& b) const {
    return (*this - b).SqrMagnitude() < kEpsilon * kEpsilon;
  }
};

// Scaling by the largest component first keeps tiny and huge inputs away from underflow and overflow; crossing
// with the axis of the smallest component then gives a length of at least 1.
inline Vector3 Vector3::Orthogonal(const Vector3& v) {
  const float ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
  const float largest = ax > (ay > az ? ay : az) ? ax : (ay > az ? ay : az);
  if (!(largest > 0) || largest == std::numeric_limits<float>::infinity()) return {1, 0, 0};
  const Vector3 u = v / largest;
  const float ux = std::fabs(u.x), uy = std::fabs(u.y), uz = std::fabs(u.z);
  const Vector3 axis = ux <= uy && ux <= uz ? Vector3{1, 0, 0} : (uy <= uz ? Vector3{0, 1, 0} : Vector3{0, 0, 1});
  const Vector3 perpendicular = Cross(u, axis);
  return perpendicular / perpendicular.Magnitude();
}

constexpr Vector3 operator*(float d, const Vector3& v) { return v * d; }
std::ostream& operator<<(std::ostream& out, const Vector3& v);

constexpr Vector2::operator Vector3() const { return {x, y, 0}; }

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

}  // namespace VornEngine
