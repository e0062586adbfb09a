#include "app/editing_screen/RegisterEditingScreenTypes.h"

#include "app/editing_screen/PKMeshModifier.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Tavrin {

void RegisterEditingScreenTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tavrin");
  module.Component<PKMeshModifier, VornEngine::ScriptBehaviour>("Tavrin", "PKMeshModifier")
      .Field("visible", &PKMeshModifier::visible)
      .Field("MirrorX", &PKMeshModifier::MirrorX)
      .Field("MirrorY", &PKMeshModifier::MirrorY)
      .Field("MirrorZ", &PKMeshModifier::MirrorZ)
      .StaticField("StateChanged", &PKMeshModifier::StateChanged);
}

}  // namespace Tavrin
