#include "mesh/model/PlykitMeshOperationsExt.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/engine/Transform.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

namespace {

// Without groups the package numbers them from the positions itself, straight into its lookup.
void RebuildAndPlace(Plykit::PolyMeshComponent& mesh, std::vector<Vector3> positions, Plykit::FaceList faces,
                     const std::vector<VornEngine::Vector2>& textures,
                     const std::optional<std::vector<std::vector<int>>>& sharedVertices, Vector3 meshPosition,
                     Vector3 meshRotation, Vector3 meshScale) {
  // A record without UVs (none stored) lets the refresh compute them rather than failing on the count.
  std::optional<std::vector<VornEngine::Vector2>> uvs;
  if (!textures.empty() || positions.empty()) uvs = textures;
  mesh.Rebuild(std::move(positions), std::move(faces), uvs, sharedVertices);
  VornEngine::Transform* transform = mesh.Transform();
  transform->SetPosition(meshPosition);
  transform->SetEulerAngles(meshRotation);
  transform->SetLocalScale(meshScale);
}

}  // namespace

void PlykitMeshOperationsExt::Rebuild(Plykit::PolyMeshComponent& mesh, const std::vector<Vector3>& positions,
                                      Plykit::FaceList faces, const std::vector<VornEngine::Vector2>& textures,
                                      Vector3 meshPosition, Vector3 meshRotation, Vector3 meshScale) {
  std::vector<Vector3> cleaned;
  cleaned.reserve(positions.size());
  for (const Vector3& position : positions)
    cleaned.push_back(std::isnan(position.Magnitude()) ? Vector3::zero : position);
  RebuildAndPlace(mesh, std::move(cleaned), std::move(faces), textures, std::nullopt, meshPosition, meshRotation,
                  meshScale);
}

void PlykitMeshOperationsExt::Rebuild(Plykit::PolyMeshComponent& mesh, std::vector<Vector3> positions,
                                      Plykit::FaceList faces, const std::vector<VornEngine::Vector2>& textures,
                                      std::vector<std::vector<int>> sharedVertices, Vector3 meshPosition,
                                      Vector3 meshRotation, Vector3 meshScale) {
  RebuildAndPlace(mesh, std::move(positions), std::move(faces), textures, std::move(sharedVertices), meshPosition,
                  meshRotation, meshScale);
}

}  // namespace Arbelt::PlykitIntegration
