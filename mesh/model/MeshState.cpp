#include "mesh/model/MeshState.h"

#include <utility>

namespace Arbelt::PlykitIntegration {

namespace {

// Exact, unlike the vectors' own comparison, which lets nearly equal scales and offsets pass.
bool SameRecord(const Plykit::AutoUnwrapRecord& a, const Plykit::AutoUnwrapRecord& b) {
  return a == b && a.scale.x == b.scale.x && a.scale.y == b.scale.y && a.offset.x == b.offset.x &&
         a.offset.y == b.offset.y;
}

}  // namespace

MeshState::MeshState(std::vector<VornEngine::Vector3> positions, const Plykit::FaceList& faces,
                     std::vector<VornEngine::Vector2> textures, bool recordUV, VornEngine::Vector3 meshPosition,
                     VornEngine::Vector3 meshRotation, VornEngine::Vector3 meshScale)
    : Positions(std::move(positions)),
      Textures(std::move(textures)),
      MeshPosition(meshPosition),
      MeshRotation(meshRotation),
      MeshScale(meshScale) {
  Faces.reserve(faces.size());
  if (!recordUV) {
    for (const auto& face : faces) Faces.emplace_back(*face, false);
    return;
  }
  // Neighbouring faces mostly hold the same record: one settings object serves a run of them, sparing a large mesh
  // two allocations a face.
  std::shared_ptr<const PKAutoUnwrapSettings> shared;
  const Plykit::AutoUnwrapRecord* sharedRecord = nullptr;
  for (const auto& face : faces) {
    if (!sharedRecord || !SameRecord(*sharedRecord, face->Uv())) {
      shared = std::make_shared<const PKAutoUnwrapSettings>(face->Uv());
      sharedRecord = &face->Uv();
    }
    Faces.emplace_back(*face, shared);
  }
}

Plykit::FaceList MeshState::ToFaces() const {
  Plykit::FaceList faces;
  faces.reserve(Faces.size());
  for (const PKFace& face : Faces) faces.push_back(face.ToFace());
  return faces;
}

}  // namespace Arbelt::PlykitIntegration
