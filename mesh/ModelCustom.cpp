/*
 * Copies a mesh's vertices, submesh indexes, materials and matrix into a model that no longer
 * needs the mesh to be read. The package mesh is compiled in the wanted topology first, read, then
 * compiled back to triangles. The engine mesh is read as it stands, and submeshes are filled
 * before materials in both paths because the material count follows them.
 */
#include "mesh/ModelCustom.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Renderer.h"
#include "platform/plykit/EngineMeshes.h"

namespace Arbelt::PlykitIntegration {

ModelCustom::ModelCustom(std::string name_, Plykit::PolyMeshComponent& mesh, bool quads)
    : name(std::move(name_)), successfullyImported(true) {
  const Plykit::Topology topology = quads ? Plykit::Topology::Quads : Plykit::Topology::Triangles;
  mesh.ToMesh(topology);
  mesh.Refresh(Plykit::RefreshMask::UV | Plykit::RefreshMask::Colors | Plykit::RefreshMask::Normals |
               Plykit::RefreshMask::Tangents);
  vertices = Plykit::VerticesOf(*mesh.EngineMesh());
  const int materialCount = mesh.MaterialCount();
  submeshes = Plykit::GetSubmeshes(mesh.Mesh().Faces(), materialCount, topology);
  VornEngine::Renderer* renderer = mesh.Renderer();
  TakeMaterials(renderer ? renderer->SharedMaterials() : std::vector<VornEngine::Material*>{});
  matrix = mesh.Transform()->LocalToWorldMatrix();
  // Runs only after vertices and submeshes are copied, as both must come from the same compile for
  // the indexes to fit.
  mesh.ToMesh(Plykit::Topology::Triangles);
  mesh.Refresh(Plykit::RefreshMask::All);
}

ModelCustom::ModelCustom(std::string name_, const VornEngine::Mesh& mesh,
                         const std::vector<VornEngine::Material*>& list, const VornEngine::Matrix4x4& matrix_)
    : name(std::move(name_)), matrix(matrix_) {
  // The flag is set last, so a throw at any step leaves it false, though vertices or submeshes
  // read before it may remain.
  try {
    vertices = Plykit::VerticesOf(mesh);
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
      const bool quads = mesh.GetTopology(s) == VornEngine::MeshTopology::Quads;
      const Plykit::Topology topology = quads ? Plykit::Topology::Quads : Plykit::Topology::Triangles;
      submeshes.push_back({mesh.GetIndices(s), topology});
    }
    TakeMaterials(list);
    successfullyImported = true;
  } catch (const std::exception& exception) {
    VornEngine::Debug::Log(exception.what());
  }
}

ModelCustom::ModelCustom(std::string name_, const VornEngine::Mesh& mesh, VornEngine::Material* material)
    : ModelCustom(std::move(name_), mesh, std::vector<VornEngine::Material*>{material},
                  VornEngine::Matrix4x4::identity) {}

void ModelCustom::TakeMaterials(const std::vector<VornEngine::Material*>& list) {
  for (int i = 0; i < submeshCount(); ++i) {
    // With materials A and B and four submeshes the result is A, B, B, B; an empty list gives the
    // default four times.
    VornEngine::Material* material = list.empty() ? nullptr : list[std::min<size_t>(i, list.size() - 1)];
    materials.emplace_back(material ? material : Plykit::PolyMeshComponent::DefaultMaterial());
  }
}

}  // namespace Arbelt::PlykitIntegration
