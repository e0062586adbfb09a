#include "platform/plykit/VertexFaces.h"

#include <limits>
#include <utility>

namespace Plykit {

VertexFaces::VertexFaces(const std::vector<std::shared_ptr<Face>>& faces, int vertexCount) {
  Builder builder(faces, vertexCount);
  while (!builder.Step(std::numeric_limits<std::size_t>::max())) {
  }
  *this = builder.Take();
}

// Counted into the slot two ahead, summed, then filled through the slot one ahead: two passes, no sorting, and
// faces land in ascending order because they are read in order.
VertexFaces::Builder::Builder(const std::vector<std::shared_ptr<Face>>& faces, int vertexCount)
    : m_faces(faces), m_vertexCount(vertexCount) {
  m_lists.m_starts.assign(static_cast<size_t>(vertexCount) + 2, 0);
}

bool VertexFaces::Builder::Step(std::size_t count) {
  std::vector<int>& starts = m_lists.m_starts;
  const size_t end = m_faces.size() - m_next < count ? m_faces.size() : m_next + count;
  if (!m_counted) {
    for (; m_next < end; ++m_next)
      for (int v : m_faces[m_next]->DistinctIndexes())
        if (v >= 0 && v < m_vertexCount) ++starts[static_cast<size_t>(v) + 2];
    if (m_next < m_faces.size()) return false;
    for (size_t i = 2; i < starts.size(); ++i) starts[i] += starts[i - 1];
    m_lists.m_faces.resize(static_cast<size_t>(starts.back()));
    m_counted = true;
    m_next = 0;
    return false;
  }
  for (; m_next < end; ++m_next)
    for (int v : m_faces[m_next]->DistinctIndexes())
      if (v >= 0 && v < m_vertexCount)
        m_lists.m_faces[static_cast<size_t>(starts[static_cast<size_t>(v) + 1]++)] = static_cast<int>(m_next);
  return m_next == m_faces.size();
}

VertexFaces VertexFaces::Builder::Take() {
  m_lists.m_starts.pop_back();
  return std::move(m_lists);
}

}  // namespace Plykit
