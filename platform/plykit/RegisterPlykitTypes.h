#pragma once
// Registers the package's engine types and routes the package log to the engine's log. Starts the libraries it links
// first; calling it again does nothing.

namespace Plykit {

void RegisterPlykitTypes();

// Sends the package log to the engine's log. The registration calls it once; tests that replace the package's sink
// call it to put the engine's back.
void RouteLogToEngine();

}  // namespace Plykit
