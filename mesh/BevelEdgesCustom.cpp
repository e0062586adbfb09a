#include "mesh/BevelEdgesCustom.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "mesh/model/OrderedMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/plykit/BevelBuildingBlocks.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using Plykit::WingedEdge;

namespace {

constexpr float kMinimumAmount = 0.001f;

// Corner numbers of one new face that border the hole at a shared vertex.
struct HoleEntry {
  size_t rebuild;
  std::vector<int> corners;
};

struct Bevel {
  Plykit::WingedEdgeList wings;
  Plykit::FaceList bridges;
};

void AppendUnique(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

std::optional<Bevel> Run(Plykit::PolyMeshComponent* component, const std::vector<Edge>& edges, float amount) {
  if (!component) throw VornEngine::ArgumentNullException("The mesh is missing", "mesh");
  Plykit::PolyMesh& mesh = component->Mesh();

  // 1. Distinct edges by their shared groups, the winged edges and the spokes at every shared vertex.
  std::vector<Plykit::EdgeLookup> lookups;
  for (const Edge& edge : edges) {
    const Plykit::EdgeLookup lookup = Plykit::ToLookup(mesh, edge);
    if (std::find(lookups.begin(), lookups.end(), lookup) == lookups.end()) lookups.push_back(lookup);
  }
  Plykit::WorkingVertices vertices(mesh);
  Plykit::WingedEdgeList wings = Plykit::GetWingedEdges(mesh, mesh.Faces());
  const std::map<int, std::vector<WingedEdge*>> spokes = Plykit::GetSpokes(wings.Wings());

  // 2. No slide may pass the far end of an edge touching the bevelled ones.
  std::unordered_set<int> tested;
  for (const Plykit::EdgeLookup& lookup : lookups)
    for (int common : {lookup.common.a, lookup.common.b}) {
      if (!tested.insert(common).second) continue;
      auto found = spokes.find(common);
      if (found == spokes.end()) continue;
      for (const WingedEdge* spoke : found->second)
        amount = std::min(amount, VornEngine::Vector3::Distance(mesh.Positions()[spoke->edge.local.a],
                                                                mesh.Positions()[spoke->edge.local.b]) -
                                      kMinimumAmount);
    }
  if (amount < kMinimumAmount) {
    VornEngine::Debug::Log("Bevel Distance > Available Surface");
    return std::nullopt;
  }

  // 3. Slide every inner edge in both its faces before bridging any: a corner two bevelled edges share has then
  // moved along both when the bridges take it, so neighbouring bridges meet on the same points rather than each
  // taking the corner slid one way only (which left the mesh open). Every slide runs along the edges as they were
  // (the mesh's own records, which stay as they are until step 8).
  std::unordered_map<const Plykit::Face*, std::vector<int>> ignore;
  std::vector<int> slid;
  std::vector<WingedEdge*> bevelled;
  for (const Plykit::EdgeLookup& lookup : lookups) {
    auto found = std::find_if(wings.begin(), wings.end(), [&](const WingedEdge* w) { return w->edge == lookup; });
    if (found == wings.end() || !(*found)->opposite) continue;
    WingedEdge& wing = **found;
    for (const Plykit::Face* face : {wing.face, wing.opposite->face}) {
      ignore[face].push_back(wing.edge.common.a);
      ignore[face].push_back(wing.edge.common.b);
    }
    AppendUnique(slid, wing.edge.common.a);
    AppendUnique(slid, wing.edge.common.b);
    Plykit::SlideEdge(vertices, wing, amount);
    Plykit::SlideEdge(vertices, *wing.opposite, amount);
    bevelled.push_back(&wing);
  }
  std::vector<Plykit::FaceRebuild> rebuilds;
  std::map<int, std::vector<HoleEntry>> holes;
  for (const WingedEdge* wing : bevelled) {
    Plykit::BridgedEdge bridged = Plykit::BridgeFace(vertices, *wing);
    for (const Plykit::HoleCorners& hole : bridged.holes)
      holes[hole.commonVertex].push_back({rebuilds.size(), hole.corners});
    rebuilds.push_back(std::move(bridged.quad));
  }
  // 4.
  if (rebuilds.empty()) {
    VornEngine::Debug::Log("Cannot Bevel Open Edges");
    return std::nullopt;
  }
  // 5.
  Plykit::FaceList bridges;
  for (const Plykit::FaceRebuild& rebuild : rebuilds) bridges.push_back(rebuild.face);

  // 6. The other faces at the slid corners, each once per corner.
  OrderedMap<Plykit::Face*, std::vector<std::pair<WingedEdge*, int>>> affected;
  for (int corner : slid) {
    std::unordered_set<const Plykit::Face*> seen;
    for (WingedEdge* wing : wings) {
      if (!wing->edge.common.Contains(corner)) continue;
      const auto ignored = ignore.find(wing->face);
      if (ignored != ignore.end() &&
          std::find(ignored->second.begin(), ignored->second.end(), corner) != ignored->second.end())
        continue;
      if (seen.insert(wing->face).second) affected[wing->face].emplace_back(wing, corner);
    }
  }
  // 7. Their corners split in two. A face that cannot be split stays as it is rather than leaving a hole.
  Plykit::FaceList replaced;
  for (const auto& [face, corners] : affected) {
    std::optional<Plykit::ExplodedFace> exploded = Plykit::ExplodeVertices(vertices, corners, amount);
    if (!exploded) continue;
    for (const Plykit::HoleCorners& hole : exploded->holes)
      holes[hole.commonVertex].push_back({rebuilds.size(), hole.corners});
    rebuilds.push_back(std::move(exploded->rebuild));
    replaced.push_back(mesh.Faces()[mesh.IndexOf(*face)]);
  }

  // 8. The slid records, the new faces, the old faces gone, groups from positions.
  vertices.WriteTo(mesh);
  Plykit::ApplyFaceRebuilds(mesh, rebuilds);
  Plykit::VertexMoves moves;
  Plykit::DeleteFaces(mesh, replaced, moves);
  mesh.ClearSharedTextures();
  mesh.SetSharedLookup(Plykit::GroupNumbersByPosition(mesh.Positions()));

  // 9. Per corner hole with three corners or more, the shared groups around it.
  std::vector<std::vector<int>> holeGroups;
  for (const auto& [common, entries] : holes) {
    size_t corners = 0;
    for (const HoleEntry& entry : entries) corners += entry.corners.size();
    if (corners < 3) continue;
    std::vector<int> groups;
    for (const HoleEntry& entry : entries)
      for (int corner : entry.corners)
        AppendUnique(groups, mesh.SharedLookup()[moves(rebuilds[entry.rebuild].offset + corner)]);
    holeGroups.push_back(std::move(groups));
  }

  // 10, 11. Caps over the holes.
  Plykit::FaceList made = bridges;
  for (size_t i = bridges.size(); i < rebuilds.size(); ++i) made.push_back(rebuilds[i].face);
  const Plykit::WingedEdgeList madeWings = Plykit::GetWingedEdges(mesh, made);
  const Plykit::WorkingVertices records(mesh);
  std::vector<Plykit::FaceRebuild> caps;
  for (const std::vector<int>& groups : holeGroups) {
    if (groups.size() < 3) continue;
    const auto firstOf = [&](int group) { return mesh.SharedVertices()[group][0]; };
    if (groups.size() == 3) {
      caps.push_back(Plykit::FaceFromVertices(records.Get(firstOf(groups[0])), records.Get(firstOf(groups[1])),
                                              records.Get(firstOf(groups[2]))));
      continue;
    }
    std::vector<Edge> rim;
    for (const WingedEdge* wing : madeWings) {
      const Edge& common = wing->edge.common;
      const bool inside = std::find(groups.begin(), groups.end(), common.a) != groups.end() &&
                          std::find(groups.begin(), groups.end(), common.b) != groups.end();
      if (inside && std::find(rim.begin(), rim.end(), common) == rim.end()) rim.push_back(common);
    }
    std::vector<int> loop;
    for (const Edge& edge : Plykit::SortByAdjacency(rim)) AppendUnique(loop, firstOf(edge.a));
    if (loop.size() >= 3) caps.push_back(Plykit::TentCap(records, loop));
  }
  Plykit::ApplyFaceRebuilds(mesh, caps);
  mesh.SetSharedLookup(Plykit::GroupNumbersByPosition(mesh.Positions()));

  // 12, 13. Bridges and caps take the material, UV settings and winding of a neighbour that was there before.
  std::unordered_set<const Plykit::Face*> toConform;
  for (const auto& face : bridges) toConform.insert(face.get());
  for (const Plykit::FaceRebuild& cap : caps) {
    toConform.insert(cap.face.get());
    made.push_back(cap.face);
  }
  Plykit::WingedEdgeList result = Plykit::GetWingedEdges(mesh, made);
  for (WingedEdge* wing : result) {
    if (toConform.empty()) break;
    if (!toConform.erase(wing->face)) continue;
    for (WingedEdge* edge : Plykit::FaceRing(wing)) {
      if (!edge->opposite || toConform.count(edge->opposite->face)) continue;
      edge->face->SetSubmeshIndex(edge->opposite->face->SubmeshIndex());
      edge->face->SetUv(edge->opposite->face->Uv());
      Plykit::ConformOppositeNormal(edge->opposite);
      break;
    }
  }
  // 14.
  component->ToMesh(Plykit::Topology::Triangles);
  return Bevel{std::move(result), std::move(bridges)};
}

}  // namespace

std::optional<Plykit::WingedEdgeList> BevelEdgesCustom(Plykit::PolyMeshComponent* mesh, const std::vector<Edge>& edges,
                                                       float amount) {
  std::optional<Bevel> bevel = Run(mesh, edges, amount);
  if (!bevel) return std::nullopt;
  return std::move(bevel->wings);
}

std::optional<Plykit::FaceList> BevelEdgesCustomFace(Plykit::PolyMeshComponent* mesh, const std::vector<Edge>& edges,
                                                     float amount) {
  std::optional<Bevel> bevel = Run(mesh, edges, amount);
  if (!bevel) return std::nullopt;
  return std::move(bevel->bridges);
}

}  // namespace Arbelt::PlykitIntegration
