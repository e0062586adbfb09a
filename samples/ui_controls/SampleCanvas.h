#pragma once
// The parts every item-control example scene starts with.

#include "platform/ui/RectTransform.h"

namespace Tavrin::Samples {

// The main camera, the event system and a screen canvas; returns the canvas's rect.
VornEngine::UI::RectTransform* CreateSampleCanvas();

// Places a control in the canvas: anchored at its top left corner, x right of it and y down from it.
void PlaceTopLeft(VornEngine::UI::RectTransform& control, float x, float y);

}  // namespace Tavrin::Samples
