#pragma once
// Gives a mesh object a mesh of its own, so that sculpting it changes no other user of the mesh.

namespace VornEngine {
class Mesh;
class MeshFilter;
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

}  // namespace Carvix::MeshReference
