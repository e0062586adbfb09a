#include "platform/plykit/WingedEdge.h"

#include <unordered_map>

#include "platform/plykit/MeshQueries.h"

namespace Plykit {

WingedEdgeList GetWingedEdges(const PolyMesh& mesh, const FaceList& faces, bool oneWingPerFace) {
  WingedEdgeList list;
  std::unordered_map<Edge, WingedEdge*, EdgeHash> firstOnEdge;
  std::unordered_map<Edge, int, EdgeHash> wingsOnEdge;
  for (const auto& face : faces) {
    const auto& edges = face->Edges();
    size_t firstOfFace = list.m_all.size();
    for (const Edge& edge : edges) {
      auto wing = std::make_unique<WingedEdge>();
      wing->edge = ToLookup(mesh, edge);
      wing->face = face.get();
      list.m_all.push_back(std::move(wing));
    }
    // Links follow the perimeter chains: each wing's next is the wing leaving its end within its own chain.
    size_t count = edges.size();
    size_t chainStart = 0;
    for (size_t k = 0; k < count; ++k) {
      WingedEdge* wing = list.m_all[firstOfFace + k].get();
      bool chainEnds = k + 1 == count || edges[k].b == edges[chainStart].a || edges[k + 1].a != edges[k].b;
      WingedEdge* next = list.m_all[firstOfFace + (chainEnds ? chainStart : k + 1)].get();
      wing->next = next;
      next->previous = wing;
      if (chainEnds) chainStart = k + 1;
    }
    for (size_t k = 0; k < count; ++k) {
      WingedEdge* wing = list.m_all[firstOfFace + k].get();
      int& seen = wingsOnEdge[wing->edge.common];
      ++seen;
      if (seen == 1) {
        firstOnEdge[wing->edge.common] = wing;
      } else if (seen == 2) {
        WingedEdge* other = firstOnEdge[wing->edge.common];
        other->opposite = wing;
        wing->opposite = other;
      }
      if (!oneWingPerFace || k == 0) list.m_listed.push_back(wing);
    }
  }
  return list;
}

std::vector<WingedEdge*> FaceRing(WingedEdge* wing) {
  std::vector<WingedEdge*> ring;
  for (WingedEdge* current = wing; current;) {
    ring.push_back(current);
    current = current->next;
    if (current == wing) break;
  }
  return ring;
}

WingedEdge* WingAtCorner(WingedEdge* wing, int commonVertex) {
  if (!wing || !wing->edge.common.Contains(commonVertex)) return nullptr;
  for (WingedEdge* other : {wing->next, wing->previous})
    if (other && other != wing && other->edge.common.Contains(commonVertex)) return other;
  return nullptr;
}

std::map<int, std::vector<WingedEdge*>> GetSpokes(const std::vector<WingedEdge*>& wings) {
  std::map<int, std::vector<WingedEdge*>> spokes;
  for (WingedEdge* wing : wings) {
    spokes[wing->edge.common.a].push_back(wing);
    if (wing->edge.common.b != wing->edge.common.a) spokes[wing->edge.common.b].push_back(wing);
  }
  return spokes;
}

std::optional<bool> ConformOppositeNormal(WingedEdge* wing) {
  if (!wing || !wing->opposite) return false;
  const Edge& mine = wing->edge.common;
  const Edge& theirs = wing->opposite->edge.common;
  if (mine.a == theirs.a && mine.b == theirs.b) {
    wing->opposite->face->Reverse();
    return true;
  }
  return std::nullopt;
}

}  // namespace Plykit
