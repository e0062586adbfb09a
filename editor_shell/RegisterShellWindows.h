#pragma once
// Registers the game, scene and anchor-preset windows' types and the tooltip that localizes its text, and serves
// the shell's English string table; called by RegisterEditorShellTypes.

#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi {

void RegisterShellWindows(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::DaRevadi
