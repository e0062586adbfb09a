#pragma once
// The hole search: closed loops of border edges (edges of one face only) around missing surface, found on the
// package's winged-edge view of a mesh. The caller names the corners it cares about as shared-vertex indexes; a loop
// is reported when it touches one of them, and a border that touches itself at a corner is split there into loops.

#include <unordered_set>
#include <vector>

#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/WingedEdge.h"

namespace Arbelt::PlykitIntegration {

class PKElementSelection {
 public:
  // The most steps a border walk or a rotation around a corner takes, so a damaged adjacency cannot hang the editor.
  static constexpr int k_MaxHoleIterations = 2048;

  // Every hole of the mesh that touches `common`, each as its local edges in walk order; holes in the order found.
  static std::vector<std::vector<Plykit::Edge>> FindHoles(const Plykit::PolyMesh& mesh,
                                                          const std::unordered_set<int>& common);
  // The same on wings; the wings must stay alive while the result is used.
  static std::vector<std::vector<Plykit::WingedEdge*>> FindHoles(const std::vector<Plykit::WingedEdge*>& wings,
                                                                 const std::unordered_set<int>& common);
  // The next border wing met when turning around the shared corner k from this wing's face, or null.
  static Plykit::WingedEdge* FindNextEdgeInHole(Plykit::WingedEdge* wing, int k);
};

}  // namespace Arbelt::PlykitIntegration
