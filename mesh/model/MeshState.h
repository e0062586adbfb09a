#pragma once
// A snapshot of one mesh: local positions, face records, UV channel 0 and the object's placement.

#include <cstddef>
#include <memory>
#include <vector>

#include "mesh/model/PKFace.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMesh.h"

namespace VornEngine {
class Transform;
}

namespace Arbelt::PlykitIntegration {

class MeshState {
 public:
  // The lists are taken as they are (callers pass lists of their own); the face records are built new.
  MeshState(std::vector<VornEngine::Vector3> positions, const Plykit::FaceList& faces,
            std::vector<VornEngine::Vector2> textures, bool recordUV, VornEngine::Vector3 meshPosition,
            VornEngine::Vector3 meshRotation, VornEngine::Vector3 meshScale);

  // The mesh and its object's placement as they stand. States are never changed once made, so the last state made of
  // this mesh is handed out again while something still holds it (an undo record, the caller) and the mesh and
  // placement still match it value for value: a command that changed nothing then costs two comparisons, not two
  // whole copies.
  static std::shared_ptr<MeshState> Capture(const Plykit::PolyMesh& mesh, const VornEngine::Transform& transform,
                                            bool recordUV);

  // The package faces the records describe, new objects each call.
  Plykit::FaceList ToFaces() const;

  // ---- Made a batch at a time (MeshStateCapture) ----
  // The settings object of the run of faces recorded last and the record it was made from, carried from one call
  // of AppendFaces to the next.
  struct SettingsRun {
    std::shared_ptr<const PKAutoUnwrapSettings> settings;
    const Plykit::AutoUnwrapRecord* record = nullptr;
  };
  // Records faces [begin, end) after the records made so far, one settings object serving each run of faces that
  // hold the same record (with `recordUV`), as the constructor records them all.
  void AppendFaces(const Plykit::FaceList& faces, std::size_t begin, std::size_t end, bool recordUV,
                   SettingsRun& run);
  // Makes `state` the last state made of `mesh`, which Capture hands out again while the mesh still matches it.
  static void Remember(const Plykit::PolyMesh& mesh, bool recordUV, const std::shared_ptr<MeshState>& state);

  std::vector<VornEngine::Vector3> Positions;
  std::vector<PKFace> Faces;
  std::vector<VornEngine::Vector2> Textures;
  VornEngine::Vector3 MeshPosition;
  // World Euler angles in degrees, as documents store them.
  VornEngine::Vector3 MeshRotation;
  VornEngine::Vector3 MeshScale;
};

}  // namespace Arbelt::PlykitIntegration
