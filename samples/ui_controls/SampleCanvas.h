#pragma once
// The parts every item-control example scene starts with.

#include <string>

#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/ItemsControl.h"

namespace Tavrin::Samples {

// The main camera, the event system and a screen canvas; returns the canvas's rect.
VornEngine::UI::RectTransform* CreateSampleCanvas();

// Places a part at its parent's top left corner, x right of it and y down from it, with the size.
void PlaceTopLeft(VornEngine::UI::RectTransform& part, float x, float y, VornEngine::Vector2 size);

// The options of the demos' simple list and tree: rows of 28 units, left inactive for the builder's settings.
Arbelt::UIControls::ItemControlTemplates::Options DemoControlOptions(VornEngine::Vector2 size);

// Places a list or tree at the canvas's top left and darkens it; a virtualizing one's rows show their selection.
void PlaceDemoControl(VornEngine::Component& control, VornEngine::Vector2 size);

// Places the simple list or tree at the canvas's top left, darkens it, and gives its rows a graphic of their own,
// through which they take presses and drags, and a look for their selection.
void StyleDemoControl(Arbelt::UIControls::ItemsControl& control, VornEngine::Vector2 size);

// A light label for the dark panels, in the part.
VornEngine::UI::Text* CreateLabel(VornEngine::UI::RectTransform& part, const std::string& text);

}  // namespace Tavrin::Samples
