#include "modelling_tool/ui/RegisterModellingToolUITypes.h"

#include "modelling_tool/ui/WireframeMesh.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolUITypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  module.Component<WireframeMesh, VornEngine::ScriptBehaviour>("Arbelt.DeDudaziv", "WireframeMesh");
}

}  // namespace Arbelt::DeDudaziv
