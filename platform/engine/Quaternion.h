#pragma once
// A rotation as a unit quaternion (x, y, z, w) in float.
//
// Conventions: degrees at every call; in a * b, b applies first; +90 degrees about y maps +z to +x and +90 degrees
// about x maps +y to +z. Euler angles (x, y, z) rotate about z first, then x, then y: Euler = Y * X * Z.
// Every function returns a finite rotation for degenerate input (zero vectors, parallel or opposite vectors, equal
// or opposite quaternions).

#include <iosfwd>
#include <string>

#include "platform/engine/Vector3.h"

namespace VornEngine {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  // ---- Constants ----
  static constexpr float kEpsilon = 1e-6f;  // equality by dot product
  static const Quaternion identity;

  // ---- Components ----
  // 0 is x, 1 is y, 2 is z, 3 is w; any other index throws ArgumentOutOfRangeException.
  float operator[](int index) const;
  float& operator[](int index);

  // ---- Construction ----
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // A (nearly) zero axis gives identity.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Turns +z onto forward and +y as near to up as it can. Zero forward gives identity; forward parallel to up (or
  // a zero up) gives the shortest rotation from +z to forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
  // The shortest rotation turning the direction of from onto that of to. Zero vectors give identity; opposite
  // vectors give a half turn about an axis perpendicular to from.
  static Quaternion RotationBetween(const Vector3& from, const Vector3& to);
  // The rotation taking +x, +y, +z onto right, up, forward, which must be orthonormal and right = up x forward.
  static Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward);

  // ---- Reading back ----
  // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation. At x = +-90
  // (gimbal lock) z is 0 and y carries the whole turn.
  Vector3 EulerAngles() const;
  // degrees in [0, 360]; axis unit. Identity gives 0 about +x.
  void ToAngleAxis(float& degrees, Vector3& axis) const;

  // ---- Normalising ----
  // Unit length; identity when the length is below Mathf::Epsilon.
  Quaternion Normalized() const;
  void Normalize() { *this = Normalized(); }

  // ---- Relations ----
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The inverse of a unit quaternion (its conjugate).
  static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  // The angle in degrees between two rotations, in [0, 180]; 0 when |Dot| exceeds 1 - kEpsilon.
  static float Angle(const Quaternion& a, const Quaternion& b);

  // ---- Interpolation ----
  // Both take the shorter way round and return unit rotations.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to [0, 1]
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to [0, 1], normalised
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta (a negative delta turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

  // ---- Text ----
  std::string ToString() const;  // "(0.00, 0.00, 0.00, 1.00)"

  // ---- Operators ----
  // The rotation b followed by this one.
  constexpr Quaternion operator*(const Quaternion& b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  constexpr Quaternion& operator*=(const Quaternion& b) { return *this = *this * b; }
  // The point rotated by this (unit) quaternion.
  constexpr Vector3 operator*(const Vector3& point) const {
    float x2 = x * 2.0f;
    float y2 = y * 2.0f;
    float z2 = z * 2.0f;
    float xx = x * x2, yy = y * y2, zz = z * z2;
    float xy = x * y2, xz = x * z2, yz = y * z2;
    float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
  }
  // Equal when the dot product exceeds 1 - kEpsilon (0.99999899f). q and -q, the same rotation, are not equal.
  constexpr bool operator==(const Quaternion& b) const { return Dot(*this, b) > 1.0f - kEpsilon; }
};

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace VornEngine
