#pragma once
// The editing scene "Main", built in code. It sits above the documents library (which links above the editing
// screen), so it has a folder of its own rather than living with the screen it shows.

namespace Tavrin {

// Builds "Main" into the active scene: the main camera, light and ground grid, the "FrameRate" and sculpting
// objects, the screen canvas with every view of the editing screen, core's toast strip, long-task panel and
// dialogs, and the document service. The editor, the modelling tool and the scene window's parts are added once
// the scene has loaded, so the scene window takes the main camera.
void BuildMainScene();

}  // namespace Tavrin
