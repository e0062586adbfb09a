#pragma once
// The project windows' components, services and event arguments, registered by RegisterEditorShellTypes.

namespace Reflection {
class ModuleBuilder;
}

namespace Arbelt::DaRevadi {

void RegisterProjectWindowTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::DaRevadi
