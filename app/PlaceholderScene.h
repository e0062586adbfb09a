#pragma once
// The first screen until the editing screen lands: a lit cube seen by the main camera, so a run of the app shows
// that the window, the renderer and the modelling package work together.

namespace Tavrin {

void BuildPlaceholderScene();

}  // namespace Tavrin
