#include "platform/plykit/UnusedVertexRemover.h"

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

UnusedVertexRemover::UnusedVertexRemover(PolyMesh& mesh)
    : m_mesh(mesh), m_used(static_cast<std::size_t>(mesh.VertexCount()), 0) {}

bool UnusedVertexRemover::Mark(std::size_t count) {
  const FaceList& faces = m_mesh.Faces();
  const std::size_t end = faces.size() - m_next < count ? faces.size() : m_next + count;
  for (; m_next < end; ++m_next)
    for (int index : faces[m_next]->Indexes()) m_used[static_cast<std::size_t>(index)] = 1;
  return m_next == faces.size();
}

std::vector<int> UnusedVertexRemover::Remove() {
  std::vector<int> unused;
  for (int v = 0; v < static_cast<int>(m_used.size()); ++v)
    if (!m_used[static_cast<std::size_t>(v)]) unused.push_back(v);
  m_mesh.RemoveVertices(unused);
  return unused;
}

}  // namespace Plykit
