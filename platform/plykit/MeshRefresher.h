#pragma once
// PolyMesh::Refresh in stages, so that a command paced over frames can spread a whole refresh of hundreds of
// thousands of faces over them: the check of the faces' indexes, the automatic UVs, the normals, the tangents and
// the vertices' face lists, each once and in order (a refresh that finds only moved positions to redo is one
// stage). The result is Refresh's; between the stages every channel holds either its old values or its new ones.

namespace Plykit {

class PolyMesh;

class MeshRefresher {
 public:
  // Keeps a reference to the mesh, which must outlive the refresh and change only through it meanwhile.
  MeshRefresher(PolyMesh& mesh, int mask) : m_mesh(mesh), m_mask(mask) {}

  // Runs the next stage; true once the refresh is done. The first stage throws InvalidOperationException, naming
  // the face, for an index out of range, and has then changed nothing.
  bool Step();

 private:
  PolyMesh& m_mesh;
  int m_mask;
  int m_stage = 0;
};

}  // namespace Plykit
