#pragma once

namespace Reflection {
class ModuleBuilder;
}

namespace Arbelt::UIControls {

// The list box, the tree view, their rows, the tree data contract and the binding components, with the members bindings and views address
// by name; part of RegisterUIControlsTypes.
void RegisterListAndTreeTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::UIControls
