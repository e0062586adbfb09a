#pragma once
// The editor's console log component, as far as the shell finds or adds it.

#include "editor_shell/IRuntimeConsole.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi {

class RuntimeConsole : public VornEngine::ScriptBehaviour, public IRuntimeConsole {};

}  // namespace Arbelt::DaRevadi
