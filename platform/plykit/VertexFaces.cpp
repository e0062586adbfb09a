#include "platform/plykit/VertexFaces.h"

namespace Plykit {

VertexFaces::VertexFaces(const std::vector<std::shared_ptr<Face>>& faces, int vertexCount)
    : m_starts(static_cast<size_t>(vertexCount) + 2, 0) {
  // Counted into the slot two ahead, summed, then filled through the slot one ahead: two passes, no sorting, and
  // faces land in ascending order because they are read in order.
  for (const auto& face : faces)
    for (int v : face->DistinctIndexes())
      if (v >= 0 && v < vertexCount) ++m_starts[static_cast<size_t>(v) + 2];
  for (size_t i = 2; i < m_starts.size(); ++i) m_starts[i] += m_starts[i - 1];
  m_faces.resize(static_cast<size_t>(m_starts.back()));
  for (size_t f = 0; f < faces.size(); ++f)
    for (int v : faces[f]->DistinctIndexes())
      if (v >= 0 && v < vertexCount) m_faces[static_cast<size_t>(m_starts[static_cast<size_t>(v) + 1]++)] = static_cast<int>(f);
  m_starts.pop_back();
}

}  // namespace Plykit
