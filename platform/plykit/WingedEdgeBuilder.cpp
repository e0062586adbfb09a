#include "platform/plykit/WingedEdgeBuilder.h"

#include <algorithm>
#include <limits>

#include "platform/plykit/MeshQueries.h"

namespace Plykit {

WingedEdgeBuilder::WingedEdgeBuilder(const PolyMesh& mesh, const FaceList& faces, bool oneWingPerFace)
    : m_mesh(mesh), m_faces(faces), m_oneWingPerFace(oneWingPerFace) {}

// Every wing is stored in place in one list reserved up front, so the links between wings never move.
bool WingedEdgeBuilder::Prepare(std::size_t count) {
  if (m_prepared) return true;
  if (m_counted < m_faces.size()) {
    const std::size_t end = std::min(m_faces.size(), m_counted + count);
    for (; m_counted < end; ++m_counted) m_wings += m_faces[m_counted]->Edges().size();
    if (m_counted < m_faces.size()) return false;
    m_list.m_all.reserve(m_wings);
    m_list.m_listed.reserve(m_oneWingPerFace ? m_faces.size() : m_wings);
  }
  // An inner edge is met twice: about half as many edges as wings.
  m_prepared = m_onEdge.ReserveInSteps(m_wings / 2 + 1, count);
  return m_prepared;
}

bool WingedEdgeBuilder::Add(std::size_t count) {
  while (!Prepare(std::numeric_limits<std::size_t>::max())) {
  }
  const std::size_t end = std::min(m_faces.size(), m_next + count);
  for (; m_next < end; ++m_next) AddFace(*m_faces[m_next]);
  return m_next == m_faces.size();
}

void WingedEdgeBuilder::AddFace(Face& face) {
  const auto& edges = face.Edges();
  const std::size_t firstOfFace = m_list.m_all.size();
  for (const Edge& edge : edges) m_list.m_all.push_back({ToLookup(m_mesh, edge), &face});
  // Links follow the perimeter chains: each wing's next is the wing leaving its end within its own chain.
  const std::size_t count = edges.size();
  std::size_t chainStart = 0;
  for (std::size_t k = 0; k < count; ++k) {
    WingedEdge* wing = &m_list.m_all[firstOfFace + k];
    const bool chainEnds = k + 1 == count || edges[k].b == edges[chainStart].a || edges[k + 1].a != edges[k].b;
    WingedEdge* next = &m_list.m_all[firstOfFace + (chainEnds ? chainStart : k + 1)];
    wing->next = next;
    next->previous = wing;
    if (chainEnds) chainStart = k + 1;
  }
  for (std::size_t k = 0; k < count; ++k) {
    WingedEdge* wing = &m_list.m_all[firstOfFace + k];
    auto& [first, seen] =
        *m_onEdge.TryEmplace(wing->edge.common, {static_cast<int>(firstOfFace + k), 0}).first;
    ++seen;
    if (seen == 2) {
      m_list.m_all[static_cast<std::size_t>(first)].opposite = wing;
      wing->opposite = &m_list.m_all[static_cast<std::size_t>(first)];
    }
    if (!m_oneWingPerFace || k == 0) m_list.m_listed.push_back(wing);
  }
}

}  // namespace Plykit
