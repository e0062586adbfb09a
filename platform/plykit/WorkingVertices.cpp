/*
 * Edited records lie over the mesh: reads ask PlaceOf for a written record and fall back to the
 * mesh, Set records changes here alone, and WriteTo puts them into a mesh.
 */
#include "platform/plykit/WorkingVertices.h"

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

int WorkingVertices::Count() const { return m_mesh.VertexCount(); }

// Entries hold place + 1, so an untouched 0 comes out as -1. Index 2050 lies in page 2, slot 2.
int WorkingVertices::PlaceOf(int index) const {
  const size_t page = static_cast<size_t>(index) >> kPageBits;
  if (page >= m_pages.size() || !m_pages[page]) return -1;
  return m_pages[page][static_cast<size_t>(index) & ((size_t{1} << kPageBits) - 1)] - 1;
}

Vertex WorkingVertices::Get(int index) const {
  const int place = PlaceOf(index);
  return place >= 0 ? m_written[static_cast<size_t>(place)] : m_mesh.GetVertex(index);
}

// The reference may point into m_written, so a later Set that grows the list can leave it
// dangling.
const VornEngine::Vector3& WorkingVertices::Position(int index) const {
  const int place = PlaceOf(index);
  return place >= 0 ? m_written[static_cast<size_t>(place)].position : m_mesh.Positions()[static_cast<size_t>(index)];
}

void WorkingVertices::Set(int index, const Vertex& vertex) {
  const size_t page = static_cast<size_t>(index) >> kPageBits;
  if (page >= m_pages.size()) m_pages.resize(page + 1);
  if (!m_pages[page]) m_pages[page] = std::make_unique<int[]>(size_t{1} << kPageBits);  // zeroed: none written
  int& entry = m_pages[page][static_cast<size_t>(index) & ((size_t{1} << kPageBits) - 1)];
  if (entry > 0) {
    m_written[static_cast<size_t>(entry - 1)] = vertex;
    return;
  }
  // Both lists grow together: m_indexes[k] names the vertex whose record is m_written[k].
  entry = static_cast<int>(m_written.size()) + 1;
  m_indexes.push_back(index);
  m_written.push_back(vertex);
}

void WorkingVertices::WriteTo(PolyMesh& mesh) const {
  for (size_t k = 0; k < m_indexes.size(); ++k) mesh.SetVertex(m_indexes[k], m_written[k]);
}

}  // namespace Plykit
