#pragma once

namespace Arbelt::QvCommon {

// Enters the scene view's component types (previews, outlines, highlight, sprite icons, the graphics service and
// layer) into the engine's table by their full names, so that windows can add them by name. Safe to call more than
// once; the shared start-up calls it after the editor core's registration.
void RegisterSceneViewTypes();

}  // namespace Arbelt::QvCommon
