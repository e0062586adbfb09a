#pragma once
// Registers the package's engine types and routes the package log to the engine's log. Called once by the shared
// start-up routine, after the graphics and physics registrations.

namespace Plykit {

void RegisterPlykitTypes();

}  // namespace Plykit
