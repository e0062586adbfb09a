#include "mesh/model/MovedFaces.h"

namespace Arbelt::PlykitIntegration {

std::vector<int> FacesAtMovedVertices(const Plykit::PolyMesh& mesh, std::uint64_t& moves,
                                      std::vector<VornEngine::Vector3>& read, const Plykit::VertexFaces& table) {
  // Ascending, so that the rewrites read the faces' records and write their vertices in the mesh's order.
  Plykit::VertexSet moved;
  ForEachMovedVertex(mesh, moves, read, [&](int v, const VornEngine::Vector3&) {
    for (int f : table.Of(v)) moved.Add(f);
  });
  return moved.Ascending();
}

}  // namespace Arbelt::PlykitIntegration
