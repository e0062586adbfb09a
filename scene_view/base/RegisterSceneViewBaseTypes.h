#pragma once

namespace Arbelt::QvCommon {

// Enters the component types of the scene view's low layer (rendering caches, editor cameras, render-texture
// cameras, pipeline switches) into the engine's table. Safe to call more than once; the shared start-up calls it
// after the platform layers' registrations.
void RegisterSceneViewBaseTypes();

}  // namespace Arbelt::QvCommon
