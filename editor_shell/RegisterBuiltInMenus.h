#pragma once
// Registers the built-in menu definitions (File, Edit, Game Object, Window, Help and HideBuiltinMenu) in the module
// kBuiltInMenusModule. A menu bar shows them once that module is among the known assemblies.

namespace Arbelt::DaRevadi {

inline constexpr const char* kBuiltInMenusModule = "Arbelt.DaRevadi.Menus";

void RegisterBuiltInMenus();

}  // namespace Arbelt::DaRevadi
