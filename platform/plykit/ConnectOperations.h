#pragma once
// Cutting faces: midpoints inserted into outlines, faces split between edges or between corners.

#include <optional>
#include <vector>

#include "platform/plykit/ActionResult.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/RebuildRecord.h"
#include "platform/plykit/Vertex.h"

namespace Plykit {

// ---- Building blocks (the mesh is only read; `vertices` are the working vertex records) ----
// The face's outline with a midpoint inserted on each listed edge, the face's fields kept. None for a face without
// a single outline, no listed edge on it, or a failed triangulation.
std::optional<RebuildRecord> InsertVertexInFace(const PolyMesh& mesh, const std::vector<Vertex>& vertices,
                                                const Face& face, const std::vector<Edge>& edges);
// The face cut in two along the segment between the two edges' midpoints; each piece keeps the face's fields.
std::optional<std::vector<RebuildRecord>> ConnectTwoEdgesInFace(const PolyMesh& mesh,
                                                                const std::vector<Vertex>& vertices,
                                                                const Face& face, const Edge& a, const Edge& b);
// The face split into one piece per pair of consecutive listed edges, meeting at a new vertex at the face's vertex
// average and cut from there to each edge's midpoint.
std::optional<std::vector<RebuildRecord>> ConnectEdgesInFace(const PolyMesh& mesh, const std::vector<Vertex>& vertices,
                                                             const Face& face, const std::vector<Edge>& edges);
// Appends each record's vertices (groups of their own), sets its offset and adds its face shifted by it. Nothing
// is renumbered.
void AppendRecords(PolyMesh& mesh, std::vector<RebuildRecord>& records);

// ---- Connecting ----
// Midpoints of the edges connected across every face holding two or more of them; a face holding one (or outside
// the mask) gets its midpoints without being cut. Afterwards texture-share groups are cleared; a copied corner
// stays in its corner's shared group and the new vertices share groups by position among themselves, so groups
// elsewhere are left as they were. `faces` gets the cut pieces (when returnFaces), `connecting` every new edge
// between two midpoints or a midpoint and a centre, one per geometric edge (when returnEdges). A face that cannot
// be cut fails the whole call, mesh unchanged.
ActionResult ConnectEdges(PolyMesh& mesh, const std::vector<Edge>& edges, bool returnFaces, bool returnEdges,
                          const std::optional<FaceList>& faceMask, std::optional<FaceList>& faces,
                          std::optional<std::vector<Edge>>& connecting);
// Faces holding two or more corners in the given vertices' groups, not all adjacent on the outline, are cut along
// chords between those corners in outline order (the face keeps the first piece, the others are appended). Returns
// the vertices at those corners afterwards, ascending; none when nothing was cut.
std::optional<std::vector<int>> ConnectVertices(PolyMesh& mesh, const std::vector<int>& vertices);

}  // namespace Plykit
