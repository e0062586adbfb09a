#pragma once
// The dock panel and menu demos' example scenes.

namespace Tavrin::Samples {

// A dock panel test bench: the default three-tab layout, buttons for tabs, pop-ups, dialogs and message boxes, test
// keys for stored layouts, and a button in every tab that opens a drop-down region.
void BuildDockPanelScene();

// A menu whose entries' commands a sample validates and runs: recolouring a label, creating primitives, quitting.
void BuildMenuScene();

}  // namespace Tavrin::Samples
