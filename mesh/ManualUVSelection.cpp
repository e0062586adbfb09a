/*
 * Looks the mesh component up afresh at each call, and empties the index sets while keeping the
 * object.
 */
#include "mesh/ManualUVSelection.h"

namespace Arbelt::PlykitIntegration {

PKMesh* ManualUVSelection::Mesh() const { return SceneObject ? SceneObject->GetComponent<PKMesh>() : nullptr; }

void ManualUVSelection::Clear() {
  Vertices.clear();
  Faces.clear();
  Edges.clear();
}

}  // namespace Arbelt::PlykitIntegration
