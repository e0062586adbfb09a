#pragma once
// The states of all meshes of one command, keyed by their scene objects in the order they were added, so that a
// state taken before a command and one taken after it match object by object.

#include <memory>
#include <vector>

#include "mesh/model/MeshState.h"
#include "mesh/model/OrderedMap.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::PlykitIntegration {

class MeshEditorState {
 public:
  using StateMap = OrderedMap<VornEngine::Ref<VornEngine::SceneObject>, std::shared_ptr<MeshState>>;

  // The PKMesh of each live object of the map that has one, in map order.
  std::vector<PKMesh*> GetMeshes() const;
  // Rebuilds every live object that has a package mesh from its state; raises no change event (callers raise
  // Changed on GetMeshes afterwards).
  void Apply() const;

  StateMap State;
};

}  // namespace Arbelt::PlykitIntegration
