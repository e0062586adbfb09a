#pragma once
// What the overlay components share in making their drawing objects and materials.

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/RenderStateValue.h"

namespace Arbelt::PlykitIntegration::OverlayObject {

// Destroys (at the end of the frame) the object of every T on the parent or its active children, then makes a new
// child object of that name at the identity local transform carrying a new T.
template <class T>
T* Replace(VornEngine::SceneObject* parent, std::string name) {
  for (T* old : parent->GetComponentsInChildren<T>()) VornEngine::Object::Destroy(old->SceneObject());
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(std::move(name));
  VornEngine::Transform* transform = object->Transform();
  transform->SetParent(parent->Transform(), false);
  transform->SetLocalPosition(VornEngine::Vector3::zero);
  transform->SetLocalScale(VornEngine::Vector3::one);
  transform->SetLocalRotation(VornEngine::Quaternion::identity);
  return object->AddComponent<T>();
}

// A copy of a built-in overlay material, white, with the overlay's depth test and size.
VornEngine::Material* CopyMaterial(const VornEngine::Material& source, VornEngine::CompareFunction zTest,
                                   float scale);
// The object's mesh holder (added when missing) with a new mesh, and its renderer (added when missing) drawing with
// the material.
VornEngine::MeshFilter* AttachMesh(VornEngine::SceneObject& object, VornEngine::Material* material);
// The overlay's mesh and material go with it; the engine would keep both otherwise.
void DestroyOwned(VornEngine::MeshFilter* filter, VornEngine::Material* material);

}  // namespace Arbelt::PlykitIntegration::OverlayObject
