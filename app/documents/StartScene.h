#pragma once
// The scene "Start" built in code, and what the document service adds to the editing scene "Main". The layout and
// the texts that are ours (not the system's own) are kept in StartScene.cpp alone.

#include "platform/engine/SceneObject.h"

namespace Tavrin {

// Builds the start screen into the active scene: an overlay canvas with its event system, the touch library and the
// touch circles, a title bar (double press scrolls the grid up; ten presses open the crash viewer), "New" and a
// tutorial button, search, the sort order, the grid of document tiles, the delete confirmation, the loading and
// tutorial panels, the crash viewer, the two one-time messages, the crash reporter and the file hand-over.
void BuildStartScene();

// The tile template, a template object outside the scene: "DocName" (a name field, read-only until Rename),
// "DocDate", "DocSize", "DocImage", "DocClickInvisible" and the "ShareButtons" panel with its five buttons.
VornEngine::SceneObject* MakeDocumentTemplate();

// The document service and the file hand-over of the editing scene, under its root.
void AddDocumentComponents(VornEngine::SceneObject* root);

}  // namespace Tavrin
