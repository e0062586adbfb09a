#pragma once
// Plans the shadow map of one camera render. The first active directional light with Hard or Soft shadows and a
// strength above 0 casts; point and spot lights cast nothing. The map is an orthographic box along the light,
// fitted across to the casters and receivers the camera sees and reaching back to every caster in front of them.
// Casters and receivers are renderers the camera's mask and the light's mask take in, drawn with a lit shader:
// casting Off casts nothing, On with the material's culling, TwoSided both faces, ShadowsOnly casts without being
// drawn. Without a visible receiver or any caster there is no map.

#include <optional>

#include "platform/graphics/ShadowPass.h"

namespace VornEngine {

class Camera;

class DirectionalShadows {
 public:
  static std::optional<ShadowPass> Plan(const Camera& camera);
  // The map's size for a light's setting (512, 1024, 2048 or 4096; 2048 from the quality settings), capped by the
  // largest texture the device takes.
  static int MapSize(LightShadowResolution resolution);
};

}  // namespace VornEngine
