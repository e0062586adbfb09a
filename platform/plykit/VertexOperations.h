#pragma once
// Operations on vertices and their shared groups.

#include <optional>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

// ---- Moving ----
// Each shared group touched moves once, in local space.
void TranslateVertices(PolyMesh& mesh, const std::vector<int>& vertices, const VornEngine::Vector3& offset);

// ---- Merging and welding ----
// The vertices and their copies go to the first one's position (or the mean of their groups) as one group;
// degenerate triangles, empty faces and unused vertices are removed. Returns the group's lowest index after
// renumbering, -1 when none survives.
int MergeVertices(PolyMesh& mesh, const std::vector<int>& vertices, bool collapseToFirst);
// Groups of the given vertices (repeats allowed), in order of their lowest given vertex, each seed a cluster of the
// unassigned given groups within `radius` (inclusive); clusters of two or more take their mean position and one
// group. Returns the welded vertices ascending, none when nothing welded. Removes no triangle.
std::optional<std::vector<int>> WeldVertices(PolyMesh& mesh, const std::vector<int>& vertices, float radius);
// Inside each face, corners of one group become one vertex; degenerate triangles and unused vertices removed.
void CollapseCoincidentVertices(PolyMesh& mesh, const FaceList& faces);

// ---- Degenerate triangles ----
// Degenerate: two corners in one shared group.
bool HasDegenerateTriangles(const PolyMesh& mesh);
// Removes them, then empty faces and unused vertices; `removed` gets the old indexes of deleted vertices,
// ascending. True when anything was removed.
bool RemoveDegenerateTriangles(PolyMesh& mesh, std::vector<int>& removed);
// Index of the largest entry below `value` in an ascending list, -1 when none.
int NearestIndexPriorToValue(const std::vector<int>& sorted, int value);

// ---- Splitting and deleting ----
// Every vertex of the groups touched gets a group of its own; positions unchanged.
void SplitVertices(PolyMesh& mesh, const std::vector<int>& vertices);
// Removes the vertices and renumbers the faces; a triangle using one is dropped (with a warning), an emptied face
// removed.
void DeleteVertices(PolyMesh& mesh, const std::vector<int>& vertices);

}  // namespace Plykit
