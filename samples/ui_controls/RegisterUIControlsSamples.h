#pragma once
// The item-control samples' types and resources.

#include "platform/engine/Color.h"

namespace VornEngine {
class Sprite;
}

namespace Tavrin::Samples {

// Starts the item controls, then registers the demo components (once a process) and the sprites the tree demos show
// (again on every call: a test's set-up clears the resources).
void RegisterUIControlsSamples();

// A small generated picture of the colour with a white frame, since the samples ship no image files.
VornEngine::Sprite* MakeSampleIcon(VornEngine::Color color);

}  // namespace Tavrin::Samples
