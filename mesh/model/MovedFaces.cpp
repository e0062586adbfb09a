#include "mesh/model/MovedFaces.h"

namespace Arbelt::PlykitIntegration {

std::vector<int> FacesAtMovedVertices(const Plykit::PolyMesh& mesh, std::uint64_t& moves,
                                      std::vector<VornEngine::Vector3>& read, const Plykit::VertexFaces& table,
                                      std::size_t faceCount) {
  // Marked rather than sorted: the rewrites take their vertices in any order.
  std::vector<int> moved;
  std::vector<char> marked(faceCount, 0);
  ForEachMovedVertex(mesh, moves, read, [&](int v, const VornEngine::Vector3&) {
    for (int f : table.Of(v))
      if (!marked[static_cast<std::size_t>(f)]) {
        marked[static_cast<std::size_t>(f)] = 1;
        moved.push_back(f);
      }
  });
  return moved;
}

}  // namespace Arbelt::PlykitIntegration
