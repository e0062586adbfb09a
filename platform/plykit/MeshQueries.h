#pragma once
// Read-only questions about a PolyMesh's groups and topology.

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

class WorkingVertices;

// ---- Grouping ----
// Groups of positions whose coordinates x 1000, rounded half to even, are equal; numbered by first position,
// members ascending. The rounded floats are compared as floats, so infinite coordinates group safely.
std::vector<std::vector<int>> GroupByPosition(const std::vector<VornEngine::Vector3>& positions);
// The same grouping as one group number per position (the form PolyMesh::SetSharedLookup takes).
std::vector<int> GroupNumbersByPosition(const std::vector<VornEngine::Vector3>& positions);
// Whether `lookup` is GroupNumbersByPosition(positions), found with one table probe per group rather than one per
// position.
bool IsGroupedByPosition(const std::vector<int>& lookup, const std::vector<VornEngine::Vector3>& positions);

// ---- Shared groups ----
// Every member of every group touched: groups in order of first touch, members ascending, each once.
std::vector<int> Coincident(const PolyMesh& mesh, const std::vector<int>& vertices);
std::vector<int> Coincident(const PolyMesh& mesh, const FaceList& faces);
std::vector<int> Coincident(const PolyMesh& mesh, const std::vector<Edge>& edges);
// Local edge -> group numbers, and back (the first vertex of each group).
Edge ToCommon(const PolyMesh& mesh, const Edge& local);
EdgeLookup ToLookup(const PolyMesh& mesh, const Edge& local);
Edge SharedEdgeToLocal(const PolyMesh& mesh, const Edge& common);
std::vector<Edge> SharedEdgeToLocal(const PolyMesh& mesh, const std::vector<Edge>& common);
// The faces' perimeter edges in group numbers, each geometric edge once, in face order.
std::vector<Edge> CommonEdges(const PolyMesh& mesh, const FaceList& faces);

// ---- Geometry ----
// (b - a) x (c - a), not normalised.
VornEngine::Vector3 TriangleNormal(const VornEngine::Vector3& a, const VornEngine::Vector3& b,
                                   const VornEngine::Vector3& c);
// The normalised sum of the face's triangle cross products; zero when degenerate.
VornEngine::Vector3 FaceNormal(const std::vector<VornEngine::Vector3>& positions, const Face& face);
// The same from a face's indexes (three a triangle).
VornEngine::Vector3 FaceNormal(const std::vector<VornEngine::Vector3>& positions, std::span<const int> indexes);
VornEngine::Vector3 FaceNormal(const PolyMesh& mesh, const Face& face);
VornEngine::Vector3 FaceNormal(const std::vector<Vertex>& vertices, const Face& face);
VornEngine::Vector3 FaceNormal(const WorkingVertices& vertices, const Face& face);
float PolygonArea(const PolyMesh& mesh, const Face& face);
// Mean position of the face's distinct vertices.
VornEngine::Vector3 FaceCenter(const PolyMesh& mesh, const Face& face);

// ---- Adjacency ----
// Faces with a perimeter edge whose ends lie in the two groups of `common` (either way), with that local edge.
std::vector<std::pair<std::shared_ptr<Face>, Edge>> NeighbourFaces(const PolyMesh& mesh, const Edge& common);
// The edges reordered into closed chains (each chain's edges consecutive, turned to run head to tail).
std::vector<Edge> SortByAdjacency(const std::vector<Edge>& edges);

// ---- Numbering ----
// The first element group from 1 that no face uses.
int FirstUnusedElementGroup(const PolyMesh& mesh);

// ---- Handles ----
// Object-space look rotation: forward = mean vertex normal, up = mean tangent made perpendicular to it (a fixed
// axis when they are parallel or zero), from the last refresh.
VornEngine::Quaternion HandleRotation(const PolyMesh& mesh, const std::vector<int>& vertices);
// What that rotation is made from: the vertices' summed normal and tangent. Equal sums, bit for bit, give equal
// rotations, so a caller comparing the rotations of many faces turns only the sums that differ.
struct HandleAxes {
  VornEngine::Vector3 normal;
  VornEngine::Vector3 tangent;
  bool SameBits(const HandleAxes& other) const;
};
HandleAxes HandleAxesOf(const PolyMesh& mesh, const std::vector<int>& vertices);
VornEngine::Quaternion HandleRotation(const HandleAxes& axes);

}  // namespace Plykit
