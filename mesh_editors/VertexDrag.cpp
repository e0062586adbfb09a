/*
 * Add stores world positions once, and Apply computes each step from them rather than from the
 * mesh's current positions, so steps do not accumulate. Apply changes no captured data and can run
 * any number of times.
 */
#include "mesh_editors/VertexDrag.h"

#include "platform/engine/Transform.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

void VertexDrag::Add(Plykit::PolyMeshComponent& mesh, const std::vector<int>& vertices) {
  const Plykit::PolyMesh& poly = mesh.Mesh();
  std::vector<int> inRange;
  for (int v : vertices)
    if (v >= 0 && v < poly.VertexCount()) inRange.push_back(v);
  Entry entry{&mesh, Plykit::Coincident(poly, inRange), {}};
  entry.initial.reserve(entry.indexes.size());
  const VornEngine::Transform& transform = *mesh.Transform();
  for (int v : entry.indexes) entry.initial.push_back(transform.TransformPoint(poly.Positions()[v]));
  m_entries.push_back(std::move(entry));
}

void VertexDrag::Apply(const std::function<Vector3(Vector3)>& place) const {
  for (const Entry& entry : m_entries) {
    Plykit::PolyMeshComponent* mesh = entry.mesh.Get();
    if (!mesh) continue;
    // Starts from the mesh's full current list, so vertices that were not captured keep their
    // places.
    std::vector<Vector3> positions = mesh->Mesh().Positions();
    const VornEngine::Transform& transform = *mesh->Transform();
    for (std::size_t j = 0; j < entry.indexes.size(); ++j) {
      const auto at = static_cast<std::size_t>(entry.indexes[j]);
      // The vertex count is checked again because the mesh may have shrunk since Add; indexes now
      // past its end are skipped.
      if (at < positions.size()) positions[at] = transform.InverseTransformPoint(place(entry.initial[j]));
    }
    mesh->Mesh().SetPositions(std::move(positions));
    mesh->Refresh(Plykit::RefreshMask::All);
    mesh->ToMesh(Plykit::Topology::Triangles);
  }
}

}  // namespace Arbelt::PlykitIntegration
