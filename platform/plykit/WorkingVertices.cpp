#include "platform/plykit/WorkingVertices.h"

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

int WorkingVertices::Count() const { return m_mesh.VertexCount(); }

Vertex WorkingVertices::Get(int index) const {
  const int* place = m_places.Find(index);
  return place ? m_written[static_cast<size_t>(*place)] : m_mesh.GetVertex(index);
}

const VornEngine::Vector3& WorkingVertices::Position(int index) const {
  const int* place = m_places.Find(index);
  return place ? m_written[static_cast<size_t>(*place)].position : m_mesh.Positions()[static_cast<size_t>(index)];
}

void WorkingVertices::Set(int index, const Vertex& vertex) {
  auto [place, added] = m_places.TryEmplace(index, static_cast<int>(m_written.size()));
  if (!added) {
    m_written[static_cast<size_t>(*place)] = vertex;
    return;
  }
  m_indexes.push_back(index);
  m_written.push_back(vertex);
}

void WorkingVertices::WriteTo(PolyMesh& mesh) const {
  for (size_t k = 0; k < m_indexes.size(); ++k) mesh.SetVertex(m_indexes[k], m_written[k]);
}

}  // namespace Plykit
