#pragma once
// Whether a texture sheet is a grid of tiles or a list of sprites. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemAnimationMode {
  Grid = 0,
  Sprites = 1,
};

}  // namespace VornEngine
