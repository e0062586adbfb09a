#include "mesh/model/MeshState.h"

#include <utility>

namespace Arbelt::PlykitIntegration {

MeshState::MeshState(std::vector<VornEngine::Vector3> positions, const Plykit::FaceList& faces,
                     std::vector<VornEngine::Vector2> textures, bool recordUV, VornEngine::Vector3 meshPosition,
                     VornEngine::Vector3 meshRotation, VornEngine::Vector3 meshScale)
    : Positions(std::move(positions)),
      Textures(std::move(textures)),
      MeshPosition(meshPosition),
      MeshRotation(meshRotation),
      MeshScale(meshScale) {
  Faces.reserve(faces.size());
  for (const auto& face : faces) Faces.emplace_back(*face, recordUV);
}

Plykit::FaceList MeshState::ToFaces() const {
  Plykit::FaceList faces;
  faces.reserve(Faces.size());
  for (const PKFace& face : Faces) faces.push_back(face.ToFace());
  return faces;
}

}  // namespace Arbelt::PlykitIntegration
