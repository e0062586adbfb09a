#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"

#include "modelling_tool/base/MaterialPalette.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolBaseTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  module.Component<MaterialPalette, VornEngine::ScriptBehaviour>("Arbelt.DeDudaziv", "MaterialPalette");
}

}  // namespace Arbelt::DeDudaziv
