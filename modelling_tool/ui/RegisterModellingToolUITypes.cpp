#include "modelling_tool/ui/RegisterModellingToolUITypes.h"

#include "modelling_tool/ui/Wireframe.h"
#include "modelling_tool/ui/WireframeIndividualObject.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "modelling_tool/ui/WireframeToggle.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DeDudaziv {

void RegisterModellingToolUITypes() {
  constexpr const char* kNamespace = "Arbelt.DeDudaziv";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DeDudaziv");
  module.Component<WireframeMesh, VornEngine::ScriptBehaviour>(kNamespace, "WireframeMesh");
  module.Component<Wireframe, VornEngine::ScriptBehaviour>(kNamespace, "Wireframe");
  module.Component<WireframeIndividualObject, VornEngine::ScriptBehaviour>(kNamespace, "WireframeIndividualObject");
  module.Component<WireframeToggle, VornEngine::ScriptBehaviour>(kNamespace, "WireframeToggle");
}

}  // namespace Arbelt::DeDudaziv
