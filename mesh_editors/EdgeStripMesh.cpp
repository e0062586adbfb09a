#include "mesh_editors/EdgeStripMesh.h"

#include <cmath>
#include <string>

#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/MeshTopology.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {
// From this many edges the strips need more than 65536 vertices' worth of 16-bit indexes.
constexpr int k32BitEdgeCount = 16384;

Vector4 Tangent(Vector3 towards, float side) { return {towards.x, towards.y, towards.z, side}; }
}  // namespace

void EdgeStripMesh::Build(const Plykit::PolyMesh& mesh, int edgeCount, CornerTable* corners) {
  const std::size_t reserve = static_cast<std::size_t>(edgeCount) * 4;
  m_positions.clear();
  m_tangents.clear();
  m_positions.reserve(reserve);
  m_tangents.reserve(reserve);
  std::vector<int> fill;
  if (corners) {
    // Counted first, so each vertex's entries sit together in one array.
    std::vector<int>& starts = corners->m_starts;
    starts.assign(static_cast<std::size_t>(mesh.VertexCount()) + 1, 0);
    for (const auto& face : mesh.Faces())
      for (const Plykit::Edge& edge : face->Edges()) {
        starts[static_cast<std::size_t>(edge.a) + 1] += 2;
        starts[static_cast<std::size_t>(edge.b) + 1] += 2;
      }
    for (std::size_t v = 1; v < starts.size(); ++v) starts[v] += starts[v - 1];
    corners->m_entries.resize(static_cast<std::size_t>(starts.back()));
    fill.assign(starts.begin(), starts.end() - 1);
  }
  const std::vector<Vector3>& positions = mesh.Positions();
  // The bounds of the finite strip vertices, met in the order the mesh would meet them.
  bool anyFinite = false;
  Vector3 min, max;
  auto extend = [&](const Vector3& p) {
    if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) return;
    min = anyFinite ? Vector3::Min(min, p) : p;
    max = anyFinite ? Vector3::Max(max, p) : p;
    anyFinite = true;
  };
  for (const auto& face : mesh.Faces()) {
    for (const Plykit::Edge& edge : face->Edges()) {
      const int k4 = static_cast<int>(m_positions.size());
      const Vector3 a = positions[edge.a];
      const Vector3 b = positions[edge.b];
      extend(a);
      extend(b);
      const Vector3 beyond = b * 2.0f - a;
      m_positions.insert(m_positions.end(), {a, a, b, b});
      m_tangents.insert(m_tangents.end(), {Tangent(b, 1), Tangent(b, -1), Tangent(beyond, 1), Tangent(beyond, -1)});
      if (corners) {
        IndexEdge* atA = &corners->m_entries[static_cast<std::size_t>(fill[static_cast<std::size_t>(edge.a)])];
        fill[static_cast<std::size_t>(edge.a)] += 2;
        atA[0] = {k4, edge};
        atA[1] = {k4 + 1, edge};
        IndexEdge* atB = &corners->m_entries[static_cast<std::size_t>(fill[static_cast<std::size_t>(edge.b)])];
        fill[static_cast<std::size_t>(edge.b)] += 2;
        atB[0] = {k4 + 2, edge};
        atB[1] = {k4 + 3, edge};
      }
    }
  }
  m_bounds = {};
  if (anyFinite) m_bounds.SetMinMax(min, max);
}

void EdgeStripMesh::WriteTo(VornEngine::Mesh& target, int edgeCount, bool full, VornEngine::Color color) const {
  // Cleared first, so a smaller build may switch back to 16-bit indexes.
  if (full) target.Clear();
  target.SetIndexFormat(edgeCount >= k32BitEdgeCount ? VornEngine::IndexFormat::UInt32
                                                     : VornEngine::IndexFormat::UInt16);
  if (full) target.SetName("EdgeMesh" + std::to_string(target.InstanceId()));
  target.SetVertices(m_positions);
  target.SetTangents(m_tangents);
  // The quads follow from the edge count alone, so a refresh that keeps the vertex count keeps them.
  if (!full && target.SubMeshCount() == 1 && target.IndexData(0).size() == m_positions.size()) {
    target.SetBounds(m_bounds);
    return;
  }
  if (full) target.SetColors(std::vector<VornEngine::Color>(m_positions.size(), color));
  std::vector<int> indexes;
  indexes.reserve(m_positions.size());
  for (int k4 = 0; k4 < static_cast<int>(m_positions.size()); k4 += 4)
    indexes.insert(indexes.end(), {k4, k4 + 1, k4 + 3, k4 + 2});
  target.SetSubMeshCount(1);
  target.SetIndices(indexes, VornEngine::MeshTopology::Quads, 0);
}

}  // namespace Arbelt::PlykitIntegration
