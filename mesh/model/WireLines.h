#pragma once
// The wire overlay's line mesh (two vertices per face edge, in face and edge order) followed through moves: what a
// positions-only build of it compares with, so that it rewrites only the lines at moved vertices and the target
// uploads only those.

#include <cstdint>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/VertexFaces.h"

namespace Arbelt::PlykitIntegration {

class WireLines {
 public:
  // The target now holds every line of the mesh's `edgeCount` edges: kept to compare with.
  void Remember(const Plykit::PolyMesh& mesh, long long edgeCount, const VornEngine::Mesh& target);
  // Rewrites the lines at every vertex whose position differs from what the last Remember or Move read (a pass over
  // the positions and the lines moved). False, nothing done, unless the mesh has the structure, faces and vertex
  // count of the last Remember and the target is as the last write left it: a whole build is then due.
  bool Move(const Plykit::PolyMesh& mesh, VornEngine::Mesh& target);

 private:
  std::vector<VornEngine::Vector3> m_read;
  std::uint64_t m_moves = 0;  // the mesh's move count when m_read was last brought up to date
  // Each vertex's faces and each face's first line, built on the first move after a Remember.
  bool m_tableBuilt = false;
  Plykit::VertexFaces m_vertexFaces;
  std::vector<long long> m_firstLine;
  long long m_edgeCount = 0;
  std::uint64_t m_structure = 0;
  std::uint64_t m_faceEdits = 0;
  const void* m_faceList = nullptr;
  int m_targetId = 0;
  std::uint64_t m_targetVersion = 0;
  bool m_kept = false;
};

}  // namespace Arbelt::PlykitIntegration
