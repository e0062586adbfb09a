#include "mesh/model/PlykitMeshOperationsExt.h"

#include <cmath>
#include <utility>

#include "platform/engine/Transform.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

void PlykitMeshOperationsExt::Rebuild(Plykit::PolyMeshComponent& mesh, const std::vector<Vector3>& positions,
                                      Plykit::FaceList faces, const std::vector<VornEngine::Vector2>& textures,
                                      Vector3 meshPosition, Vector3 meshRotation, Vector3 meshScale) {
  std::vector<Vector3> cleaned;
  cleaned.reserve(positions.size());
  for (const Vector3& position : positions)
    cleaned.push_back(std::isnan(position.Magnitude()) ? Vector3::zero : position);
  std::vector<std::vector<int>> groups = Plykit::GroupByPosition(cleaned);
  Rebuild(mesh, std::move(cleaned), std::move(faces), textures, std::move(groups), meshPosition, meshRotation,
          meshScale);
}

void PlykitMeshOperationsExt::Rebuild(Plykit::PolyMeshComponent& mesh, std::vector<Vector3> positions,
                                      Plykit::FaceList faces, const std::vector<VornEngine::Vector2>& textures,
                                      std::vector<std::vector<int>> sharedVertices, Vector3 meshPosition,
                                      Vector3 meshRotation, Vector3 meshScale) {
  // A record without UVs (none stored) lets the refresh compute them rather than failing on the count.
  std::optional<std::vector<VornEngine::Vector2>> uvs;
  if (!textures.empty() || positions.empty()) uvs = textures;
  mesh.Rebuild(std::move(positions), std::move(faces), uvs, std::move(sharedVertices));
  VornEngine::Transform* transform = mesh.Transform();
  transform->SetPosition(meshPosition);
  transform->SetEulerAngles(meshRotation);
  transform->SetLocalScale(meshScale);
}

}  // namespace Arbelt::PlykitIntegration
