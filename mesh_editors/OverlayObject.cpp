/*
 * Makes and destroys the mesh and material an overlay draws with. An overlay copies its material
 * first, hands it to AttachMesh, and passes the returned filter with the same material to
 * DestroyOwned when it goes.
 */
#include "mesh_editors/OverlayObject.h"

#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::PlykitIntegration::OverlayObject {

VornEngine::Material* CopyMaterial(const VornEngine::Material& source, VornEngine::CompareFunction zTest,
                                   float scale) {
  // Colour, depth test and scale are set on the copy, so the built-in source keeps its own values.
  VornEngine::Material* material = VornEngine::Material::Create(source);
  material->SetColor("_Color", VornEngine::Color(1, 1, 1, 1));
  material->SetInt("_HandleZTest", static_cast<int>(zTest));
  material->SetFloat("_Scale", scale);
  return material;
}

VornEngine::MeshFilter* AttachMesh(VornEngine::SceneObject& object, VornEngine::Material* material) {
  auto* filter = object.GetComponent<VornEngine::MeshFilter>();
  if (!filter) filter = object.AddComponent<VornEngine::MeshFilter>();
  filter->SetSharedMesh(VornEngine::Mesh::Create());
  auto* renderer = object.GetComponent<VornEngine::MeshRenderer>();
  if (!renderer) renderer = object.AddComponent<VornEngine::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  return filter;
}

void DestroyOwned(VornEngine::MeshFilter* filter, VornEngine::Material* material) {
  // Filter and material are checked separately, so an overlay destroyed before it made either
  // passes through.
  if (filter && filter->SharedMesh()) VornEngine::Object::Destroy(filter->SharedMesh());
  if (material) VornEngine::Object::Destroy(material);
}

}  // namespace Arbelt::PlykitIntegration::OverlayObject
