/*
 * Builds the grid as a small object tree under the caller's parent: one object holds the grid
 * component and its two line materials, and a child below it renders a shared line mesh with both.
 */
#include "scene_view/GroundGrid.h"

#include "handles/HandrelComponent.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::QvCommon {

namespace {

VornEngine::Material* GridLines(const VornEngine::Color& color) {
  // A new material per call, so the major and minor colours don't overwrite each other.
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Tavrin/Grid"));
  material->SetColor("_Color", color);
  return material;
}

VornEngine::SceneObject* Child(VornEngine::SceneObject& parent, const char* name) {
  VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
  child->Transform()->SetParent(parent.Transform(), false);
  return child;
}

}  // namespace

SceneGrid* GroundGrid::Create(VornEngine::SceneObject& parent, float floor) {
  VornEngine::SceneObject* object = Child(parent, "Grid");
  // Set after parenting, since attaching to the parent without keeping the world pose would shift
  // it.
  object->Transform()->SetPosition({0, floor, 0});
  auto* grid = object->AddComponent<SceneGrid>();
  grid->big = GridLines({0.62f, 0.64f, 0.68f, 0.7f});
  grid->small = GridLines({0.5f, 0.52f, 0.56f, 0.35f});
  VornEngine::Ref<QvHandles::HandrelComponent> handles;
  // Fills the reference passed in, so it must precede the mesh creation below.
  QvHandles::HandrelComponent::InitializeIfRequired(handles);
  auto* lines = Child(*object, "Lines")->AddComponent<VornEngine::MeshFilter>();
  lines->SetSharedMesh(handles->CreateGridMesh(VornEngine::Color::white, kCellSize, kLines));
  lines->SceneObject()->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials({grid->big.Get(), grid->small.Get()});
  // Same constant as the mesh spacing; change both together.
  grid->SetSizeOfGrid(kCellSize);
  return grid;
}

}  // namespace Arbelt::QvCommon
