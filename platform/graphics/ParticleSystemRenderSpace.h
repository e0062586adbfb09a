#pragma once
// Which way particles face. Stored only: particles are not drawn.

namespace VornEngine {

enum class ParticleSystemRenderSpace {
  View = 0,
  World = 1,
  Local = 2,
  Facing = 3,
  Velocity = 4,
};

}  // namespace VornEngine
