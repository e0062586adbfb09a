#pragma once
// The example scenes of the editor's events, each on the editor example base (EditorExampleScene.h).

#include <string>

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Tavrin::Samples {

// A unit cube the ray casts and the editor's selection reach.
VornEngine::SceneObject* CreateCube(const std::string& name);

// Every scene save refused with a message box, plain log lines kept out of the console (keys 0 and 9 log one of
// each), folders named "DoNotRemove..." kept from deletion and renaming, and the demo asset library imported on
// the program's first run; over the sample store.
void BuildEditorEventsScene();

// A cube the pointer reaches through the Scene window: "OnMouseDown", "OnMouseUp" and "OnMouseOver" go to the
// object under the pointer while that window is active.
void BuildRaiseMouseOverScene();

// A cube the move handle drags in whole units.
void BuildHandleDragScene();

}  // namespace Tavrin::Samples
