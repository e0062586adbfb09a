/*
 * Converts colours between gamma and linear space one channel at a time, and implements checked
 * component access, clamped interpolation and the text form.
 */
#include "platform/engine/Color.h"

#include <fmt/format.h>

#include <ostream>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"

namespace VornEngine {
namespace {

// Gamma 0.5 gives (0.555 / 1.055) ^ 2.4, about 0.214. Values up to the threshold, negative ones
// included, take the straight line, so Pow is not given a negative base here.
float GammaToLinear(float c) { return c <= 0.04045f ? c / 12.92f : Mathf::Pow((c + 0.055f) / 1.055f, 2.4f); }

// The inverse curve: 0.04045 / 12.92 is about 0.0031308, so both functions switch branch at the
// same colour.
float LinearToGamma(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * Mathf::Pow(c, 1.0f / 2.4f) - 0.055f; }

}  // namespace

// ---- Components ----

float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

// The const overload casts constness away to share this index check, so this body must not modify
// the colour.
float& Color::operator[](int index) {
  switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw ArgumentOutOfRangeException("Invalid Color index " + std::to_string(index), "index");
  }
}

// ---- Colour spaces ----

Color Color::Linear() const { return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a}; }

Color Color::Gamma() const { return {LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a}; }

// ---- Interpolation ----

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// ---- Text ----

std::string Color::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", r, g, b, a); }

std::ostream& operator<<(std::ostream& out, const Color& c) { return out << c.ToString(); }

}  // namespace VornEngine
