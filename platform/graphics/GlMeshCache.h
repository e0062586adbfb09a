#pragma once
// The GL buffers of meshes, uploaded from the mesh's data views. Every vertex carries the slots of
// assets/shaders/common.glsl (missing channels filled: white colours, zero elsewhere); quads become the triangles
// (a, b, c) and (a, c, d). Positions, colours, the other channels and the indices have buffers of their own, and a
// change re-uploads only those whose part version moved (Mesh::PositionsVersion and the rest). Billboard passes get a
// second, expanded buffer made once per version: each line segment becomes a strip of four corners holding
// (position, tangent = the other end, w = side), each point a square of four corners holding their offsets (±1, ±1)
// in uv0. Needs the device's context current.

#include <cstddef>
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
    unsigned positions = 0;
    unsigned colours = 0;
    unsigned attributes = 0;
    unsigned indices = 0;
    // What each buffer holds now, so a store of the same size replaces it in place.
    std::size_t positionBytes = 0;
    std::size_t colourBytes = 0;
    std::size_t attributeBytes = 0;
    std::size_t indexBytes = 0;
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
    // The mesh's part versions the plain buffers hold.
    std::uint64_t positionsVersion = 0;
    std::uint64_t attributesVersion = 0;
    std::uint64_t indicesVersion = 0;
    Buffers plain;
    std::uint64_t expandedVersion = 0;
    Buffers expanded;
  };

  // Uploads the parts of the plain buffers whose versions moved.
  static void Update(const Mesh& mesh, Entry& entry);

  std::unordered_map<int, Entry> m_entries;  // by the mesh's instance id
  Buffers m_quad;
};

}  // namespace VornEngine
