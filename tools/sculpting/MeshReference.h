#pragma once
// Gives a mesh object a mesh of its own, so that sculpting it changes no other user of the mesh, and finds the
// default shader of the active render pipeline for the package's own objects.

#include <string>

namespace VornEngine {
class Mesh;
class MeshFilter;
class Shader;
}  // namespace VornEngine

namespace Carvix::MeshReference {

// The component's shared mesh becomes a copy of it (below); a missing component or mesh is reported and changes
// nothing.
void CreateNewMeshReference(VornEngine::MeshFilter* component, bool recalculateBounds, bool recalculateNormals,
                            bool recalculateTangents);
// A new engine mesh copying the given one, marked for frequent updates; then, when asked, tangents, angle-weighted
// normals at 90 degrees and bounds are recalculated, in this order.
VornEngine::Mesh* CreateNewMeshReference(const VornEngine::Mesh& mesh, bool recalculateBounds,
                                         bool recalculateNormals, bool recalculateTangents);

// The fallback is the built-in "Standard" shader when lit; otherwise the shader the keyword names, or the built-in
// unlit colour shader when it is empty or names none. A scalable or cinematic pipeline answers its own lit or unlit
// shader when that exists; for any other pipeline, or one without such a shader, the information is logged and the
// fallback returned.
VornEngine::Shader* GetProperPipelineDefaultShader(bool lit, const std::string& standardUnlitCustomKeyword);

}  // namespace Carvix::MeshReference
