#pragma once

namespace Arbelt::QvCommon {

// Enters the scene view's component types (previews, outlines, highlight, sprite icons, the graphics service and
// layer) into the engine's table by their full names, so that windows can add them by name. Starts the libraries it
// links first; calling it again does nothing.
void RegisterSceneViewTypes();

}  // namespace Arbelt::QvCommon
