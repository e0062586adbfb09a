#pragma once

namespace Reflection {
class ModuleBuilder;
}

namespace Arbelt::UIControls {

// The list box, the tree view, their rows and the bindings over them, with the members bindings and views address
// by name; part of RegisterUIControlsTypes.
void RegisterListAndTreeTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::UIControls
