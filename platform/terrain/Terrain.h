#pragma once
// A terrain on a scene object: the data of its height field, laid out in the object's local space from its origin
// along +x and +z. Drawing it is not built yet; its TerrainCollider makes it hit by ray casts.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/terrain/TerrainData.h"

namespace VornEngine {

class Terrain : public Component {
 public:
  // Shared, not owned: the data asset outlives the terrains that show it.
  VornEngine::TerrainData* TerrainData() const { return m_terrainData.Get(); }
  void SetTerrainData(VornEngine::TerrainData* data) { m_terrainData = data; }

 private:
  Ref<VornEngine::TerrainData> m_terrainData;
};

}  // namespace VornEngine
