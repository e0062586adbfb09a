/*
 * Makes the pieces of a bevel: it slides a face's edge inwards, bridges the gap between two faces,
 * splits face corners in two and closes holes with caps. Sliding writes to the working vertices,
 * while the new faces are returned as rebuilds whose indexes count from their own vertex list.
 * ApplyFaceRebuilds finally appends these to the mesh and shifts their indexes. Directions are
 * measured on the unslid mesh and positions are read from the working vertices, so slides come
 * before the bridges and caps that use their results.
 */
#include "platform/plykit/BevelBuildingBlocks.h"

#include <algorithm>
#include <set>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/Triangulation.h"

namespace Plykit {

using VornEngine::Vector3;

namespace {

// The wing's local vertex at the shared vertex `common`.
int LocalAt(const WingedEdge& wing, int common) {
  return wing.edge.common.a == common ? wing.edge.local.a : wing.edge.local.b;
}

// The offset of -1 stands until ApplyFaceRebuilds fills it in.
FaceRebuild NewRebuild(std::vector<Vertex> vertices, std::vector<int> indexes) {
  return {Face::CreateDefault(std::move(indexes)), std::move(vertices), -1};
}

}  // namespace

// ---- Sliding and bridging ----

void SlideEdge(WorkingVertices& vertices, WingedEdge& wing, float amount) {
  wing.face->SetManualUV(true);
  wing.face->SetTextureGroup(-1);
  const Edge& common = wing.edge.common;
  WingedEdge* leadingA = WingAtCorner(&wing, common.a);
  WingedEdge* leadingB = WingAtCorner(&wing, common.b);
  // Both corners need a leading edge to slide along; if either is lacking, neither end moves.
  if (!leadingA || !leadingB) return;
  int a = wing.edge.local.a, b = wing.edge.local.b;
  // The far end of a leading edge is its end away from the corner.
  int farA = LocalAt(*leadingA, common.a) == leadingA->edge.local.a ? leadingA->edge.local.b : leadingA->edge.local.a;
  int farB = LocalAt(*leadingB, common.b) == leadingB->edge.local.a ? leadingB->edge.local.b : leadingB->edge.local.a;
  // Directions come from the unslid mesh and the steps are added to the working records. A vertex
  // slid by two edges thus gets the sum of both steps, whichever comes first.
  const PolyMesh& unslid = vertices.Mesh();
  const Vertex stepA = Vertex::Normalize(unslid.GetVertex(farA) - unslid.GetVertex(a)) * amount;
  const Vertex stepB = Vertex::Normalize(unslid.GetVertex(farB) - unslid.GetVertex(b)) * amount;
  vertices.Set(a, vertices.Get(a) + stepA);
  vertices.Set(b, vertices.Get(b) + stepB);
}

BridgedEdge BridgeFace(const WorkingVertices& vertices, const WingedEdge& wing) {
  if (!wing.opposite) throw VornEngine::ArgumentException("A border edge has no second face to bridge to", "wing");
  const Edge& common = wing.edge.common;
  const WingedEdge& opposite = *wing.opposite;
  // Corners 0 and 1 are this face's ends of the edge, 2 and 3 the opposite face's ends at the same
  // shared vertices. Slides must already be done, as they give the quad its width.
  std::vector<Vertex> corners = {vertices.Get(wing.edge.local.a), vertices.Get(wing.edge.local.b),
                                 vertices.Get(LocalAt(opposite, common.a)), vertices.Get(LocalAt(opposite, common.b))};
  // Two triangles that share the diagonal from 1 to 2.
  std::vector<int> indexes = {2, 1, 0, 2, 3, 1};
  Vector3 normal = TriangleNormal(corners[2].position, corners[1].position, corners[0].position);
  // The quad should face the same side as the wing's face. Reversing the whole list turns both
  // triangles at once: 2 1 0, 2 3 1 becomes 1 3 2, 0 1 2.
  if (Vector3::Dot(normal, FaceNormal(vertices, *wing.face)) < 0) std::reverse(indexes.begin(), indexes.end());
  FaceRebuild quad = NewRebuild(std::move(corners), std::move(indexes));
  quad.face->SetSubmeshIndex(wing.face->SubmeshIndex());
  quad.face->SetSmoothingGroup(-1);
  quad.face->SetElementGroup(-1);
  // Each shared vertex is paired with the two quad corners that border the hole there, as indexes
  // local to the quad.
  return {std::move(quad), {HoleCorners{common.a, {0, 2}}, HoleCorners{common.b, {1, 3}}}};
}

// ---- Corners ----

std::optional<ExplodedFace> ExplodeVertices(const WorkingVertices& vertices,
                                            const std::vector<std::pair<WingedEdge*, int>>& corners, float amount) {
  // The face is taken from the first wing, so all the corners passed in must belong to that one
  // face.
  if (corners.empty() || !corners.front().first) return std::nullopt;
  const Face& face = *corners.front().first->face;
  std::vector<int> outline = face.OutlineCorners();
  if (outline.size() < 3) return std::nullopt;
  std::map<int, int> splitCommonByLocal;
  for (const auto& [wing, common] : corners) splitCommonByLocal[LocalAt(*wing, common)] = common;

  const PolyMesh& unslid = vertices.Mesh();
  std::vector<Vertex> loop;
  std::vector<HoleCorners> holes;
  size_t n = outline.size();
  // Plain corners are copied and split ones become two, so a quad with one split corner turns into
  // a loop of five.
  for (size_t k = 0; k < n; ++k) {
    const Vertex corner = vertices.Get(outline[k]);
    auto split = splitCommonByLocal.find(outline[k]);
    if (split == splitCommonByLocal.end()) {
      loop.push_back(corner);
      continue;
    }
    // Towards the previous corner first, so the new outline keeps the face's winding.
    int first = static_cast<int>(loop.size());
    const Vertex at = unslid.GetVertex(outline[k]);
    // Adding n before taking the remainder keeps the unsigned index from wrapping below zero: for
    // k = 0 and n = 4 the previous corner is 3.
    loop.push_back(corner + Vertex::Normalize(unslid.GetVertex(outline[(k + n - 1) % n]) - at) * amount);
    loop.push_back(corner + Vertex::Normalize(unslid.GetVertex(outline[(k + 1) % n]) - at) * amount);
    holes.push_back({split->second, {first, first + 1}});
  }
  std::optional<std::vector<int>> triangles = TriangulateLoop(loop, FaceNormal(vertices, face));
  // A loop that cannot be triangulated gives no face, and neither the mesh nor the working
  // vertices have been touched.
  if (!triangles) return std::nullopt;
  auto rebuilt = std::make_shared<Face>(std::move(*triangles));
  rebuilt->CopyFields(face);
  return ExplodedFace{{std::move(rebuilt), std::move(loop), -1}, std::move(holes)};
}

// ---- Caps ----

FaceRebuild TentCap(const WorkingVertices& vertices, const std::vector<int>& loop) {
  if (loop.size() < 3)
    throw VornEngine::ArgumentException("A cap needs a loop of at least 3 vertices, got " +
                                            std::to_string(loop.size()),
                                        "loop");
  for (int v : loop)
    if (v < 0 || v >= vertices.Count())
      throw VornEngine::ArgumentOutOfRangeException("Loop vertex " + std::to_string(v) + " is outside the " +
                                                        std::to_string(vertices.Count()) + " records",
                                                    "loop");
  std::vector<Vertex> records;
  // Multiplying a record by 0 gives an empty sum to start from.
  Vertex centre = vertices.Get(loop.front()) * 0;
  for (int v : loop) {
    records.push_back(vertices.Get(v));
    centre = centre + records.back();
  }
  int n = static_cast<int>(records.size());
  records.push_back(centre / static_cast<float>(n));
  std::vector<int> indexes;
  // A fan around the averaged centre, which is record n. A loop of four gives 0 1 4, 1 2 4, 2 3 4
  // and 3 0 4, so the loop's order decides which way the cap faces.
  for (int k = 0; k < n; ++k) indexes.insert(indexes.end(), {k, (k + 1) % n, n});
  return NewRebuild(std::move(records), std::move(indexes));
}

FaceRebuild FaceFromVertices(const Vertex& a, const Vertex& b, const Vertex& c) {
  return NewRebuild({a, b, c}, {0, 1, 2});
}

// ---- Applying ----

void ApplyFaceRebuilds(PolyMesh& mesh, std::vector<FaceRebuild>& rebuilds) {
  for (FaceRebuild& rebuild : rebuilds) {
    // The offset is the index of the first appended record, and it stays in the rebuild so that
    // other local indexes can be translated as well.
    rebuild.offset = mesh.AppendVertices(rebuild.vertices, std::vector<int>(rebuild.vertices.size(), -1));
    std::vector<int> indexes = rebuild.face->Indexes();
    // With an offset of 24, local 2 1 0 becomes 26 25 24. The shift is made in the face itself, so
    // a list of rebuilds may be applied only once.
    for (int& i : indexes) i += rebuild.offset;
    rebuild.face->SetIndexes(std::move(indexes));
    mesh.AppendFace(rebuild.face);
  }
}

}  // namespace Plykit
