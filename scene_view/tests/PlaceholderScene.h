#pragma once
// The desktop driver's end-to-end scene: a lit cube seen by the main camera in a scene window of the editor, driven
// by mouse and keys, so the window, the renderer, the modelling package and the editor's selection, handles and
// navigation are tested working together.

namespace Tavrin {

void BuildPlaceholderScene();

}  // namespace Tavrin
