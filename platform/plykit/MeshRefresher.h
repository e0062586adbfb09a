#pragma once
// PolyMesh::Refresh in stages, so that a command paced over frames can spread a whole refresh of hundreds of
// thousands of faces over them: the check of the faces' indexes, the face normals, the automatic UVs, the normals,
// the tangents and the vertices' face lists, each once and in order (a refresh that finds only moved positions to
// redo is one stage), the face normals, the normals, the tangents and the face lists a batch at a time beside the
// mesh (NormalsComputation, TangentsComputation, VertexFaces::Builder), each taken in at once. The result is
// Refresh's; between the steps every channel holds either its old values or its new ones. A refresh of UV,
// normals and tangents together ends with each vertex's faces and the faces' layout (FaceLayout::Builder), what a
// refresh of moves reads, a batch of faces at a time.

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "platform/plykit/FaceLayout.h"
#include "platform/plykit/NormalsComputation.h"
#include "platform/plykit/TangentsComputation.h"
#include "platform/plykit/VertexFaces.h"

namespace Plykit {

class PolyMesh;

class MeshRefresher {
 public:
  // Keeps a reference to the mesh, which must outlive the refresh and change only through it meanwhile.
  MeshRefresher(PolyMesh& mesh, int mask) : m_mesh(mesh), m_mask(mask) {}

  // Runs the next stage, or up to `count` more faces or vertices of the face normals, the normals, the tangents or
  // the face lists; true once the refresh is done. The first stage throws InvalidOperationException, naming the
  // face, for an index out of range, and has then changed nothing.
  bool Step(std::size_t count = std::numeric_limits<std::size_t>::max());
  // Changes when a stage ends, so a caller can give each whole stage a frame of its own.
  int Stage() const { return m_stage; }

 private:
  PolyMesh& m_mesh;
  int m_mask;
  int m_stage = 0;
  // Beside the mesh until each is taken in at once: the face normals, each vertex's faces and the faces' layout.
  std::optional<std::vector<VornEngine::Vector3>> m_faceNormals;
  std::optional<VertexFaces::Builder> m_vertexFaces;
  std::optional<FaceLayout::Builder> m_faceLayout;
  std::optional<NormalsComputation> m_normals;
  std::optional<TangentsComputation> m_tangents;
};

}  // namespace Plykit
