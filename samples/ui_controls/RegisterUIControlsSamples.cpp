#include "samples/ui_controls/RegisterUIControlsSamples.h"

#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/ui_controls/ListBoxDemo.h"
#include "ui_controls/RegisterUIControlsTypes.h"

namespace Tavrin::Samples {

namespace {

constexpr const char* kNamespace = "Arbelt.UIControls";

void RegisterTypes() {
  using namespace Arbelt::UIControls;
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.UIControls.Samples");
  module.Component<ListBoxDemo, VornEngine::ScriptBehaviour>(kNamespace, "ListBoxDemo")
      .Field("ListBox", &ListBoxDemo::ListBox);
}

}  // namespace

void RegisterUIControlsSamples() {
  static bool registered = false;
  if (!std::exchange(registered, true)) {
    Arbelt::UIControls::RegisterUIControlsTypes();
    RegisterTypes();
  }
}

}  // namespace Tavrin::Samples
