/*
 * Makes a shape object by passing the kind as a number to the package or, when options are given,
 * to ShapeGenerator, then puts the default material on the result. Both overloads turn down the
 * kinds past the last one before anything is created.
 */
#include "mesh/PKShapeGenerator.h"

#include "mesh/PKBuiltinMaterials.h"
#include "mesh/ShapeGenerator.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/ShapeObjects.h"

namespace Arbelt::PlykitIntegration {

namespace {

// Kinds are compared by number, so this must stay the highest value that makes an object.
constexpr int kLastShapeKind = static_cast<int>(PKShapeType::Text);

// The mesh must not be null. An object without a renderer comes back unpainted.
VornEngine::SceneObject* Painted(Plykit::PolyMeshComponent* mesh, VornEngine::Material* material) {
  VornEngine::SceneObject* object = mesh->SceneObject();
  if (auto* renderer = object->GetComponent<VornEngine::MeshRenderer>()) renderer->SetSharedMaterial(material);
  return object;
}

}  // namespace

VornEngine::SceneObject* PKShapeGenerator::CreateShape(PKShapeType shapeType) {
  const int kind = static_cast<int>(shapeType);
  if (kind > kLastShapeKind) return nullptr;
  VornEngine::Material* material = PKBuiltinMaterials::DefaultMaterial();
  return Painted(Plykit::CreateShape(kind, Plykit::PivotLocation::Center), material);
}

VornEngine::SceneObject* PKShapeGenerator::CreateShape(PKShapeType shapeType, const ShapeTypeOptions& options) {
  const int kind = static_cast<int>(shapeType);
  if (kind > kLastShapeKind) return nullptr;
  VornEngine::Material* material = PKBuiltinMaterials::DefaultMaterial();
  return Painted(ShapeGenerator::CreateShape(kind, options), material);
}

}  // namespace Arbelt::PlykitIntegration
