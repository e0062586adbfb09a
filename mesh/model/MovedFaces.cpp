#include "mesh/model/MovedFaces.h"

#include <cstddef>
#include <cstring>

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

std::vector<int> FacesAtMovedVertices(const std::vector<Vector3>& positions, std::vector<Vector3>& read,
                                      const Plykit::VertexFaces& table, std::size_t faceCount) {
  // Marked rather than sorted: the rewrites take their vertices in any order.
  std::vector<int> moved;
  std::vector<char> marked(faceCount, 0);
  for (std::size_t v = 0; v < positions.size(); ++v) {
    if (std::memcmp(&positions[v], &read[v], sizeof(Vector3)) == 0) continue;
    read[v] = positions[v];
    for (int f : table.Of(static_cast<int>(v)))
      if (!marked[static_cast<std::size_t>(f)]) {
        marked[static_cast<std::size_t>(f)] = 1;
        moved.push_back(f);
      }
  }
  return moved;
}

}  // namespace Arbelt::PlykitIntegration
