/*
 * Spreads the making of a state over calls: construction copies everything but the faces, Step
 * appends them in order, and Take remembers and hands over the result.
 */
#include "mesh/model/MeshStateCapture.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace Arbelt::PlykitIntegration {

MeshStateCapture::MeshStateCapture(const Plykit::PolyMesh& mesh, const VornEngine::Transform& transform,
                                   bool recordUV)
    : m_mesh(mesh),
      m_recordUV(recordUV),
      m_state(std::make_shared<MeshState>(mesh.Positions(), Plykit::FaceList{}, mesh.Textures(), recordUV,
                                          transform.Position(), transform.EulerAngles(), transform.LocalScale())) {
  m_state->Faces.reserve(mesh.Faces().size());
}

bool MeshStateCapture::Step(std::size_t count) {
  const Plykit::FaceList& faces = m_mesh.Faces();
  // Limiting the count to what is left also avoids overflow for a huge count: 250 faces at 100 a
  // step end at 100, 200 and 250.
  const std::size_t end = m_next + std::min(count, faces.size() - m_next);
  m_state->AppendFaces(faces, m_next, end, m_recordUV, m_run);
  m_next = end;
  return m_next == faces.size();
}

std::shared_ptr<MeshState> MeshStateCapture::Take() {
  MeshState::Remember(m_mesh, m_recordUV, m_state);
  // The move leaves m_state null, so no Step may follow.
  return std::move(m_state);
}

}  // namespace Arbelt::PlykitIntegration
