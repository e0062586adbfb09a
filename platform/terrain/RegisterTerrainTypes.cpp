#include "platform/terrain/RegisterTerrainTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/physics/Collider.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"

namespace VornEngine {

void RegisterTerrainTypes() {
  RegisterComponentType<Terrain, Component>({.fullName = "VornEngine.Terrain", .moduleName = "VornEngine.TerrainModule"});
  RegisterComponentType<TerrainCollider, Collider>(
      {.fullName = "VornEngine.TerrainCollider", .moduleName = "VornEngine.TerrainPhysicsModule"});
  RegisterDataAssetType<TerrainData, DataAsset>(
      {.fullName = "VornEngine.TerrainData", .moduleName = "VornEngine.TerrainModule"});
}

}  // namespace VornEngine
