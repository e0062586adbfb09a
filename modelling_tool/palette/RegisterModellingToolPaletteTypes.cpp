#include "modelling_tool/palette/RegisterModellingToolPaletteTypes.h"

#include "modelling_tool/palette/MaterialPaletteManager.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolPaletteTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  module.Component<MaterialPaletteManager, VornEngine::ScriptBehaviour>("Arbelt.DeDudaziv", "MaterialPaletteManager")
      .Implements<IMaterialPaletteManager>();
}

}  // namespace Arbelt::DeDudaziv
