#include "modelling_tool/RegisterModellingToolTypes.h"

#include "modelling_tool/DuplicateObjectsHandler.h"
#include "modelling_tool/PlykitInit.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  module.Component<PlykitTool, VornEngine::ScriptBehaviour>("Arbelt.DeDudaziv", "PlykitTool")
      .Implements<IPlykitTool>();
  module.Component<PlykitInit, QvCommon::EditorExtension>("Arbelt.DeDudaziv", "PlykitInit");
  module.Component<DuplicateObjectsHandler, QvCommon::EditorExtension>("Arbelt.DeDudaziv", "DuplicateObjectsHandler");
}

}  // namespace Arbelt::DeDudaziv
