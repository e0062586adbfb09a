#pragma once
// The GL buffers of meshes, uploaded once per Mesh::Version() from the mesh's data views. Every vertex carries the
// slots of assets/shaders/common.glsl (missing channels filled: white colours, zero elsewhere); quads become the
// triangles (a, b, c) and (a, c, d). Billboard passes get a second, expanded buffer made once per version: each
// line segment becomes a strip of four corners holding (position, tangent = the other end, w = side), each point a
// square of four corners holding their offsets (±1, ±1) in uv0. Needs the device's context current.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"

namespace VornEngine {

class GlMeshCache {
 public:
  // How each submesh draws from the element buffer.
  struct Range {
    unsigned mode = 0;      // GL primitive
    std::int64_t offset = 0;  // bytes into the element buffer
    int count = 0;
    int billboard = 0;      // the value of tv_Billboard: 0 as stored, 1 strips, 2 squares
  };

  struct Buffers {
    unsigned vao = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
    std::vector<Range> submeshes;
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // ---- Buffers ----
  // The mesh's buffers as of its version (expanded for billboard passes); null when it cannot be drawn now.
  const Buffers* Get(const Mesh& mesh, bool billboard);
  // Frees the buffers of meshes that were destroyed.
  void Prune();
  // The quad of blits and skies: corners at clip-space (±1, ±1), uv0 over the whole source, one submesh.
  const Buffers& Quad();

 private:
  struct Entry {
    Ref<Mesh> mesh;
    std::uint64_t version = 0;
    Buffers plain;
    std::uint64_t expandedVersion = 0;
    Buffers expanded;
  };

  std::unordered_map<int, Entry> m_entries;  // by the mesh's instance id
  Buffers m_quad;
};

}  // namespace VornEngine
