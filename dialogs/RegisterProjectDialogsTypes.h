#pragma once
// The project dialogs' part of RegisterDialogsTypes: both forms of the manage-projects and
// save-scene dialogs.

namespace Reflection {
class ModuleBuilder;
}

namespace Arbelt::DaRevadi {

void RegisterProjectDialogsTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::DaRevadi
