#pragma once
// The texture-space selection of one mesh object in the UV window: positions in its texture-coordinate array, in
// PKMesh::Faces() and in PKMesh::Edges(). Shared by reference; a copy holds new sets with the same members.

#include <set>

#include "mesh/model/PKMesh.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::PlykitIntegration {

class ManualUVSelection {
 public:
  explicit ManualUVSelection(VornEngine::SceneObject* sceneObject) : SceneObject(sceneObject) {}
  ManualUVSelection(const ManualUVSelection& other) = default;

  // The object's PKMesh; null once the object or its mesh is gone.
  PKMesh* Mesh() const;
  void Clear();

  VornEngine::Ref<VornEngine::SceneObject> SceneObject;
  std::set<int> Vertices;
  std::set<int> Faces;
  std::set<int> Edges;
};

}  // namespace Arbelt::PlykitIntegration
