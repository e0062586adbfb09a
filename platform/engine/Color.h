#pragma once
// A colour as four floats (r, g, b, a), normally in [0, 1]. The constants are in gamma (sRGB) space.

#include <iosfwd>
#include <string>

#include "platform/engine/Vector4.h"

namespace VornEngine {

struct Color32;

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  // Spelled out so that parenthesised construction also builds where the compiler does not yet take it for
  // aggregates; the type stays trivially copyable.
  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

  // ---- Constants ----
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color white;
  static const Color black;
  static const Color yellow;  // (1, 0.92156863, 0.015686275, 1), not pure yellow
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;  // all zero

  // ---- Components ----
  // 0 is r, 1 is g, 2 is b, 3 is a; any other index throws ArgumentOutOfRangeException.
  float operator[](int index) const;
  float& operator[](int index);
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }
  // Clamped to [0, 1], times 255, rounded half to even; defined in Color32.cpp.
  operator Color32() const;

  // ---- Colour spaces ----
  // r, g and b through the sRGB curve; alpha unchanged.
  Color Linear() const;  // gamma to linear
  Color Gamma() const;   // linear to gamma

  // ---- Interpolation ----
  static Color Lerp(const Color& a, const Color& b, float t);  // t clamped to [0, 1]
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }

  // ---- Text ----
  std::string ToString() const;  // "(1.00, 0.00, 0.00, 1.00)"

  // ---- Operators ----
  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float d) const { return {r * d, g * d, b * d, a * d}; }
  constexpr Color operator/(float d) const { return {r / d, g / d, b / d, a / d}; }
  // Equal as Vector4s: the squared length of the difference below 9.99999944e-11f.
  constexpr bool operator==(const Color& c) const { return static_cast<Vector4>(*this) == static_cast<Vector4>(c); }
};

constexpr Color operator*(float d, const Color& c) { return c * d; }
std::ostream& operator<<(std::ostream& out, const Color& c);

inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::yellow{1, 0.921568632f, 0.0156862754f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace VornEngine
