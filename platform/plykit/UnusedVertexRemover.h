#pragma once
// PolyMesh::RemoveUnusedVertices in stages, so that a command paced over frames can spread it: the faces read a
// batch at a time for the vertices they use (the mesh untouched meanwhile), then the removal and renumbering once.
// The result is RemoveUnusedVertices'.

#include <cstddef>
#include <vector>

namespace Plykit {

class PolyMesh;

class UnusedVertexRemover {
 public:
  // Keeps a reference to the mesh, which must outlive the removal and not change meanwhile.
  explicit UnusedVertexRemover(PolyMesh& mesh);

  // Reads up to `count` more faces; true once every face is read.
  bool Mark(std::size_t count);
  // Once every face is read: removes the vertices no face uses, every channel, group and selection renumbered;
  // returns their old indexes, ascending.
  std::vector<int> Remove();

 private:
  PolyMesh& m_mesh;
  std::size_t m_next = 0;
  std::vector<char> m_used;
};

}  // namespace Plykit
