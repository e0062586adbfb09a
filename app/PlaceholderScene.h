#pragma once
// The first screen until the editing screen lands: a lit cube seen by the main camera in a scene window of the
// editor, so a run of the app shows the window, the renderer, the modelling package and the editor's selection,
// handles and navigation working together.

namespace Tavrin {

void BuildPlaceholderScene();

}  // namespace Tavrin
