#pragma once
// The triangles of one submesh as the painter needs them: positions in the mesh's space, first texture coordinates,
// a hierarchy over them for the triangles a brush's box meets, and which texels of a texture of a given size they
// cover. One per (mesh, submesh), remade when the mesh changes.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/TriangleBvh.h"

namespace VornEngine {
class Mesh;
}

namespace Painting {

class MeshSurface {
 public:
  // Null when the submesh does not exist or has no triangles.
  static std::shared_ptr<MeshSurface> For(VornEngine::Mesh& mesh, int submesh);
  // Forgets every coverage mask (not the triangles).
  static void ClearCoverageMasks();

  explicit MeshSurface(VornEngine::Mesh& mesh, int submesh);

  const std::vector<VornEngine::Vector3>& Positions() const { return m_positions; }
  const std::vector<VornEngine::Vector2>& Uvs() const { return m_uvs; }
  // Three corner indices per triangle.
  const std::vector<int>& Corners() const { return m_corners; }
  const VornEngine::TriangleBvh& Bvh() const { return m_bvh; }
  // One byte per texel, bottom-up: 1 where a triangle covers the texel's centre (repeating outside 0..1).
  const std::vector<std::uint8_t>& Coverage(int width, int height);

 private:
  std::vector<VornEngine::Vector3> m_positions;
  std::vector<VornEngine::Vector2> m_uvs;
  std::vector<int> m_corners;
  VornEngine::TriangleBvh m_bvh;
  std::map<std::pair<int, int>, std::vector<std::uint8_t>> m_coverage;
};

}  // namespace Painting
