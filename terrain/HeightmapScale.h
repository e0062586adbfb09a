#pragma once
// World size of one heightmap cell along x and z, and the world height of a normalised height of 1 (y).

#include "platform/engine/Vector3.h"
#include "platform/terrain/TerrainData.h"

namespace Arbelt::QvTerrain {

inline VornEngine::Vector3 HeightmapScale(const VornEngine::TerrainData& data) {
  const VornEngine::Vector3& size = data.Size();
  const float cells = static_cast<float>(data.HeightmapResolution() - 1);
  return {size.x / cells, size.y, size.z / cells};
}

}  // namespace Arbelt::QvTerrain
