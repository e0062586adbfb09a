/*
 * Guards that operations run on their arguments before they change a mesh. Each check walks its
 * list in order and throws at the first bad entry, putting that entry's position in the message
 * and passing the argument's name along. The mesh is only read, and an empty list passes.
 */
#include "platform/plykit/Validation.h"

#include <string>

#include "platform/engine/Exceptions.h"

namespace Plykit {

std::vector<int> CheckFaces(const PolyMesh& mesh, const FaceList& faces, const char* argument) {
  // One result per given face in the same order, so indexes[k] belongs to faces[k].
  std::vector<int> indexes = mesh.IndexesOf(faces);
  for (size_t k = 0; k < faces.size(); ++k) {
    // Tested before the index, so a null entry is reported as null and not as a face foreign to
    // the mesh.
    if (!faces[k]) throw VornEngine::ArgumentNullException("Face " + std::to_string(k) + " is null", argument);
    if (indexes[k] < 0)
      throw VornEngine::ArgumentException("Face " + std::to_string(k) + " is not in this mesh", argument);
  }
  return indexes;
}

void CheckVertices(const PolyMesh& mesh, const std::vector<int>& vertices, const char* argument) {
  for (size_t k = 0; k < vertices.size(); ++k)
    if (vertices[k] < 0 || vertices[k] >= mesh.VertexCount())
      throw VornEngine::ArgumentOutOfRangeException("Vertex " + std::to_string(vertices[k]) + " (entry " +
                                                        std::to_string(k) + ") is out of range for " +
                                                        std::to_string(mesh.VertexCount()) + " vertices",
                                                    argument);
}

void CheckEdges(const PolyMesh& mesh, const std::vector<Edge>& edges, const char* argument) {
  int count = mesh.VertexCount();
  // Both ends must lie in 0 to count - 1: with 8 vertices, edge (2, 8) throws.
  for (size_t k = 0; k < edges.size(); ++k)
    if (edges[k].a < 0 || edges[k].b < 0 || edges[k].a >= count || edges[k].b >= count)
      throw VornEngine::ArgumentOutOfRangeException("Edge " + std::to_string(k) + " (" + std::to_string(edges[k].a) +
                                                        ", " + std::to_string(edges[k].b) + ") is out of range for " +
                                                        std::to_string(count) + " vertices",
                                                    argument);
}

}  // namespace Plykit
