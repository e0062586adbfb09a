/*
 * Carries out the parts of a four-float vector that need checks, a square root or text. The length
 * feeds both normalising and distance, and streaming prints whatever the text form gives.
 */
#include "platform/engine/Vector4.h"

#include <fmt/format.h>

#include <ostream>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace VornEngine {

// ---- Components ----

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

// The const overload casts its way here and copies the float out, so one switch checks the range
// for both.
float& Vector4::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw ArgumentOutOfRangeException("Invalid Vector4 index " + std::to_string(index), "index");
  }
}

// ---- Length ----

float Vector4::Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }

Vector4 Vector4::Normalized() const {
  float magnitude = Magnitude();
  // A NaN length fails the comparison and also gives zero. (3, 0, 4, 0) has length 5 and becomes
  // (0.6, 0, 0.8, 0).
  return magnitude > kEpsilon ? *this / magnitude : zero;
}

// ---- Products and measures ----

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

// ---- Interpolation ----

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// ---- Text ----

std::string Vector4::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w); }

std::ostream& operator<<(std::ostream& out, const Vector4& v) { return out << v.ToString(); }

}  // namespace VornEngine
