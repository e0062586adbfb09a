#pragma once
// How a texture is laid along a trail. Stored only: nothing simulates particles.

namespace VornEngine {

enum class ParticleSystemTrailTextureMode {
  Stretch = 0,
  Tile = 1,
  DistributePerSegment = 2,
  RepeatPerSegment = 3,
};

}  // namespace VornEngine
