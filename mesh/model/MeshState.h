#pragma once
// A snapshot of one mesh: local positions, face records, UV channel 0 and the object's placement.

#include <vector>

#include "mesh/model/PKFace.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMesh.h"

namespace Arbelt::PlykitIntegration {

class MeshState {
 public:
  // The lists are taken as they are (callers pass lists of their own); the face records are built new.
  MeshState(std::vector<VornEngine::Vector3> positions, const Plykit::FaceList& faces,
            std::vector<VornEngine::Vector2> textures, bool recordUV, VornEngine::Vector3 meshPosition,
            VornEngine::Vector3 meshRotation, VornEngine::Vector3 meshScale);

  // The package faces the records describe, new objects each call.
  Plykit::FaceList ToFaces() const;

  std::vector<VornEngine::Vector3> Positions;
  std::vector<PKFace> Faces;
  std::vector<VornEngine::Vector2> Textures;
  VornEngine::Vector3 MeshPosition;
  // World Euler angles in degrees, as documents store them.
  VornEngine::Vector3 MeshRotation;
  VornEngine::Vector3 MeshScale;
};

}  // namespace Arbelt::PlykitIntegration
