#include "animation/RegisterAnimationTypes.h"

#include <memory>
#include <utility>

#include "animation/RuntimeAnimationComponentDescriptor.h"
#include "animation/RuntimeAnimationProperty.h"
#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/RegisterInspectorTypes.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::QvCommon {

void RegisterAnimationTypes() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  Arbelt::DaRevadi::RegisterInspectorTypes();
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvCommon");
  module.Class<RuntimeAnimationProperty>(kNamespace, "RuntimeAnimationProperty");
  module.Component<RuntimeAnimationClip, VornEngine::DataAsset>(kNamespace, "RuntimeAnimationClip");
  module.Array<VornEngine::Ref<RuntimeAnimationClip>>();
  module.List<VornEngine::Ref<RuntimeAnimationClip>>();
  module.Component<RuntimeAnimation, VornEngine::ScriptBehaviour>(kNamespace, "RuntimeAnimation")
      .Field("PlayOnAwake", &RuntimeAnimation::PlayOnAwake)
      .Field("Loop", &RuntimeAnimation::Loop)
      .Field("Clips", &RuntimeAnimation::Clips);
  Reflection::Registry::Module("Arbelt.DaRevadi")
      .Class<DaRevadi::RuntimeAnimationComponentDescriptor>("Arbelt.DaRevadi", "RuntimeAnimationComponentDescriptor")
      .Implements<DaRevadi::IComponentDescriptor>()
      .Attribute(std::make_shared<DaRevadi::BuiltInDescriptorAttribute>());
}

}  // namespace Arbelt::QvCommon
