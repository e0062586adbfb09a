#pragma once
// The asset-library select and import dialogs' part of RegisterDialogsTypes: both forms of each.

namespace Reflection {
class ModuleBuilder;
}

namespace Arbelt::DaRevadi {

void RegisterAssetLibraryDialogTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::DaRevadi
