#pragma once
// The tool example scenes: the editor laid out around one tool, with an "Example" menu driving it from code.

namespace Tavrin::Samples {

void RegisterToolExamples();

// The inspector and the Scene window above the animation editor; "Example/Create Runtime Animation".
void BuildAnimationEditorExampleScene();

// The terrain editor beside the Scene window; "Example/Create Terrain" and "Example/Import Texture".
void BuildTerrainEditorExampleScene();

// The modelling window beside the Scene window; an Example menu making cubes and driving the modelling tool on them.
void BuildPlykitExampleScene();

// The modelling example with an overlay of the modelling toolbar over every Scene window.
void BuildPlykitSceneLayerExampleScene();

}  // namespace Tavrin::Samples
