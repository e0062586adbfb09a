#pragma once
// Winged edges: one record per perimeter edge of each face, linked to the next and previous edge of its face and
// to the wing of the neighbouring face on the same geometric edge.

#include <map>
#include <optional>
#include <vector>

#include "platform/plykit/Edge.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

struct WingedEdge {
  EdgeLookup edge;
  Face* face = nullptr;
  WingedEdge* next = nullptr;
  WingedEdge* previous = nullptr;
  WingedEdge* opposite = nullptr;  // none on a border; on a non-manifold edge only the first two wings pair up
};

// Owns every wing of the faces it was built from; lists them, or each face's first wing only. Links stay valid
// while the list lives (moving it keeps them: the wings are stored in place, never moved).
class WingedEdgeList {
 public:
  // Moved only: a copy's links would lead into the original.
  WingedEdgeList() = default;
  WingedEdgeList(WingedEdgeList&&) = default;
  WingedEdgeList& operator=(WingedEdgeList&&) = default;
  WingedEdgeList(const WingedEdgeList&) = delete;
  WingedEdgeList& operator=(const WingedEdgeList&) = delete;

  const std::vector<WingedEdge*>& Wings() const { return m_listed; }
  size_t size() const { return m_listed.size(); }
  WingedEdge* operator[](size_t i) const { return m_listed[i]; }
  auto begin() const { return m_listed.begin(); }
  auto end() const { return m_listed.end(); }
  // Lets go of the list a part at a time, for a caller that spreads a large list's return to the system over
  // several calls: the pages of up to `count` more wings (then of as many list entries) per call, and the storage
  // itself in the call that ends it; true once the list is empty. Nothing may read the list from the first call.
  bool Release(std::size_t count);

 private:
  friend class WingedEdgeBuilder;
  std::vector<WingedEdge> m_all;
  std::vector<WingedEdge*> m_listed;
  std::size_t m_released = 0;  // the wings, then list entries, whose pages are given back
};

// ---- Building ----
// Wings in face order, then perimeter order (WingedEdgeBuilder builds the same list in steps).
WingedEdgeList GetWingedEdges(const PolyMesh& mesh, const FaceList& faces, bool oneWingPerFace = false);

// ---- Walking ----
// The wings of the face from this one on, following `next` until it comes back (or stops).
std::vector<WingedEdge*> FaceRing(WingedEdge* wing);
// The other wing of the same face meeting the corner with this shared group, or null.
WingedEdge* WingAtCorner(WingedEdge* wing, int commonVertex);
// Per shared group, the wings touching it, in list order.
std::map<int, std::vector<WingedEdge*>> GetSpokes(const std::vector<WingedEdge*>& wings);
// Reverses the opposite face when both faces run the edge the same way (true); empty when they already agree;
// false without an opposite.
std::optional<bool> ConformOppositeNormal(WingedEdge* wing);

}  // namespace Plykit
