/*
 * Collects a mesh's faces by checked index, and toggles the mesh colliders on a mesh's object so
 * that they take up its changed geometry.
 */
#include "mesh/model/PlykitExt.h"

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/MeshCollider.h"

namespace Arbelt::PlykitIntegration {

void PlykitExt::GetFaces(const Plykit::PolyMeshComponent& mesh, std::span<const int> faceIndexes,
                         Plykit::FaceList& faces) {
  const Plykit::FaceList& all = mesh.Mesh().Faces();
  for (int index : faceIndexes) {
    // Checked one index at a time while appending, so faces before a bad index are already in the
    // caller's list when this throws.
    if (index < 0 || index >= static_cast<int>(all.size()))
      throw VornEngine::ArgumentOutOfRangeException(
          "Face index " + std::to_string(index) + " is outside the " + std::to_string(all.size()) + " faces",
          "faceIndexes");
    faces.push_back(all[index]);
  }
}

void PlykitExt::RefereshColliders(const Plykit::PolyMeshComponent& mesh) {
  // A mesh without a scene object has no colliders to toggle.
  if (!mesh.SceneObject()) return;
  for (VornEngine::MeshCollider* collider : mesh.SceneObject()->GetComponents<VornEngine::MeshCollider>()) {
    collider->SetEnabled(false);
    collider->SetEnabled(true);
  }
}

void PlykitExt::RefreshColliders(std::span<Plykit::PolyMeshComponent* const> meshes) {
  // Null entries are skipped, so a list may have gaps.
  for (Plykit::PolyMeshComponent* mesh : meshes)
    if (mesh) RefereshColliders(*mesh);
}

}  // namespace Arbelt::PlykitIntegration
