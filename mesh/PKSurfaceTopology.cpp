/*
 * Answers winding questions about a winged edge, handing one to the package and settling the other
 * by walking the face's triangles.
 */
#include "mesh/PKSurfaceTopology.h"

#include <vector>

namespace Arbelt::PlykitIntegration::PKSurfaceTopology {

std::optional<bool> ConformOppositeNormal(Plykit::WingedEdge* wing) { return Plykit::ConformOppositeNormal(wing); }

Plykit::Edge GetCommonEdgeInWindingOrder(const Plykit::WingedEdge& wing) {
  if (!wing.face) return {};
  const Plykit::Edge& local = wing.edge.local;
  const Plykit::Edge& common = wing.edge.common;
  const std::vector<int>& indexes = wing.face->Indexes();
  for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
    for (int side = 0; side < 3; ++side) {
      const int from = indexes[t + side];
      const int to = indexes[t + (side + 1) % 3];
      if (from == local.a && to == local.b) return common;
      // For a local edge 5 to 3 and triangle 3, 5, 7, the side 3 to 5 runs against it, so the
      // shared edge is reversed.
      if (from == local.b && to == local.a) return common.Reversed();
    }
  }
  return {};
}

}  // namespace Arbelt::PlykitIntegration::PKSurfaceTopology
