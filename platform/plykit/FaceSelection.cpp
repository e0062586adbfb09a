/*
 * Grows face selections over shared edges and follows strips of quads through a mesh. Growing and
 * flooding take their steps from FaceNeighbours; the perimeter and the strips are read from winged
 * edges built for the whole mesh, so that faces outside the selection are seen too. Loop and ring
 * share one walk and differ only in the pair of opposite edges it leaves through.
 */
#include "platform/plykit/FaceSelection.h"

#include <unordered_set>

#include "platform/plykit/FaceNeighbours.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/Validation.h"
#include "platform/plykit/WingedEdge.h"

namespace Plykit {

namespace {

// The first wing of each face of the mesh, by face.
std::unordered_map<const Face*, WingedEdge*> FirstWings(const WingedEdgeList& wings) {
  std::unordered_map<const Face*, WingedEdge*> first;
  for (WingedEdge* wing : wings) first.try_emplace(wing->face, wing);
  return first;
}

bool IsStripQuad(WingedEdge* wing) { return FaceRing(wing).size() == 4 && wing->face->OutlineCorners().size() == 4; }

FaceList Strips(const PolyMesh& mesh, const FaceList& faces, bool across) {
  CheckFaces(mesh, faces, "faces");
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  auto first = FirstWings(wings);
  std::unordered_set<const Face*> given;
  for (const auto& face : faces) given.insert(face.get());
  auto shared = [&](const Face* face) { return mesh.Faces()[mesh.IndexOf(*face)]; };
  // Faces entered through `wing`'s opposite, leaving by the edge across from where each was entered.
  auto walk = [&](WingedEdge* exit, const Face* start) {
    std::vector<const Face*> path;
    // Holding `start` from the outset ends a closed strip when the walk comes back round to it.
    std::unordered_set<const Face*> visited{start};
    while (exit && exit->opposite) {
      WingedEdge* entry = exit->opposite;
      if (!visited.insert(entry->face).second || !IsStripQuad(entry)) break;
      path.push_back(entry->face);
      // The check above leaves only rings of four wings, where two steps on from the entry is the
      // edge across.
      exit = entry->next->next;
    }
    return path;
  };
  FaceList result;
  std::unordered_set<const Face*> seen;
  auto add = [&](const Face* face) {
    if (seen.insert(face).second) result.push_back(shared(face));
  };
  for (const auto& face : faces) {
    auto it = first.find(face.get());
    // A face that an earlier strip took in starts no strip of its own, even if its own direction
    // would differ.
    if (it == first.end() || seen.contains(face.get())) continue;
    std::vector<WingedEdge*> ring = FaceRing(it->second);
    if (!IsStripQuad(it->second)) {
      add(face.get());
      continue;
    }
    size_t along = 0;
    for (size_t k = 0; k < 4; ++k)
      if (ring[k]->opposite && ring[k]->opposite->face != face.get() && given.contains(ring[k]->opposite->face)) {
        along = k;
        break;
      }
    // With `along` 3 and `across` set, k is 0: the walk ahead leaves by edge 0, the one back by
    // edge 2.
    size_t k = across ? (along + 1) % 4 : along;
    std::vector<const Face*> back = walk(ring[(k + 2) % 4], face.get());
    std::vector<const Face*> ahead = walk(ring[k], face.get());
    // Reversed, so the faces run from one end of the strip to the other. On a closed strip the
    // back walk has already gone all the way round, and `seen` drops what the walk ahead repeats.
    for (auto f = back.rbegin(); f != back.rend(); ++f) add(*f);
    add(face.get());
    for (const Face* f : ahead) add(f);
  }
  return result;
}

}  // namespace

FaceList GrowFaces(const PolyMesh& mesh, const FaceList& faces, float maxAngle) {
  return FaceNeighbours(mesh).Grow(mesh, faces, maxAngle);
}

FaceList FloodFaces(const PolyMesh& mesh, const FaceList& faces, float maxAngle) {
  CheckFaces(mesh, faces, "faces");
  std::unordered_set<const Face*> all;
  for (const auto& face : faces) all.insert(face.get());
  FaceList frontier = faces;
  const FaceNeighbours neighbours(mesh);
  // The angle is measured between neighbours, not from the given faces: with `maxAngle` 15, a bend
  // of 10 degrees per face is followed to any total.
  while (!frontier.empty()) {
    // Growing from the newest faces only, but never back into what is already held.
    FaceList grown = neighbours.Grow(mesh, frontier, maxAngle);
    frontier.clear();
    for (const auto& face : grown)
      if (all.insert(face.get()).second) frontier.push_back(face);
  }
  FaceList result;
  for (const auto& face : mesh.Faces())
    if (all.contains(face.get())) result.push_back(face);
  return result;
}

FaceList PerimeterFaces(const PolyMesh& mesh, const FaceList& faces) {
  CheckFaces(mesh, faces, "faces");
  std::unordered_set<const Face*> given;
  for (const auto& face : faces) given.insert(face.get());
  WingedEdgeList wings = GetWingedEdges(mesh, mesh.Faces());
  std::unordered_map<Edge, std::vector<const Face*>, EdgeHash> byCommon;
  for (WingedEdge* wing : wings) byCommon[wing->edge.common].push_back(wing->face);
  std::unordered_set<const Face*> onPerimeter;
  for (WingedEdge* wing : wings) {
    if (!given.contains(wing->face)) continue;
    const auto& holders = byCommon[wing->edge.common];
    // An edge held once is a border. Where more than two faces meet, one outside face is enough.
    bool outside = holders.size() < 2;
    for (const Face* other : holders) outside |= !given.contains(other);
    if (outside) onPerimeter.insert(wing->face);
  }
  FaceList result;
  std::unordered_set<const Face*> added;
  for (const auto& face : faces)
    if (onPerimeter.contains(face.get()) && added.insert(face.get()).second) result.push_back(face);
  return result;
}

FaceList FaceLoop(const PolyMesh& mesh, const FaceList& faces) { return Strips(mesh, faces, false); }

FaceList FaceRing(const PolyMesh& mesh, const FaceList& faces) { return Strips(mesh, faces, true); }

}  // namespace Plykit
