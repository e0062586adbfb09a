#pragma once
// The colour picker dialog's part of RegisterDialogsTypes: its contract and both forms.

namespace Reflection {
class ModuleBuilder;
}

namespace Arbelt::DaRevadi {

void RegisterColorDialogTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::DaRevadi
