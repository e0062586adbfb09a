/*
 * Walks and queries the linked wings of faces, and gives a large wing list's memory back in parts.
 * The wings come from WingedEdgeBuilder and belong to the list, so the pointers returned here are
 * borrowed from it. Corners are matched by shared group, not by vertex number.
 */
#include "platform/plykit/WingedEdge.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/ReturnedPages.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/WingedEdgeBuilder.h"

namespace Plykit {

// One call can cross from the wings into the list entries. With 4 of each and a count of 6, the
// first call returns the pages of 4 wings and 2 entries, the second those of the other 2 and then
// the storage.
bool WingedEdgeList::Release(std::size_t count) {
  const std::size_t wings = m_all.size(), total = wings + m_listed.size();
  const std::size_t end = std::min(total, m_released + count);
  if (m_released < wings)
    VornEngine::ReturnPages(m_all.data() + m_released, (std::min(end, wings) - m_released) * sizeof(WingedEdge));
  if (end > wings) {
    const std::size_t from = std::max(m_released, wings) - wings;
    VornEngine::ReturnPages(m_listed.data() + from, (end - wings - from) * sizeof(WingedEdge*));
  }
  m_released = end;
  if (end < total) return false;
  *this = WingedEdgeList();
  return true;
}

WingedEdgeList GetWingedEdges(const PolyMesh& mesh, const FaceList& faces, bool oneWingPerFace) {
  WingedEdgeBuilder builder(mesh, faces, oneWingPerFace);
  builder.Add(faces.size());
  return builder.Take();
}

std::vector<WingedEdge*> FaceRing(WingedEdge* wing) {
  std::vector<WingedEdge*> ring;
  for (WingedEdge* current = wing; current;) {
    ring.push_back(current);
    current = current->next;
    // Only the starting wing or a null link ends the walk, so the links must lead back to the
    // start if they form a loop.
    if (current == wing) break;
  }
  return ring;
}

WingedEdge* WingAtCorner(WingedEdge* wing, int commonVertex) {
  if (!wing || !wing->edge.common.Contains(commonVertex)) return nullptr;
  // The comparison with the wing itself covers a ring of one, whose links may lead back to it.
  for (WingedEdge* other : {wing->next, wing->previous})
    if (other && other != wing && other->edge.common.Contains(commonVertex)) return other;
  return nullptr;
}

std::map<int, std::vector<WingedEdge*>> GetSpokes(const std::vector<WingedEdge*>& wings) {
  std::map<int, std::vector<WingedEdge*>> spokes;
  for (WingedEdge* wing : wings) {
    spokes[wing->edge.common.a].push_back(wing);
    // An edge with both ends in one group is listed there once.
    if (wing->edge.common.b != wing->edge.common.a) spokes[wing->edge.common.b].push_back(wing);
  }
  return spokes;
}

std::optional<bool> ConformOppositeNormal(WingedEdge* wing) {
  if (!wing || !wing->opposite) return false;
  const Edge& mine = wing->edge.common;
  const Edge& theirs = wing->opposite->edge.common;
  // Neighbours wound alike run their common edge in opposite directions, so equal directions mean
  // one face is turned over. The wings keep the direction they were built with, so a second call
  // on this pair would turn the face back.
  if (mine.a == theirs.a && mine.b == theirs.b) {
    wing->opposite->face->Reverse();
    return true;
  }
  return std::nullopt;
}

}  // namespace Plykit
