#pragma once
// The resource loader of OBJ models (files from outside, read through the checked ObjReader): a model loads as an
// inactive template object named like the file, with one child per group holding a MeshFilter and a MeshRenderer;
// each group's mesh and "Standard" material are named like the group. Materials come from MTL companions beside
// the file only.

namespace VornEngine {

// Called by RegisterGraphicsTypes.
void RegisterModelLoader();

}  // namespace VornEngine
