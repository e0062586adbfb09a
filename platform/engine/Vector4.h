#pragma once
// A 4D vector in float: homogeneous points, matrix rows and columns, packed parameters.

#include <iosfwd>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  // Spelled out so that parenthesised construction also builds where the compiler does not yet take it for
  // aggregates; the type stays trivially copyable.
  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  // ---- Constants ----
  static constexpr float kEpsilon = 1e-5f;  // normalising and equality
  static const Vector4 zero;
  static const Vector4 one;

  // ---- Components ----
  // 0 is x, 1 is y, 2 is z, 3 is w; any other index throws ArgumentOutOfRangeException.
  float operator[](int index) const;
  float& operator[](int index);
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr explicit operator Vector3() const { return {x, y, z}; }

  // ---- Length ----
  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // The unit vector in this direction, or zero unless the length exceeds kEpsilon.
  Vector4 Normalized() const;
  void Normalize() { *this = Normalized(); }

  // ---- Products and measures ----
  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static float Distance(const Vector4& a, const Vector4& b);
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }

  // ---- Interpolation ----
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);  // t clamped to [0, 1]
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }

  // ---- Text ----
  std::string ToString() const;  // "(1.00, 2.00, 3.00, 4.00)"

  // ---- Operators ----
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator+(const Vector4& b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
  constexpr Vector4 operator-(const Vector4& b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
  constexpr Vector4 operator*(float d) const { return {x * d, y * d, z * d, w * d}; }
  constexpr Vector4 operator/(float d) const { return {x / d, y / d, z / d, w / d}; }
  constexpr Vector4& operator+=(const Vector4& b) { return *this = *this + b; }
  constexpr Vector4& operator-=(const Vector4& b) { return *this = *this - b; }
  constexpr Vector4& operator*=(float d) { return *this = *this * d; }
  constexpr Vector4& operator/=(float d) { return *this = *this / d; }
  // Equal when the squared length of the difference is below kEpsilon * kEpsilon (9.99999944e-11f).
  constexpr bool operator==(const Vector4& b) const { return (*this - b).SqrMagnitude() < kEpsilon * kEpsilon; }
};

constexpr Vector4 operator*(float d, const Vector4& v) { return v * d; }
std::ostream& operator<<(std::ostream& out, const Vector4& v);

constexpr Vector2::operator Vector4() const { return {x, y, 0, 0}; }
constexpr Vector3::operator Vector4() const { return {x, y, z, 0}; }

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

}  // namespace VornEngine
