#pragma once
// One mesh prepared for the OBJ writer: its vertex records, its submeshes and one material per submesh.

#include <string>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/CompiledMesh.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/Vertex.h"

namespace Arbelt::PlykitIntegration {

class ModelCustom {
 public:
  // From a package mesh, in quads when asked; the engine mesh is left compiled as triangles and fully refreshed.
  ModelCustom(std::string name, Plykit::PolyMeshComponent& mesh, bool quads);
  // From an engine mesh; a failure is logged and leaves the model not built.
  ModelCustom(std::string name, const VornEngine::Mesh& mesh, const std::vector<VornEngine::Material*>& materials,
              const VornEngine::Matrix4x4& matrix);
  ModelCustom(std::string name, const VornEngine::Mesh& mesh, VornEngine::Material* material);

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int submeshCount() const { return static_cast<int>(submeshes.size()); }

  std::string name;
  bool successfullyImported = false;
  std::vector<Plykit::Vertex> vertices;
  std::vector<Plykit::Submesh> submeshes;
  std::vector<VornEngine::Ref<VornEngine::Material>> materials;
  VornEngine::Matrix4x4 matrix = VornEngine::Matrix4x4::identity;

 private:
  // Material i of the list, the last one past its end, the package's default for an empty entry.
  void TakeMaterials(const std::vector<VornEngine::Material*>& list);
};

}  // namespace Arbelt::PlykitIntegration
