#pragma once
// The typed callback of the editor console's events: the console that raised it and the event's value.

#include <functional>

#include "editor_shell/IRuntimeConsole.h"

namespace Arbelt::DaRevadi {

template <class T>
using RuntimeConsoleEventHandler = std::function<void(IRuntimeConsole*, const T&)>;

}  // namespace Arbelt::DaRevadi
