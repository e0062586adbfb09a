#pragma once
// A new MeshState of a mesh a batch of faces at a time, so that a command paced over frames can record a mesh of
// hundreds of thousands of faces without a long pause: the positions, UVs and placement are taken at the start,
// the face records made a batch at a time as the state's constructor makes them, and the state, once whole,
// becomes the mesh's last state as Capture leaves it.

#include <cstddef>
#include <memory>

#include "mesh/model/MeshState.h"

namespace Arbelt::PlykitIntegration {

class MeshStateCapture {
 public:
  // Keeps a reference to the mesh, which must outlive the capture and not change meanwhile.
  MeshStateCapture(const Plykit::PolyMesh& mesh, const VornEngine::Transform& transform, bool recordUV);

  // Records up to `count` more faces; true once every face is recorded.
  bool Step(std::size_t count);
  // Once every face is recorded: the state.
  std::shared_ptr<MeshState> Take();

 private:
  const Plykit::PolyMesh& m_mesh;
  bool m_recordUV;
  std::shared_ptr<MeshState> m_state;
  MeshState::SettingsRun m_run;
  std::size_t m_next = 0;
};

}  // namespace Arbelt::PlykitIntegration
