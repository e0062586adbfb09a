#pragma once
// The pieces the custom edge bevel is assembled from. They work on the mesh's vertex records as the bevel changes
// them (WorkingVertices, which keeps only the records written) and its winged edges: edges are slid inside their faces, bridged by new quads, face corners are
// split in two, and the holes left at the corners are closed. New faces come as rebuilds (a face over vertex
// records of its own, local indexes from 0) that ApplyFaceRebuilds appends to the mesh.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/plykit/Face.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/Vertex.h"
#include "platform/plykit/WorkingVertices.h"
#include "platform/plykit/WingedEdge.h"

namespace Plykit {

// A face over vertex records of its own; `offset` is where ApplyFaceRebuilds put them in the mesh (-1 before).
struct FaceRebuild {
  std::shared_ptr<Face> face;
  std::vector<Vertex> vertices;
  int offset = -1;
};

// Local corner numbers of a rebuilt face that border the hole at one shared vertex.
struct HoleCorners {
  int commonVertex = -1;
  std::vector<int> corners;
};

struct BridgedEdge {
  FaceRebuild quad;
  // (0, 2) under the edge's first shared vertex, (1, 3) under its second.
  std::array<HoleCorners, 2> holes;
};

struct ExplodedFace {
  FaceRebuild rebuild;
  // Per split corner, its two new local corners.
  std::vector<HoleCorners> holes;
};

// ---- Sliding and bridging ----
// The wing's face turns manual with texture group -1; then each of the edge's two vertex records moves along the
// face's leading edge at that corner (the face's other edge there) towards its far end, by the normalised record
// difference times `amount`. The direction is taken from the mesh's own records (which the slides leave as they
// were until the working records are written back), so a corner two bevelled edges share ends at the same place whichever edge slides first,
// and a corner slid in two faces along their common edge ends at one point. When a corner has no leading edge,
// neither vertex moves.
void SlideEdge(WorkingVertices& vertices, WingedEdge& wing, float amount);
// A quad over copies of the edge's two records in its face (corners 0, 1) and the matching records in the opposite
// face (2, 3): triangles (2, 1, 0), (2, 3, 1), reversed when that normal opposes the edge face's. It takes the edge
// face's submesh, the Tile() record, groups -1 and automatic UVs. ArgumentException without an opposite wing.
BridgedEdge BridgeFace(const WorkingVertices& vertices, const WingedEdge& wing);

// ---- Corners ----
// The wings' face rebuilt over its outline with each listed corner (a wing of the face touching it, and its shared
// vertex) split in two, slid `amount` along the corner's previous and next edge (directions from `unslid`, as for
// SlideEdge), in winding order; the face keeps its fields. None for a face without a single outline or when the new
// outline cannot be triangulated.
std::optional<ExplodedFace> ExplodeVertices(const WorkingVertices& vertices,
                                            const std::vector<std::pair<WingedEdge*, int>>& corners, float amount);

// ---- Caps ----
// A fan of triangles (loop[k], loop[k + 1], centre) around a new centre record, the mean of the loop's records.
// ArgumentException for fewer than 3 loop entries, ArgumentOutOfRangeException for an entry out of range.
FaceRebuild TentCap(const WorkingVertices& vertices, const std::vector<int>& loop);
// One triangle (0, 1, 2) over the three records.
FaceRebuild FaceFromVertices(const Vertex& a, const Vertex& b, const Vertex& c);

// ---- Applying ----
// Appends each rebuild's records (each in a group of its own) and its face, indexes moved by its offset, which is
// recorded in the rebuild.
void ApplyFaceRebuilds(PolyMesh& mesh, std::vector<FaceRebuild>& rebuilds);

}  // namespace Plykit
