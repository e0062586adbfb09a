#pragma once
// PolyMesh::SetPositions(positions, groups) in stages, so that a command paced over frames can spread the vertices
// of a large mesh over them: the channels sized and the groups numbered a batch of vertices at a time, then the
// groups as GroupNumbering makes them, all beside the mesh, which is untouched until the last stage
// takes them in at once. The result is SetPositions'.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/plykit/GroupNumbering.h"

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

  PolyMesh& m_mesh;
  std::vector<VornEngine::Vector3> m_positions;
  std::vector<int> m_lookup;
  bool m_resized;
  int m_pass = 0;
  std::size_t m_next = 0;  // the next vertex (or group) of the pass
  int m_highest = -1;      // the highest group number given
  int m_top = -1;          // the highest number of a vertex once each has one
  // Each channel sized as the mesh's resize makes it, when the count changes.
  std::vector<VornEngine::Vector2> m_textures;
  std::vector<VornEngine::Vector4> m_uvs[3];
  std::vector<VornEngine::Color> m_colors;
  std::vector<VornEngine::Vector3> m_normals;
  std::vector<VornEngine::Vector4> m_tangents;
  std::vector<int> m_textureLookup;
  // At the same count, the vertices whose positions differ.
  std::vector<int> m_moved;
  std::optional<GroupNumbering> m_numbering;
};

}  // namespace Plykit
