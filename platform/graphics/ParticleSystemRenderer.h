#pragma once
// The renderer of a particle system. With no particles it draws nothing, and it is left out of fitted bounds and
// previews.

#include "platform/graphics/Renderer.h"

namespace VornEngine {

class ParticleSystemRenderer : public Renderer {
 public:
  ParticleSystemRenderer() = default;

  // A zero box at the object's position.
  VornEngine::Bounds Bounds() const override;
  bool ExcludedFromBounds() const override { return true; }
};

}  // namespace VornEngine
