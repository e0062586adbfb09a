#pragma once
// Registers the editor core's rendering-side components (snapshots, the wireframe overlay) and the options panel.
// Called by the start-up routine after the platform layers; repeating it changes nothing.

namespace Arbelt::QvCommon {

void RegisterCoreRenderingTypes();

}  // namespace Arbelt::QvCommon
