#pragma once
// The scene element a pick chose: the object, its package mesh component and the chosen vertices.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Plykit {

struct SceneSelection {
  VornEngine::Ref<VornEngine::SceneObject> gameObject;
  VornEngine::Ref<PolyMeshComponent> mesh;
  std::vector<int> vertices;

  // Object, mesh and vertices all emptied.
  void Clear();
  // The vertices become this one alone; object and mesh stay.
  void SetSingleVertex(int vertex);
};

}  // namespace Plykit
