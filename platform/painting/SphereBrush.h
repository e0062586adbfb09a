#pragma once
// The brush of the painter: a sphere around the hit, squashed per axis by Scale in the brush's frame (z along the
// ray, so a small Scale.z reaches through along the ray). Within Hardness of its radius it paints at full strength,
// then falls smoothly to nothing at the radius; strength is that weight times Opacity times the pen pressure.

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace Painting {

class SphereBrush : public VornEngine::Behaviour {
 public:
  enum class BlendMode {
    AlphaBlend = 0,  // the colour laid over, by its alpha; alpha only grows
    Replace = 1,     // all four channels moved towards the colour, so (1, 1, 1, 0) clears
  };

  BlendMode Mode = BlendMode::AlphaBlend;
  VornEngine::Color Color = VornEngine::Color::black;
  float Opacity = 1.0f;
  float Radius = 0.1f;  // world units
  float Hardness = 0.5f;
  VornEngine::Vector3 Scale = VornEngine::Vector3::one;

  // The weight against t, the offset from the centre in radii after scaling, worked out once for many texels.
  struct Profile {
    float hardness;     // 0..1
    float inverseFall;  // 1 / (1 - hardness), 0 without a fall
    float operator()(float t) const {
      if (!(t < 1.0f)) return 0.0f;
      if (t <= hardness) return 1.0f;
      const float fall = (t - hardness) * inverseFall;
      return 1.0f - fall * fall * (3.0f - 2.0f * fall);
    }
  };
  Profile WeightProfile() const {
    const float hardness = std::clamp(Hardness, 0.0f, 1.0f);
    return {hardness, hardness < 1.0f ? 1.0f / (1.0f - hardness) : 0.0f};
  }
  // The strength at t: 1 up to Hardness, falling smoothly to 0 at 1.
  float Weight(float t) const { return WeightProfile()(t); }
};

}  // namespace Painting
