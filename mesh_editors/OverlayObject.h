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

// How far apart on screen the overlays' wire edges and vertex dots stay whole (the line and point shaders'
// "_FadeLength"): an edge shorter than kEdgeFadeLength strip widths fades, and so does a dot whose nearest neighbour
// lies closer than kDotFadeLength dot widths. Over a face whose edges are that long the wire takes about a fifth of
// its pixels and the dots about half; a 100,000-face sphere seen whole has edges of a pixel or two, whose black
// strips, or 20-pixel dots, covered all of it.
constexpr float kEdgeFadeLength = 10;
constexpr float kDotFadeLength = 1.5f;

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
