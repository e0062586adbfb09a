#pragma once
// Registers the package's engine types and routes the package log to the engine's log. Starts the libraries it links
// first; calling it again does nothing.

namespace Plykit {

void RegisterPlykitTypes();

}  // namespace Plykit
