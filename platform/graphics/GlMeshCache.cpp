#include "platform/graphics/GlMeshCache.h"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <initializer_list>

namespace VornEngine {

namespace {

// The slots of common.glsl, in location order, and their float counts.
constexpr std::array<int, 6> kSlotFloats{3, 3, 4, 4, 4, 4};
constexpr int kStride = 22;  // floats per vertex

struct Vertex {
  std::array<float, kStride> f{};

  void Position(const Vector3& v) { Put(0, {v.x, v.y, v.z}); }
  void Normal(const Vector3& v) { Put(3, {v.x, v.y, v.z}); }
  void Tangent(const Vector4& v) { Put(6, {v.x, v.y, v.z, v.w}); }
  void Colour(const Color& c) { Put(10, {c.r, c.g, c.b, c.a}); }
  void UV(int channel, const Vector4& v) { Put(14 + 4 * channel, {v.x, v.y, v.z, v.w}); }

 private:
  void Put(int at, std::initializer_list<float> values) {
    for (float value : values) f[static_cast<std::size_t>(at++)] = value;
  }
};

std::vector<Vertex> StoredVertices(const Mesh& mesh) {
  const std::size_t count = mesh.VertexData().size();
  std::vector<Vertex> vertices(count);
  const auto& normals = mesh.NormalData();
  const auto& tangents = mesh.TangentData();
  const auto& colours = mesh.ColorData();
  const auto& uv0 = mesh.UVData(0);
  const auto& uv1 = mesh.UVData(1);
  for (std::size_t i = 0; i < count; ++i) {
    Vertex& v = vertices[i];
    v.Position(mesh.VertexData()[i]);
    if (i < normals.size()) v.Normal(normals[i]);
    if (i < tangents.size()) v.Tangent(tangents[i]);
    v.Colour(i < colours.size() ? colours[i] : Color::white);
    if (i < uv0.size()) v.UV(0, uv0[i]);
    if (i < uv1.size()) v.UV(1, uv1[i]);
  }
  return vertices;
}

GLenum ModeOf(MeshTopology topology) {
  switch (topology) {
    case MeshTopology::Lines: return GL_LINES;
    case MeshTopology::LineStrip: return GL_LINE_STRIP;
    case MeshTopology::Points: return GL_POINTS;
    case MeshTopology::Triangles:
    case MeshTopology::Quads: break;
  }
  return GL_TRIANGLES;
}

// The segments of a line submesh as index pairs.
std::vector<std::array<int, 2>> Segments(const std::vector<int>& indices, MeshTopology topology) {
  std::vector<std::array<int, 2>> segments;
  if (topology == MeshTopology::Lines) {
    for (std::size_t i = 0; i + 1 < indices.size(); i += 2) segments.push_back({indices[i], indices[i + 1]});
  } else {
    for (std::size_t i = 0; i + 1 < indices.size(); ++i) segments.push_back({indices[i], indices[i + 1]});
  }
  return segments;
}

// Two triangles over four corners appended from `first`.
void PushCornerTriangles(std::vector<unsigned>& out, unsigned first) {
  for (unsigned corner : {0u, 1u, 2u, 0u, 2u, 3u}) out.push_back(first + corner);
}

// Appends one submesh's elements; line and point submeshes of an expanded buffer add their corners.
GlMeshCache::Range AppendSubmesh(const Mesh& mesh, int submesh, bool expand, std::vector<Vertex>& vertices,
                                 std::vector<unsigned>& elements) {
  const std::vector<int>& indices = mesh.IndexData(submesh);
  MeshTopology topology = mesh.GetTopology(submesh);
  GlMeshCache::Range range;
  range.offset = static_cast<std::int64_t>(elements.size() * sizeof(unsigned));
  range.mode = ModeOf(topology);
  bool isLine = topology == MeshTopology::Lines || topology == MeshTopology::LineStrip;
  if (expand && isLine) {
    range.mode = GL_TRIANGLES;
    range.billboard = 1;
    for (const auto& [a, b] : Segments(indices, topology)) {
      unsigned first = static_cast<unsigned>(vertices.size());
      // Corners (a, +1), (a, -1), (b, +1), (b, -1). A side seen from the other end is the opposite number, so on the
      // screen they go round the strip in this order.
      const std::array<std::array<int, 2>, 4> corners{{{a, b}, {a, b}, {b, a}, {b, a}}};
      const std::array<float, 4> sides{1, -1, 1, -1};
      for (int c = 0; c < 4; ++c) {
        Vertex v = vertices[static_cast<std::size_t>(corners[c][0])];
        const Vector3& other = mesh.VertexData()[static_cast<std::size_t>(corners[c][1])];
        v.Tangent({other.x, other.y, other.z, sides[c]});
        vertices.push_back(v);
      }
      PushCornerTriangles(elements, first);
    }
  } else if (expand && topology == MeshTopology::Points) {
    range.mode = GL_TRIANGLES;
    range.billboard = 2;
    for (int index : indices) {
      unsigned first = static_cast<unsigned>(vertices.size());
      for (const Vector2& corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
        Vertex v = vertices[static_cast<std::size_t>(index)];
        v.UV(0, {corner.x, corner.y, 0, 0});
        vertices.push_back(v);
      }
      PushCornerTriangles(elements, first);
    }
  } else if (topology == MeshTopology::Quads) {
    for (std::size_t i = 0; i + 3 < indices.size(); i += 4) {
      for (std::size_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
        elements.push_back(static_cast<unsigned>(indices[i + corner]));
      }
    }
  } else {
    for (int index : indices) elements.push_back(static_cast<unsigned>(index));
  }
  range.count = static_cast<int>(elements.size() - static_cast<std::size_t>(range.offset) / sizeof(unsigned));
  return range;
}

void Upload(GlMeshCache::Buffers& buffers, const std::vector<Vertex>& vertices, const std::vector<unsigned>& elements) {
  if (!buffers.vao) {
    glGenVertexArrays(1, &buffers.vao);
    glGenBuffers(1, &buffers.vertices);
    glGenBuffers(1, &buffers.indices);
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    std::size_t offset = 0;
    for (std::size_t slot = 0; slot < kSlotFloats.size(); ++slot) {
      glEnableVertexAttribArray(static_cast<GLuint>(slot));
      glVertexAttribPointer(static_cast<GLuint>(slot), kSlotFloats[slot], GL_FLOAT, GL_FALSE, kStride * sizeof(float),
                            reinterpret_cast<const void*>(offset * sizeof(float)));
      offset += static_cast<std::size_t>(kSlotFloats[slot]);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  } else {
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(elements.size() * sizeof(unsigned)), elements.data(),
               GL_DYNAMIC_DRAW);
  glBindVertexArray(0);
}

void Free(GlMeshCache::Buffers& buffers) {
  if (!buffers.vao) return;
  glDeleteVertexArrays(1, &buffers.vao);
  glDeleteBuffers(1, &buffers.vertices);
  glDeleteBuffers(1, &buffers.indices);
  buffers = {};
}

void Build(const Mesh& mesh, bool expand, GlMeshCache::Buffers& buffers) {
  std::vector<Vertex> vertices = StoredVertices(mesh);
  std::vector<unsigned> elements;
  buffers.submeshes.clear();
  for (int submesh = 0; submesh < mesh.SubMeshCount(); ++submesh) {
    buffers.submeshes.push_back(AppendSubmesh(mesh, submesh, expand, vertices, elements));
  }
  Upload(buffers, vertices, elements);
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [id, entry] : m_entries) {
    Free(entry.plain);
    Free(entry.expanded);
  }
  Free(m_quad);
}

const GlMeshCache::Buffers& GlMeshCache::Quad() {
  if (m_quad.vao) return m_quad;
  std::vector<Vertex> vertices;
  for (const Vector2& corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
    Vertex v;
    v.Position({corner.x, corner.y, 0});
    v.Normal({0, 0, -1});
    v.Colour(Color::white);
    v.UV(0, {(corner.x + 1) / 2, (corner.y + 1) / 2, 0, 0});
    vertices.push_back(v);
  }
  std::vector<unsigned> elements;
  PushCornerTriangles(elements, 0);
  Upload(m_quad, vertices, elements);
  m_quad.submeshes = {Range{GL_TRIANGLES, 0, 6, 0}};
  return m_quad;
}

// ---- Buffers ----

const GlMeshCache::Buffers* GlMeshCache::Get(const Mesh& mesh, bool billboard) {
  if (!mesh.CanDraw() || mesh.VertexCount() == 0) return nullptr;
  Entry& entry = m_entries[mesh.InstanceId()];
  entry.mesh = const_cast<Mesh*>(&mesh);
  if (billboard) {
    if (entry.expandedVersion != mesh.Version()) {
      Build(mesh, true, entry.expanded);
      entry.expandedVersion = mesh.Version();
    }
    return &entry.expanded;
  }
  if (entry.version != mesh.Version()) {
    Build(mesh, false, entry.plain);
    entry.version = mesh.Version();
  }
  return &entry.plain;
}

void GlMeshCache::Prune() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->second.mesh) {
      ++it;
      continue;
    }
    Free(it->second.plain);
    Free(it->second.expanded);
    it = m_entries.erase(it);
  }
}

}  // namespace VornEngine
