#pragma once

namespace Arbelt::QvCommon {

// Enters the component types of the scene view's low layer (rendering caches, editor cameras, render-texture cameras,
// pipeline switches) into the engine's table. Starts the libraries it links first; calling it again does nothing.
void RegisterSceneViewBaseTypes();

}  // namespace Arbelt::QvCommon
