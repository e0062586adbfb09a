#include "platform/engine/Color32.h"

#include <cmath>

namespace VornEngine {
namespace {

// NaN fails both comparisons and so becomes 0, keeping the conversion to a byte defined.
std::uint8_t ToByte(float channel) {
  float clamped = channel > 0 ? (channel < 1 ? channel : 1.0f) : 0.0f;
  return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f));
}

}  // namespace

Color::operator Color32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace VornEngine
