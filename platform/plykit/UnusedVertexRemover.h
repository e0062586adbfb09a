#pragma once
// PolyMesh::RemoveUnusedVertices in stages, so that a command paced over frames can spread it: the faces read a
// batch at a time for the vertices they use, then the vertices numbered and their channels compacted a batch of
// vertices at a time beside the mesh (untouched meanwhile), then the channels taken in at once and the groups,
// faces and selections renumbered. The result is RemoveUnusedVertices'.

#include <cstddef>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace Plykit {

class PolyMesh;

class UnusedVertexRemover {
 public:
  // Keeps a reference to the mesh, which must outlive the removal and not change meanwhile.
  explicit UnusedVertexRemover(PolyMesh& mesh);

  // Reads up to `count` more faces; true once every face is read.
  bool Mark(std::size_t count);
  // Once every face is read: numbers, then compacts, up to `count` more vertices; true once every vertex is done.
  bool Compact(std::size_t count);
  // Once every face is read: compacts what is left, then removes the vertices no face uses, every channel, group
  // and selection renumbered; returns their old indexes, ascending.
  std::vector<int> Remove();

 private:
  PolyMesh& m_mesh;
  std::size_t m_next = 0;
  std::vector<char> m_used;
  // Compacting: the vertices numbered first, then their channels copied.
  bool m_numbered = false;
  std::size_t m_vertex = 0;
  std::vector<int> m_oldToNew;
  std::vector<int> m_unused;
  int m_kept = 0;
  std::vector<VornEngine::Vector3> m_positions;
  std::vector<VornEngine::Vector2> m_textures;
  std::vector<VornEngine::Vector4> m_uvs[3];
  std::vector<VornEngine::Color> m_colors;
  std::vector<VornEngine::Vector3> m_normals;
  std::vector<VornEngine::Vector4> m_tangents;
};

}  // namespace Plykit
