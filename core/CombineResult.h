#pragma once
// What MeshUtils::Combine made: the combined object and its new mesh.

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::QvCommon {

struct CombineResult {
  CombineResult(VornEngine::SceneObject* gameObject, VornEngine::Mesh* mesh) : GameObject(gameObject), Mesh(mesh) {}

  VornEngine::Ref<VornEngine::SceneObject> GameObject;
  VornEngine::Ref<VornEngine::Mesh> Mesh;
};

}  // namespace Arbelt::QvCommon
