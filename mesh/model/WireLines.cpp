/*
 * Keeps a line mesh in step with a moving mesh without building it anew. Remember stores the
 * positions along with version counts and identities of both meshes; Move compares these, finds
 * the faces at moved vertices and rewrites their lines. Any mismatch makes Move return false, and
 * Remember must follow the next whole build.
 */
#include "mesh/model/WireLines.h"

#include <cstddef>
#include "mesh/model/MovedFaces.h"
#include "platform/plykit/Face.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

void WireLines::Remember(const Plykit::PolyMesh& mesh, long long edgeCount, const VornEngine::Mesh& target) {
  const Plykit::FaceList& faces = mesh.Faces();
  // Twelve edges need 24 target vertices; with another count Move refuses until a later Remember
  // succeeds.
  m_kept = static_cast<long long>(target.VertexCount()) == edgeCount * 2;
  if (!m_kept) return;
  m_read = mesh.Positions();
  m_moves = mesh.MoveCount();
  m_tableBuilt = false;  // on the first move: a build that is never followed by one does not pay for it
  m_edgeCount = edgeCount;
  m_structure = mesh.StructureVersion();
  m_faceEdits = Plykit::Face::EditCount();
  m_faceList = faces.data();
  m_targetId = target.InstanceId();
  m_targetVersion = target.Version();
}

bool WireLines::Move(const Plykit::PolyMesh& mesh, VornEngine::Mesh& target) {
  const std::vector<Vector3>& positions = mesh.Positions();
  const Plykit::FaceList& faces = mesh.Faces();
  // The target's version reveals writes made by others since the last Remember or Move.
  if (!m_kept || mesh.StructureVersion() != m_structure || Plykit::Face::EditCount() != m_faceEdits ||
      faces.data() != m_faceList || positions.size() != m_read.size() || target.InstanceId() != m_targetId ||
      target.Version() != m_targetVersion || static_cast<long long>(target.VertexCount()) != m_edgeCount * 2)
    return false;
  if (!m_tableBuilt) {
    m_vertexFaces = Plykit::VertexFaces(faces, mesh.VertexCount());
    m_firstLine.resize(faces.size());
    long long line = 0;
    for (std::size_t f = 0; f < faces.size(); ++f) {
      m_firstLine[f] = line;
      line += static_cast<long long>(faces[f]->Edges().size());
    }
    m_tableBuilt = true;
  }
  const std::vector<int> moved = FacesAtMovedVertices(mesh, m_moves, m_read, m_vertexFaces);
  if (moved.empty()) return true;
  std::vector<int> written;
  std::vector<Vector3> writtenAt;
  for (int f : moved) {
    long long line = m_firstLine[static_cast<std::size_t>(f)];
    for (const Plykit::Edge& edge : faces[static_cast<std::size_t>(f)]->Edges()) {
      // Keeps the writes inside the target when the faces list more edges than were remembered.
      if (line >= m_edgeCount) break;
      written.insert(written.end(), {static_cast<int>(2 * line), static_cast<int>(2 * line + 1)});
      writtenAt.insert(writtenAt.end(), {positions[static_cast<std::size_t>(edge.a)],
                                         positions[static_cast<std::size_t>(edge.b)]});
      ++line;
    }
  }
  VornEngine::VertexUpdate update;
  update.packed = true;
  update.positions = &writtenAt;
  target.UpdateVertices(written, update);
  // Move's own write must not look like a foreign one next time.
  m_targetVersion = target.Version();
  return true;
}

}  // namespace Arbelt::PlykitIntegration
