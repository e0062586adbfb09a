#pragma once
// The values particle settings share: a number as one or two constants or curves (a min-max curve), a colour as one
// or two colours or gradients (a min-max gradient), and one emission burst. Plain data; nothing evaluates them. Their
// curves and gradients are never null, and a copy owns copies of them, so two values never share one.

#include <cstdint>
#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Gradient.h"
#include "platform/graphics/ParticleSystemCurveMode.h"
#include "platform/graphics/ParticleSystemGradientMode.h"

namespace VornEngine {

namespace ParticleDetail {
// A copy of its own of what a member points at; a null one becomes a new default object.
template <class T>
std::shared_ptr<T> Owned(const std::shared_ptr<T>& source) {
  return source ? std::make_shared<T>(*source) : std::make_shared<T>();
}
// Equal when both point at equal objects (or both at none).
template <class T>
bool SameContent(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  return a == b || (a && b && *a == *b);
}
}  // namespace ParticleDetail

struct MinMaxCurve {
  MinMaxCurve() = default;
  MinMaxCurve(const MinMaxCurve& other) { *this = other; }
  MinMaxCurve(MinMaxCurve&&) = default;
  MinMaxCurve& operator=(const MinMaxCurve& other);
  MinMaxCurve& operator=(MinMaxCurve&&) = default;
  bool operator==(const MinMaxCurve& other) const;

  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float curveMultiplier = 0;
  std::shared_ptr<AnimationCurve> curveMax = std::make_shared<AnimationCurve>();
  std::shared_ptr<AnimationCurve> curveMin = std::make_shared<AnimationCurve>();
  std::shared_ptr<AnimationCurve> curve = std::make_shared<AnimationCurve>();
  float constantMax = 0;
  float constantMin = 0;
  float constant = 0;
};

struct MinMaxGradient {
  MinMaxGradient() = default;
  MinMaxGradient(const MinMaxGradient& other) { *this = other; }
  MinMaxGradient(MinMaxGradient&&) = default;
  MinMaxGradient& operator=(const MinMaxGradient& other);
  MinMaxGradient& operator=(MinMaxGradient&&) = default;
  bool operator==(const MinMaxGradient& other) const;

  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  std::shared_ptr<Gradient> gradientMax = std::make_shared<Gradient>();
  std::shared_ptr<Gradient> gradientMin = std::make_shared<Gradient>();
  std::shared_ptr<Gradient> gradient = std::make_shared<Gradient>();
  VornEngine::Color colorMax;
  VornEngine::Color colorMin;
  VornEngine::Color color;
};

// Particles emitted at once at a time of the system's cycle, repeated cycleCount times (0: for ever).
struct ParticleBurst {
  bool operator==(const ParticleBurst&) const = default;

  float time = 0;
  MinMaxCurve count;
  std::int16_t minCount = 0;
  std::int16_t maxCount = 0;
  int cycleCount = 0;
  float repeatInterval = 0;
  float probability = 0;
};

}  // namespace VornEngine
