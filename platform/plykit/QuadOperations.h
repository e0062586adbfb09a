#pragma once
// Pairing triangles into quads: a score for two triangles across an edge, a triangle's preferred partner, and the
// merge of chosen pairs.

#include <utility>
#include <vector>

#include "platform/plykit/Edge.h"
#include "platform/plykit/FlatTable.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/WingedEdge.h"

namespace Plykit {

// By the shared-group edge: a flat table, one allocation however many edges a large mesh has, freed at once.
using QuadScores = FlatTable<Edge, float, EdgeHash>;

// Higher is a better quad; 0 (never paired) unless both are triangles of one submesh whose normals' dot reaches
// the threshold, forming a convex, non-degenerate quad, and manual faces agree in UV on the shared corners.
float QuadScore(const PolyMesh& mesh, const WingedEdge& a, const WingedEdge& b, float normalThreshold = 0.9f);
// The neighbour across the wing's face's best-scoring edge (first on ties), or null when no score is above 0.
Face* BestPartner(const WingedEdge& wing, const QuadScores& scores);
// The first face of each pair keeps its object and index and absorbs the second, whose shared corners map onto
// the first's. With `smoothing` the first face keeps its smoothing group, else 0. Returns the merged faces.
// PairMerger does the same in stages.
FaceList MergePairs(PolyMesh& mesh, const std::vector<std::pair<Face*, Face*>>& pairs, bool smoothing);
// Scores every edge of the faces and merges each face with its mutual best partner, in face order.
FaceList ToQuads(PolyMesh& mesh, const FaceList& faces, bool smoothing);

}  // namespace Plykit
