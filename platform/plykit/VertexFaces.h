#pragma once
// Each vertex's faces, read once from a face list into flat arrays: face numbers ascending, a face once per vertex
// however many of its corners the vertex holds. The partial refresh walks it to find what a moved vertex touches.

#include <span>
#include <vector>

#include "platform/plykit/Face.h"

namespace Plykit {

class VertexFaces {
 public:
  VertexFaces() = default;
  VertexFaces(const std::vector<std::shared_ptr<Face>>& faces, int vertexCount);

  // Empty for a vertex no face uses (or one past the vertices read).
  std::span<const int> Of(int vertex) const {
    if (vertex < 0 || vertex + 1 >= static_cast<int>(m_starts.size())) return {};
    return {m_faces.data() + m_starts[vertex], m_faces.data() + m_starts[vertex + 1]};
  }

 private:
  std::vector<int> m_starts;  // vertex v's faces are m_faces[m_starts[v]] up to m_faces[m_starts[v + 1]]
  std::vector<int> m_faces;
};

}  // namespace Plykit
