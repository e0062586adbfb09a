#pragma once
// Operations and walks over edges. Edges are local (vertex indexes); two local edges are the same geometric edge
// when their shared groups match.

#include <memory>
#include <optional>
#include <vector>

#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

// ---- Making faces ----
// Per geometric edge a fresh quad (the submesh of the edge's face, wound to agree with it) up to a copy of the edge
// moved by `distance` along the mean normal of its faces. With `asGroup` the moved ends of edges meeting at a
// corner are one vertex group moving along their edges' mean normal; without `manifold` inner edges are skipped.
// Returns the moved copies, each directed as given; none when nothing was made.
std::optional<std::vector<Edge>> ExtrudeEdges(PolyMesh& mesh, const std::vector<Edge>& edges, float distance,
                                              bool asGroup = false, bool manifold = true);
// A fresh quad between two border edges (a triangle when they share an end) over vertices of its own grouped with
// the ends, wound to agree with both edges' faces, in a's submesh. Null for an inner edge (unless allowed), two
// copies of one edge, an edge on no face, or edges sharing both ends.
std::shared_ptr<Face> Bridge(PolyMesh& mesh, const Edge& a, const Edge& b, bool allowNonManifold = false);

// ---- Walks (one local edge per geometric edge, in walk order; several edges give the union) ----
// Through each corner with four edges to the edge opposite, both ways, until a border, a pole or the loop closes.
// None when no given edge lies on a face.
std::optional<std::vector<Edge>> EdgeLoop(const PolyMesh& mesh, const std::vector<Edge>& edges);
// Across each quad to its opposite edge, both ways, until a face that is not a quad, a border or closure.
std::vector<Edge> EdgeRing(const PolyMesh& mesh, const std::vector<Edge>& edges);

// ---- Neighbourhoods ----
// Every perimeter edge (both copies) with an end in a group of the vertices, in face order.
std::vector<Edge> EdgesConnectedTo(const PolyMesh& mesh, const std::vector<int>& vertices);
// The given vertices whose group has a common edge (from `commonEdges`) to a group none of them is in.
std::vector<int> PerimeterVertices(const PolyMesh& mesh, const std::vector<int>& vertices,
                                   const std::vector<Edge>& commonEdges);
// Positions in the list of the edges with an end that a geometric edge outside the list also touches.
std::vector<int> PerimeterEdgePositions(const PolyMesh& mesh, const std::vector<Edge>& edges);

}  // namespace Plykit
