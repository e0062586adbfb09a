#pragma once
// A 2D vector or point in float: UVs, screen points (pixels from the bottom left, y up), sizes.

#include <iosfwd>
#include <limits>
#include <string>

namespace VornEngine {

struct Vector3;
struct Vector4;

struct Vector2 {
  float x = 0;
  float y = 0;

  // Spelled out so that parenthesised construction also builds where the compiler does not yet take it for
  // aggregates; the type stays trivially copyable.
  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  // ---- Constants ----
  static constexpr float kEpsilon = 1e-5f;             // normalising and equality
  static constexpr float kEpsilonNormalSqrt = 1e-15f;  // angles of (nearly) zero vectors
  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;
  static const Vector2 positiveInfinity;
  static const Vector2 negativeInfinity;

  // ---- Components ----
  // 0 is x, 1 is y; any other index throws ArgumentOutOfRangeException.
  float operator[](int index) const;
  float& operator[](int index);
  // z (and w) are zero; defined in Vector3.h and Vector4.h.
  constexpr explicit operator Vector3() const;
  constexpr explicit operator Vector4() const;

  // ---- Length ----
  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // The unit vector in this direction, or zero unless the length exceeds kEpsilon.
  Vector2 Normalized() const;
  void Normalize() { *this = Normalized(); }

  // ---- Products and measures ----
  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static float Distance(const Vector2& a, const Vector2& b);
  // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // Angle in degrees, positive when to lies counter-clockwise of from.
  static float SignedAngle(const Vector2& from, const Vector2& to);
  // v turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }

  // ---- Interpolation and shaping ----
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);  // t clamped to [0, 1]
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
  static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);

  // ---- Text ----
  std::string ToString() const;  // "(1.00, 2.00)"

  // ---- Operators ----
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(const Vector2& b) const { return {x + b.x, y + b.y}; }
  constexpr Vector2 operator-(const Vector2& b) const { return {x - b.x, y - b.y}; }
  constexpr Vector2 operator*(const Vector2& b) const { return {x * b.x, y * b.y}; }  // component-wise
  constexpr Vector2 operator/(const Vector2& b) const { return {x / b.x, y / b.y}; }  // component-wise
  constexpr Vector2 operator*(float d) const { return {x * d, y * d}; }
  constexpr Vector2 operator/(float d) const { return {x / d, y / d}; }
  constexpr Vector2& operator+=(const Vector2& b) { return *this = *this + b; }
  constexpr Vector2& operator-=(const Vector2& b) { return *this = *this - b; }
  constexpr Vector2& operator*=(float d) { return *this = *this * d; }
  constexpr Vector2& operator/=(float d) { return *this = *this / d; }
  // Equal when the squared length of the difference is below kEpsilon * kEpsilon (9.99999944e-11f).
  constexpr bool operator==(const Vector2& b) const {
    return (*this - b).SqrMagnitude() < kEpsilon * kEpsilon;
  }
};

constexpr Vector2 operator*(float d, const Vector2& v) { return v * d; }
std::ostream& operator<<(std::ostream& out, const Vector2& v);

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

}  // namespace VornEngine
