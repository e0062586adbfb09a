#include "samples/editor_examples/RegisterEditorExamples.h"

#include <utility>

#include "dialogs/RegisterDialogsTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "inspector/RegisterInspectorTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/ExampleLayout.h"
#include "samples/editor_examples/PhoneScreen.h"
#include "samples/editor_examples/ProjectServiceRegistration.h"

namespace Tavrin::Samples {

void RegisterEditorExamples() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  Arbelt::QvCommon::RegisterEditorShellTypes();
  Arbelt::DaRevadi::RegisterInspectorTypes();
  Arbelt::DaRevadi::RegisterDialogsTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.EditorExamples");
  module.Component<ProjectServiceRegistration, VornEngine::ScriptBehaviour>("Tavrin.Samples",
                                                                           "ProjectServiceRegistration");
  module.Component<ExampleLayout, Arbelt::DaRevadi::LayoutExtension>("Tavrin.Samples", "ExampleLayout");
  module.Component<PhoneUIScale, Arbelt::QvCommon::EditorExtension>("Tavrin.Samples", "PhoneUIScale");
}

}  // namespace Tavrin::Samples
