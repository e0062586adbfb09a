#pragma once
// One step of midpoint subdivision: every triangle becomes four, and every edge shared by two triangles gets one
// midpoint. A mesh of n vertices and e distinct edges becomes one of n + e vertices; above 90,000 it is refused
// (logged) and left unchanged. Edge keys hold both 32-bit indexes, so meshes of any size subdivide correctly.
// Normals, bounds and tangents are recalculated by the engine afterwards. Main thread (it changes a mesh).

namespace VornEngine {
class Mesh;
}

namespace Carvix::VertexSubdivision {

void Subdivide(VornEngine::Mesh& mesh);

}  // namespace Carvix::VertexSubdivision
