#pragma once
// The coincident groups of a mesh's face edges: every edge with the edges on the same two positions (ends equal as
// a Vector3Tuple, hashes equal too), found by sorting the edges by the grid cells of their ends and kept in flat
// arrays instead of a node and a set per edge, so a large mesh's first overlay build and its release stay cheap. A
// group lists each edge once, in face order.

#include <span>
#include <vector>

#include "mesh_editors/Vector3Tuple.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMesh.h"

namespace Arbelt::PlykitIntegration {

class CoincidentEdgeTable {
 public:
  CoincidentEdgeTable() = default;
  explicit CoincidentEdgeTable(const Plykit::PolyMesh& mesh);

  // The edge's group (either direction finds it), or empty when no face has the edge.
  std::span<const Plykit::Edge> Group(const Plykit::Edge& edge) const;

 private:
  struct Filed {
    Plykit::Edge edge;
    int group = -1;
  };
  // The edges by their lower vertex v: m_filed[m_vertexStarts[v]] up to m_filed[m_filedEnds[v]].
  std::vector<int> m_vertexStarts;
  std::vector<int> m_filedEnds;
  std::vector<Filed> m_filed;
  std::vector<int> m_starts;  // group g is m_members[m_starts[g]] up to m_members[m_starts[g + 1]]
  std::vector<Plykit::Edge> m_members;
};

}  // namespace Arbelt::PlykitIntegration
