#pragma once
// The geometry the edge overlays draw: every perimeter edge of every face as a screen-facing strip of four vertices.
// Per face in face order and per perimeter edge (a, b) in the package's order, with k counting the edges drawn:
//   vertex 4k, 4k+1:     position of a, tangent (b, +1) and (b, -1)
//   vertex 4k+2, 4k+3:   position of b, tangent (2b - a, +1) and (2b - a, -1)
//   one quad             4k, 4k+1, 4k+3, 4k+2
// The tangent gives the line shader the strip's direction (it widens it on screen by "_Scale"); w tells the two sides
// apart. Edges shared by two faces are drawn once per face.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mesh_editors/FiniteBox.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMesh.h"

namespace Arbelt::PlykitIntegration {

class EdgeStripMesh {
 public:
  // Rebuilds the lists from the mesh. `edgeCount` is the mesh's EdgeCount(), which callers have at hand (it walks
  // every face).
  void Build(const Plykit::PolyMesh& mesh, int edgeCount);
  // Appends the strip vertices that draw the edge as the faces list it: at each end the edge has in the mesh, the
  // two vertices of every strip of that edge at that end (both ends of a strip whose ends are one vertex).
  void AppendVerticesOf(const Plykit::Edge& edge, std::vector<int>& vertices) const;
  // Hands the lists of the last Build over to the target, moved, not copied (a large mesh's strips are a hundred
  // megabytes): index width (32-bit from 16384 edges on), positions, tangents and the quads (a refresh that is not
  // `full` keeps the target's quads when they are as many as the vertices). `full` first clears the target, names
  // it "EdgeMesh" and its instance number, and colours every vertex. One write follows each Build.
  void WriteTo(VornEngine::Mesh& target, int edgeCount, bool full, VornEngine::Color color);
  // After a drag: the strips of the edges at every vertex whose position differs from what the last Build read are
  // written again in the target (only those vertices, so the target uploads only them), with the bounds.
  // Costs a comparison of the positions and the strips moved. False, nothing done, unless the mesh has the
  // structure, faces and vertex count of the last Build and the target is as the last write left it: a Build is
  // then due.
  bool Refresh(const Plykit::PolyMesh& mesh, VornEngine::Mesh& target);
  // The caller changed only the target's colours, from `versionBefore` on: the strips stay in step with it if they
  // were then.
  void Recoloured(const VornEngine::Mesh& target, std::uint64_t versionBefore) {
    if (target.InstanceId() == m_targetId && versionBefore == m_targetVersion) m_targetVersion = target.Version();
  }
  int VertexCount() const { return m_vertexCount; }

 private:
  void ExtendBounds(const Plykit::PolyMesh& mesh);

  // Built here, then moved into the target.
  std::vector<VornEngine::Vector3> m_positions;
  std::vector<VornEngine::Vector4> m_tangents;
  int m_vertexCount = 0;
  FiniteBox m_box;  // of the finite strip ends, as the target would work them out; a drag grows it
  // What the last Build read, for Refresh: the mesh's positions, each strip's edge, each vertex's strips
  // (m_stripsOfVertex[m_stripStarts[v]] up to [m_stripStarts[v + 1]]), and the mesh's state then.
  std::vector<VornEngine::Vector3> m_read;
  std::uint64_t m_moves = 0;  // the mesh's move count when m_read was last brought up to date
  std::vector<Plykit::Edge> m_stripEdges;
  std::vector<int> m_stripStarts;
  std::vector<int> m_stripsOfVertex;
  std::vector<char> m_stripMarked;  // a refresh's scratch, one per strip, left all zero
  std::uint64_t m_structure = 0;
  std::uint64_t m_faceEdits = 0;
  const void* m_faceList = nullptr;
  // The target as the last write left it.
  int m_targetId = 0;
  std::uint64_t m_targetVersion = 0;
};

}  // namespace Arbelt::PlykitIntegration
