#pragma once
// The example scenes of what outside code selects, inspects and sets up in the editor's windows, each on the editor
// example base
// (EditorExampleScene.h).

namespace Tavrin::Samples {

// Two editable cubes, "Child" under "Parent": a pick of the child in the Scene window selects the parent. Beside
// them the cube "Fields", whose inspector rows follow the group it is set to.
void BuildSelectionScene();

// The Inspector windows on a selection of their own: space makes a sphere and shows it there, escape clears it.
void BuildInspectorScene();

// The preview picture of a cube in an image at the screen's lower right corner, made again on space.
void BuildPreviewsScene();

// Over the sample store: a row of the stored previews of the open project's assets at the lower right corner.
void BuildStoredPreviewsScene();

// Every Scene window with an orthographic camera along the x axis, no panning and its orientation gizmo at the
// lower right.
void BuildSceneParametersScene();

// Over the sample store: the Hierarchy's right click opens a menu of one entry that logs "Do Something", and both
// project views hide the "Scenes" folder and what is below it.
void BuildViewOverridesScene();

}  // namespace Tavrin::Samples
