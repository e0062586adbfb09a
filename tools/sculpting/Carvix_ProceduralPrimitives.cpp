/*
 * Builds a mesh from the shape fields and puts it in the object's mesh filter. The build reads the
 * stored shape type, swaps the new mesh in for the previous one and, where a sculpt model is
 * attached, makes the model start over on it. Builds come from the frame update, from a direct
 * call, or from the static overload, which first assembles a new object.
 */
#include "tools/sculpting/Carvix_ProceduralPrimitives.h"

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "tools/sculpting/CarvixGeometry.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/MeshReference.h"

namespace Carvix {

using namespace Carvix::Geometry;

Carvix_ProceduralPrimitives::Carvix_ProceduralPrimitives() = default;

Carvix_ProceduralPrimitives::~Carvix_ProceduralPrimitives() = default;

void Carvix_ProceduralPrimitives::OnCreate() {
  // A filter that is already set ends the set-up, so the model is looked up only while the filter
  // is still empty.
  if (meshFilter) return;
  meshFilter = GetComponent<VornEngine::MeshFilter>();
  model = GetComponent<Carvix_Model>();
}

void Carvix_ProceduralPrimitives::OnUpdate() {
  if (updateEveryFrame && !model) ProceduralPrimitives_Generate(primitiveType);
}

VornEngine::Mesh* Carvix_ProceduralPrimitives::BuildShape() const {
  switch (primitiveType) {
    case PrimitiveType::Plane:
      return CarvixGeometry_Plane::GetPrimitive(priv_planeRes, priv_planeLength, priv_planeWidth, "Plane");
    case PrimitiveType::Cube:
      return CarvixGeometry_Cube::GetPrimitive(priv_cubeRes, priv_cubeLength, priv_cubeWidth, priv_cubeHeight, "Cube");
    case PrimitiveType::Sphere:
      return CarvixGeometry_Sphere::GetPrimitive(priv_sphereSegments, priv_sphereStack, priv_sphereRadius,
                                                 static_cast<float>(priv_sphereHorizSlice),
                                                 static_cast<float>(priv_sphereVertSlice), "Sphere");
    case PrimitiveType::Torus:
      return CarvixGeometry_Torus::GetPrimitive(priv_torusSegments, priv_torusStack, priv_torusRadius,
                                                priv_torusThickness, "Torus");
    case PrimitiveType::Cone:
      return CarvixGeometry_Cone::GetPrimitive(priv_coneResolution, priv_coneHeight, priv_coneTopRadius,
                                               priv_coneBotRadius, "Cone");
  }
  // Reached only by a number outside the enum; the caller takes null as "nothing built".
  return nullptr;
}

void Carvix_ProceduralPrimitives::ProceduralPrimitives_Generate(PrimitiveType shape) {
  // Stored first because BuildShape reads the field, not the argument; later per-frame rebuilds
  // then keep this shape too.
  primitiveType = shape;
  VornEngine::Mesh* mesh = BuildShape();
  // Leaving before the swap keeps the previous mesh alive and on display.
  if (!mesh) return;
  // Rebuilt every frame, the replaced meshes would otherwise pile up for the engine's lifetime.
  if (m_generated) Destroy(m_generated.Get());
  m_generated = mesh;
  // A scene's builder may build before the scene starts the component, which is when it would take the filter.
  if (!meshFilter) meshFilter = GetComponent<VornEngine::MeshFilter>();
  if (meshFilter) meshFilter->SetSharedMesh(mesh);
  if (!model) return;
  // The filter must hold the new mesh by now, since the model is registered on it.
  model->RegisterModel(true);
  model->RefreshMeshCollider();
  model->ClearHistory();
}

VornEngine::SceneObject* Carvix_ProceduralPrimitives::ProceduralPrimitives_Generate() {
  auto* object = VornEngine::SceneObject::Create("ProceduralPrimitive");
  auto* renderer = object->AddComponent<VornEngine::MeshRenderer>();
  object->AddComponent<VornEngine::MeshFilter>();
  // The filter is added before this call so that the build finds it; the plane exists without
  // waiting for a frame.
  object->AddComponent<Carvix_ProceduralPrimitives>()->ProceduralPrimitives_Generate(PrimitiveType::Plane);
  renderer->SetSharedMaterial(VornEngine::Material::Create(MeshReference::GetProperPipelineDefaultShader(true, "")));
  return object;
}

}  // namespace Carvix
