/*
 * Turns a submesh into triangle data a brush can query, and keeps the results in one static map
 * keyed by mesh instance id and submesh. For compares the stored mesh and version on each call, so
 * the surface it hands out matches the mesh's current version, while holders of an older shared
 * pointer keep theirs alive. Coverage fills its masks later, one per texture size, from the
 * corners and texture coordinates the constructor kept.
 */
#include "platform/painting/MeshSurface.h"

#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"
#include "platform/painting/UvRaster.h"

namespace Painting {
namespace {

struct Cached {
  VornEngine::Ref<VornEngine::Mesh> mesh;  // instance ids come back in later engines: the mesh itself must match
  std::uint64_t version;
  std::shared_ptr<MeshSurface> surface;
};

std::map<std::pair<int, int>, Cached>& Surfaces() {
  static std::map<std::pair<int, int>, Cached> surfaces;
  return surfaces;
}

}  // namespace

std::shared_ptr<MeshSurface> MeshSurface::For(VornEngine::Mesh& mesh, int submesh) {
  if (submesh < 0 || submesh >= mesh.SubMeshCount()) return nullptr;
  std::erase_if(Surfaces(), [](const auto& entry) { return !entry.second.mesh; });
  Cached& cached = Surfaces()[{mesh.InstanceId(), submesh}];
  // A new entry has no surface yet, so it is built here like one whose mesh or version no longer
  // matches.
  if (!cached.surface || cached.mesh.Get() != &mesh || cached.version != mesh.Version()) {
    cached = {&mesh, mesh.Version(), std::make_shared<MeshSurface>(mesh, submesh)};
  }
  // An empty surface stays cached, so a mesh without usable triangles is not read again until its
  // version changes.
  return cached.surface->m_corners.empty() ? nullptr : cached.surface;
}

void MeshSurface::ClearCoverageMasks() {
  for (auto& [key, cached] : Surfaces()) {
    if (cached.surface) cached.surface->m_coverage.clear();
  }
}

MeshSurface::MeshSurface(VornEngine::Mesh& mesh, int submesh) : m_positions(mesh.Vertices()) {
  mesh.GetUVs(0, m_uvs);
  if (m_uvs.size() != m_positions.size()) return;  // nothing to paint through
  std::vector<int> corners = mesh.GetTriangles(submesh);
  std::vector<VornEngine::TriangleBvh::Triangle> triangles;
  for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
    const int a = corners[t], b = corners[t + 1], c = corners[t + 2];
    if (a >= static_cast<int>(m_positions.size()) || b >= static_cast<int>(m_positions.size()) ||
        c >= static_cast<int>(m_positions.size())) {
      continue;
    }
    // The id counts kept triangles, not source ones, so it stays in step with m_corners: if the
    // second of three is skipped, the third gets id 1 and corners 3 to 5.
    triangles.push_back({m_positions[a], m_positions[b], m_positions[c], static_cast<int>(m_corners.size() / 3)});
    m_corners.insert(m_corners.end(), {a, b, c});
  }
  m_bvh = VornEngine::TriangleBvh(triangles);
}

const std::vector<std::uint8_t>& MeshSurface::Coverage(int width, int height) {
  auto found = m_coverage.find({width, height});
  if (found != m_coverage.end()) return found->second;
  std::vector<std::uint8_t>& mask = m_coverage[{width, height}];
  mask.assign(static_cast<std::size_t>(width) * height, 0);
  for (std::size_t t = 0; t < m_corners.size(); t += 3) {
    RasterizeUvTriangle(m_uvs[m_corners[t]], m_uvs[m_corners[t + 1]], m_uvs[m_corners[t + 2]], width, height,
                        WholeTriangleBox(),
                        [&](int x, int y, float, float) { mask[static_cast<std::size_t>(y) * width + x] = 1; });
  }
  return mask;
}

}  // namespace Painting
