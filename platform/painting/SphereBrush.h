#pragma once
// The brush of the painter: a sphere around the hit, squashed per axis by Scale in the brush's frame (z along the
// ray, so a small Scale.z reaches through along the ray). Within Hardness of its radius it paints at full strength,
// then falls smoothly to nothing at the radius; strength is that weight times Opacity times the pen pressure.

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

  // The strength at t, the offset from the centre in radii after scaling: 1 up to Hardness, 0 from 1 on.
  float Weight(float t) const;
};

}  // namespace Painting
