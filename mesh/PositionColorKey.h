#pragma once
// The key that merges OBJ vertices: position and colour compared at a thousandth, rounded half to even.

#include <cmath>
#include <cstddef>
#include <functional>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::PlykitIntegration {

struct PositionColorKey {
  PositionColorKey(const VornEngine::Vector3& position, const VornEngine::Color& color)
      : px(Round(position.x)), py(Round(position.y)), pz(Round(position.z)),
        cr(Round(color.r)), cg(Round(color.g)), cb(Round(color.b)), ca(Round(color.a)) {}

  // In the default rounding mode: halves to even. Kept as floats so that huge values compare safely.
  static float Round(float value) { return std::nearbyint(value * 1000.0f); }

  bool operator==(const PositionColorKey& other) const {
    return px == other.px && py == other.py && pz == other.pz && cr == other.cr && cg == other.cg &&
           cb == other.cb && ca == other.ca;
  }

  float px, py, pz, cr, cg, cb, ca;
};

struct PositionColorKeyHash {
  static std::size_t Combine(float a, float b, float c, float d = 0) {
    std::size_t hash = std::hash<float>()(a);
    hash = hash * 31 + std::hash<float>()(b);
    hash = hash * 31 + std::hash<float>()(c);
    return hash * 31 + std::hash<float>()(d);
  }
  std::size_t operator()(const PositionColorKey& key) const {
    return (Combine(key.px, key.py, key.pz) * 397) ^ Combine(key.cr, key.cg, key.cb, key.ca);
  }
};

}  // namespace Arbelt::PlykitIntegration
