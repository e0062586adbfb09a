#include "view_models/base/RegisterViewModelsBaseTypes.h"

#include "platform/reflection/ModuleBuilder.h"
#include "view_models/base/InspectorModel.h"

namespace Arbelt::DaRevadi::Models {

void RegisterViewModelsBaseTypes() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Models";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  module.Interface<IInspectorModel>(kNamespace, "IInspectorModel");
  module.Component<InspectorModel, VornEngine::ScriptBehaviour>(kNamespace, "InspectorModel")
      .Implements<IInspectorModel>();
}

}  // namespace Arbelt::DaRevadi::Models
