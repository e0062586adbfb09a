/*
 * Turns a shape kind into a scene object in two steps: the kind picks a generator, run with its
 * default sizes, and the resulting mesh is moved into a component on a new object and compiled
 * there. CreateShape only chooses the mesh and the name; CreateMeshObject does all the scene work
 * and takes any mesh.
 */
#include "platform/plykit/ShapeObjects.h"

#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeType.h"

namespace Plykit {

namespace {

PolyMesh GenerateShape(int kind, PivotLocation pivot) {
  // The enum's underlying type is int, so casting any value is well defined: 9 (Sprite), 13 or -1
  // simply reach the default.
  switch (static_cast<ShapeType>(kind)) {
    case ShapeType::Stair: return ShapeGenerator::Stair(pivot);
    case ShapeType::CurvedStair: return ShapeGenerator::CurvedStair(pivot);
    case ShapeType::Prism: return ShapeGenerator::Prism(pivot);
    case ShapeType::Cylinder: return ShapeGenerator::Cylinder(pivot);
    case ShapeType::Plane: return ShapeGenerator::Plane(pivot);
    case ShapeType::Door: return ShapeGenerator::Door(pivot);
    case ShapeType::Pipe: return ShapeGenerator::Pipe(pivot);
    case ShapeType::Cone: return ShapeGenerator::Cone(pivot);
    case ShapeType::Arch: return ShapeGenerator::Arch(pivot);
    case ShapeType::Sphere: return ShapeGenerator::Sphere(pivot);
    case ShapeType::Torus: return ShapeGenerator::Torus(pivot);
    default: return ShapeGenerator::Cube(pivot);  // the cube itself, Sprite and unknown kinds
  }
}

}  // namespace

PolyMeshComponent* CreateMeshObject(PolyMesh mesh, const std::string& name) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  object->AddComponent<VornEngine::MeshFilter>();
  object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials({PolyMeshComponent::DefaultMaterial()});
  auto* component = object->AddComponent<PolyMeshComponent>();
  // The mesh has to be in place before ToMesh and Refresh, which work on what the component holds.
  component->Mesh() = std::move(mesh);
  component->ToMesh(Topology::Triangles);
  component->Refresh(RefreshMask::All);
  return component;
}

PolyMeshComponent* CreateShape(int kind, PivotLocation pivot) {
  return CreateMeshObject(GenerateShape(kind, pivot), ShapeTypeName(kind));
}

}  // namespace Plykit
