#pragma once
// Builds the winged edges of a list of faces a batch of faces at a time, so that a conversion paced over frames can
// spread the build over them. The list it hands over is the one GetWingedEdges gives for the same faces.

#include <cstddef>
#include <utility>

#include "platform/plykit/FlatTable.h"
#include "platform/plykit/WingedEdge.h"

namespace Plykit {

class WingedEdgeBuilder {
 public:
  // Keeps references to the mesh and the faces, which must outlive the build and stay unchanged during it.
  WingedEdgeBuilder(const PolyMesh& mesh, const FaceList& faces, bool oneWingPerFace);

  // Before the first Add, for a caller that spreads the build's room over frames too: counts up to `count` more
  // faces' wings, else readies up to `count` more slots of the edge table; true once the room is made. Add makes
  // what is left of it.
  bool Prepare(std::size_t count);
  // Adds the wings of up to `count` more faces, in order; true once every face is in.
  bool Add(std::size_t count);
  // Once prepared: the wings of every face.
  std::size_t Wings() const { return m_wings; }
  std::size_t FacesAdded() const { return m_next; }
  // The list; call once, after Add has answered true.
  WingedEdgeList Take() { return std::move(m_list); }

 private:
  void AddFace(Face& face);

  const PolyMesh& m_mesh;
  const FaceList& m_faces;
  bool m_oneWingPerFace;
  std::size_t m_next = 0;
  // Preparing: the faces whose wings are counted, the count, and whether the room is made.
  std::size_t m_counted = 0;
  std::size_t m_wings = 0;
  bool m_prepared = false;
  WingedEdgeList m_list;
  // Per edge of shared groups, its first wing (its place in the list) and how many wings run along it: a flat
  // table, one allocation freed at once (a node per edge took a long pause to free on a large mesh).
  FlatTable<Edge, std::pair<int, int>, EdgeHash> m_onEdge;
};

}  // namespace Plykit
