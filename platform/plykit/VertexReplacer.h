#pragma once
// PolyMesh::SetPositions(positions, groups) in stages, so that a command paced over frames can spread the vertices
// of a large mesh over them: the channels sized and the groups numbered a batch of vertices at a time, and the
// groups' lists made a batch of groups at a time, all beside the mesh, which is untouched until the last stage
// takes them in at once. The result is SetPositions'.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace Plykit {

class PolyMesh;

class VertexReplacer {
 public:
  // Keeps a reference to the mesh, which must outlive the replacement and not change meanwhile.
  VertexReplacer(PolyMesh& mesh, std::vector<VornEngine::Vector3> positions, std::vector<int> groups);

  // Does up to `count` more vertices (or groups) of the current pass; true once every pass is done.
  bool Step(std::size_t count);
  // Once every pass is done: the positions, channels and groups replace the mesh's.
  void Finish();

 private:
  void Channels(std::size_t begin, std::size_t end);
  void NumberNew(std::size_t begin, std::size_t end);
  void Renumber(std::size_t begin, std::size_t end);
  void Fill(std::size_t begin, std::size_t end);
  void StartRenumbering();

  PolyMesh& m_mesh;
  std::vector<VornEngine::Vector3> m_positions;
  std::vector<int> m_lookup;
  bool m_resized;
  int m_pass = 0;
  std::size_t m_next = 0;  // the next vertex (or group) of the pass
  int m_highest = -1;      // the highest group number given
  // Each channel sized as the mesh's resize makes it, when the count changes.
  std::vector<VornEngine::Vector2> m_textures;
  std::vector<VornEngine::Vector4> m_uvs[3];
  std::vector<VornEngine::Color> m_colors;
  std::vector<VornEngine::Vector3> m_normals;
  std::vector<VornEngine::Vector4> m_tangents;
  std::vector<int> m_textureLookup;
  // At the same count, the vertices whose positions differ.
  std::vector<int> m_moved;
  // Group numbers to groups in order of each one's first vertex: a table for dense numbers, else a map.
  bool m_dense = true;
  std::vector<int> m_table;
  std::unordered_map<int, int> m_sparse;
  std::vector<int> m_sizes;
  std::vector<std::vector<int>> m_groups;
};

}  // namespace Plykit
