#pragma once
// Which parts of a terrain the editor draws, as flags. Stored only: nothing draws terrains yet.

namespace VornEngine {

enum class TerrainRenderFlags {
  Heightmap = 1,
  Trees = 2,
  Details = 4,
  All = Heightmap | Trees | Details,
};

}  // namespace VornEngine
