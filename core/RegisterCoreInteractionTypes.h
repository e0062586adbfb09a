#pragma once

namespace Arbelt::QvCommon {

// Enters the editor core's input, touch-library, feedback-panel and rendering-utility components into the engine's
// table and the type registry. Safe to call more than once.
void RegisterCoreInteractionTypes();

}  // namespace Arbelt::QvCommon
