#pragma once
// How a texture sheet's row is picked. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemAnimationRowMode {
  Custom = 0,
  Random = 1,
  MeshIndex = 2,
};

}  // namespace VornEngine
