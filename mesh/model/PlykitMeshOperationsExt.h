#pragma once
// Moving a snapshot back into a live mesh.

#include <optional>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class MeshState;

class PlykitMeshOperationsExt {
 public:
  // Shared vertices derived from the positions; a position of not-a-number length goes to the origin (infinite
  // ones stay). Then the form below.
  static void Rebuild(Plykit::PolyMeshComponent& mesh, const std::vector<VornEngine::Vector3>& positions,
                      Plykit::FaceList faces, const std::vector<VornEngine::Vector2>& textures,
                      VornEngine::Vector3 meshPosition, VornEngine::Vector3 meshRotation,
                      VornEngine::Vector3 meshScale);
  // Validates first (ArgumentException for a bad index, mesh and transform unchanged), replaces and commits the
  // mesh, then sets the world position, world Euler angles (degrees) and local scale.
  static void Rebuild(Plykit::PolyMeshComponent& mesh, std::vector<VornEngine::Vector3> positions,
                      Plykit::FaceList faces, const std::vector<VornEngine::Vector2>& textures,
                      std::vector<std::vector<int>> sharedVertices, VornEngine::Vector3 meshPosition,
                      VornEngine::Vector3 meshRotation, VornEngine::Vector3 meshScale);
  // The snapshot put back as the first Rebuild above would put it, when that would change only positions (and the
  // automatic UVs, normals and tangents they give): the live mesh already has the snapshot's faces, the same UVs
  // outside automatic faces, the groups its positions give, white colours, no other UV channels and no texture
  // shares. The moved positions are then set and the commit redoes only what they reach (the undo of a drag).
  // False, nothing changed, otherwise.
  static bool RestorePositions(Plykit::PolyMeshComponent& mesh, const MeshState& state);
};

}  // namespace Arbelt::PlykitIntegration
