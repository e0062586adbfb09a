#pragma once

namespace MeshTools {

// Enters the face editor's component types and its service interface. Starts the libraries it links first; calling it
// again does nothing.
void RegisterFaceEditorTypes();

}  // namespace MeshTools
