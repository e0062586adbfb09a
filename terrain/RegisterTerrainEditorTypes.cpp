#include "terrain/RegisterTerrainEditorTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "terrain/ITerrainSettings.h"
#include "terrain/TerrainProjector.h"

namespace Arbelt::QvTerrain {

void RegisterTerrainEditorTypes() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  QvCommon::RegisterCoreTypes();
  VornEngine::RegisterTerrainTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvTerrain");
  module.Interface<ITerrainSettings>("Arbelt.QvTerrain", "ITerrainSettings");
  module.Component<TerrainProjectorBase, VornEngine::ScriptBehaviour>("Arbelt.QvTerrain", "TerrainProjectorBase");
  module.Component<TerrainProjector, TerrainProjectorBase>("Arbelt.QvTerrain", "TerrainProjector");
}

}  // namespace Arbelt::QvTerrain
