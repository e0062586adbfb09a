#pragma once
// Which force fields act on particles: by layer, from the module's list, or both. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemGameObjectFilter {
  LayerMask = 0,
  List = 1,
  LayerMaskAndList = 2,
};

}  // namespace VornEngine
