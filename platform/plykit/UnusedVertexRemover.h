#pragma once
// PolyMesh::RemoveUnusedVertices in stages, so that a command paced over frames can spread it: the faces read a
// batch at a time for the vertices they use, then the vertices numbered and their channels compacted a batch of
// vertices at a time beside the mesh (untouched meanwhile), then the channels taken in at once and the groups,
// faces and selections renumbered, at once or, for a mesh nothing else reads meanwhile, a batch of groups or faces at
// a time. The result is RemoveUnusedVertices'.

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
  // Remove spread over calls, for a mesh that nothing else reads until it is done: compacts up to `count` more
  // vertices, else takes the channels in, else renumbers up to `count` more groups or faces; true once the mesh is
  // Remove's. The mesh is not whole between the calls. Remove then answers the removed vertices.
  bool Renumber(std::size_t count);

 private:
  enum class Phase { Compact, Erase, Members, Faces, Done };

  // The compacted channels replace the mesh's, and the groups losing members are listed.
  void TakeChannels();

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
  // Renumbering: the phase, the next item of it, and the group of each removed vertex.
  Phase m_phase = Phase::Compact;
  std::size_t m_step = 0;
  std::vector<int> m_losing;
};

}  // namespace Plykit
