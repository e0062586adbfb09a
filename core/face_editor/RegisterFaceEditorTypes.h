#pragma once

namespace MeshTools {

// Enters the face editor's component types and its service interface. Safe to call more than once; the shared
// start-up calls it after the editor shell's registration, whose extension bases it builds on.
void RegisterFaceEditorTypes();

}  // namespace MeshTools
