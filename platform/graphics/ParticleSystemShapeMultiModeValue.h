#pragma once
// How positions along a radius, an arc or a mesh are picked. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemShapeMultiModeValue {
  Random = 0,
  Loop = 1,
  PingPong = 2,
  BurstSpread = 3,
};

}  // namespace VornEngine
