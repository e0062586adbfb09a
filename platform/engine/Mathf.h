#pragma once
// Scalar functions and constants in single precision. Angles are in radians here (the trigonometry) and in degrees
// everywhere else (LerpAngle, DeltaAngle, the vector and rotation types).

#include <cmath>
#include <limits>

namespace VornEngine {

struct Mathf {
  // ---- Constants ----
  static constexpr float PI = 3.14159274f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive (denormal) float, not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float MaxValue = std::numeric_limits<float>::max();
  static constexpr float MinValue = std::numeric_limits<float>::lowest();
  static constexpr float Deg2Rad = 0.0174532924f;
  static constexpr float Rad2Deg = 57.2957802f;

  // ---- Trigonometry (radians) ----
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  // ---- Powers ----
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  // Zero is not a power of two.
  static bool IsPowerOfTwo(int value);
  // The smallest power of two not below value (1 for value <= 1); above 2^30 there is none and it throws
  // ArgumentOutOfRangeException.
  static int NextPowerOfTwo(int value);

  // ---- Sign, bounds ----
  static constexpr float Abs(float f) { return f < 0 ? -f : f; }
  static constexpr int Abs(int value) { return value < 0 ? -value : value; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }
  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // ---- Rounding (half to even) ----
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  static float Round(float f) { return std::nearbyint(f); }
  static int FloorToInt(float f) { return FloatToInt32(std::floor(f)); }
  static int CeilToInt(float f) { return FloatToInt32(std::ceil(f)); }
  static int RoundToInt(float f) { return FloatToInt32(std::nearbyint(f)); }
  // Truncates toward zero; NaN, infinities and values outside the int range give -2147483648.
  static constexpr int FloatToInt32(float f) {
    return (f >= -2147483648.0f && f < 2147483648.0f) ? static_cast<int>(f) : std::numeric_limits<int>::min();
  }

  // ---- Interpolation ----
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  static float SmoothStep(float from, float to, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  static bool Approximately(float a, float b);

  // ---- Wrapping and angles (degrees) ----
  // t wrapped into [0, length].
  static float Repeat(float t, float length);
  // t bounced back and forth between 0 and length.
  static float PingPong(float t, float length);
  // The shortest signed difference from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // Lerp along the shortest way round, clamped t.
  static float LerpAngle(float a, float b, float t);
};

}  // namespace VornEngine
