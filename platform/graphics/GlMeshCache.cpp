#include "platform/graphics/GlMeshCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace VornEngine {

namespace {

// Slot 0 of common.glsl (the position) has a buffer of its own, uploaded straight from the mesh, so moving the
// vertices uploads only that. Slot 3 (the colour) has one too: the colour-id renders read only positions and colours,
// and a software rasteriser fetches colours packed together several times faster than from a whole record per
// vertex. Slots 1, 2, 4 and 5 (normal, tangent, uv0, uv1) are interleaved in a third buffer.
constexpr GLuint kPositionSlot = 0;
constexpr GLuint kColourSlot = 3;
struct AttributeSlot {
  GLuint slot;
  int floats;
};
constexpr std::array<AttributeSlot, 4> kAttributeSlots{{{1, 3}, {2, 4}, {4, 4}, {5, 4}}};
constexpr int kStride = 15;  // floats per vertex of the attribute buffer

struct Vertex {
  std::array<float, kStride> f{};

  void Normal(const Vector3& v) { Put(0, {v.x, v.y, v.z}); }
  void Tangent(const Vector4& v) { Put(3, {v.x, v.y, v.z, v.w}); }
  void UV(int channel, const Vector4& v) { Put(7 + 4 * channel, {v.x, v.y, v.z, v.w}); }

 private:
  void Put(int at, std::initializer_list<float> values) {
    for (float value : values) f[static_cast<std::size_t>(at++)] = value;
  }
};

// Vertices of an expanded buffer: copies of the mesh's, then the corners that billboard passes add.
struct VertexArrays {
  std::vector<Vector3> positions;
  std::vector<Color> colours;
  std::vector<Vertex> attributes;
};

// The attribute records of vertices [first, end), every vertex by default.
std::vector<Vertex> StoredAttributes(const Mesh& mesh, std::size_t first = 0, std::size_t end = SIZE_MAX) {
  end = std::min(end, mesh.VertexData().size());
  std::vector<Vertex> vertices(end - first);
  const auto& normals = mesh.NormalData();
  const auto& tangents = mesh.TangentData();
  const auto& uv0 = mesh.UVData(0);
  const auto& uv1 = mesh.UVData(1);
  for (std::size_t i = first; i < end; ++i) {
    Vertex& v = vertices[i - first];
    if (i < normals.size()) v.Normal(normals[i]);
    if (i < tangents.size()) v.Tangent(tangents[i]);
    if (i < uv0.size()) v.UV(0, uv0[i]);
    if (i < uv1.size()) v.UV(1, uv1[i]);
  }
  return vertices;
}

// The colours of vertices [first, end), white where the mesh has none.
std::vector<Color> StoredColours(const Mesh& mesh, std::size_t first = 0, std::size_t end = SIZE_MAX) {
  end = std::min(end, mesh.VertexData().size());
  const auto& colours = mesh.ColorData();
  std::vector<Color> stored(end - first, Color::white);
  const std::size_t given = std::clamp(colours.size(), first, end);
  std::copy(colours.begin() + static_cast<std::ptrdiff_t>(first),
            colours.begin() + static_cast<std::ptrdiff_t>(given), stored.begin());
  return stored;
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

// Appends one submesh's elements; given arrays to expand, line and point submeshes add their corners to them.
GlMeshCache::Range AppendSubmesh(const Mesh& mesh, int submesh, VertexArrays* expanded,
                                 std::vector<unsigned>& elements) {
  const std::vector<int>& indices = mesh.IndexData(submesh);
  MeshTopology topology = mesh.GetTopology(submesh);
  GlMeshCache::Range range;
  range.offset = static_cast<std::int64_t>(elements.size() * sizeof(unsigned));
  range.mode = ModeOf(topology);
  bool isLine = topology == MeshTopology::Lines || topology == MeshTopology::LineStrip;
  auto addCorner = [&](int of, const Vertex& v) {
    expanded->positions.push_back(expanded->positions[static_cast<std::size_t>(of)]);
    expanded->colours.push_back(expanded->colours[static_cast<std::size_t>(of)]);
    expanded->attributes.push_back(v);
  };
  if (expanded && isLine) {
    range.mode = GL_TRIANGLES;
    range.billboard = 1;
    for (const auto& [a, b] : Segments(indices, topology)) {
      unsigned first = static_cast<unsigned>(expanded->positions.size());
      // Corners (a, +1), (a, -1), (b, +1), (b, -1). A side seen from the other end is the opposite number, so on the
      // screen they go round the strip in this order.
      const std::array<std::array<int, 2>, 4> corners{{{a, b}, {a, b}, {b, a}, {b, a}}};
      const std::array<float, 4> sides{1, -1, 1, -1};
      for (int c = 0; c < 4; ++c) {
        Vertex v = expanded->attributes[static_cast<std::size_t>(corners[c][0])];
        const Vector3& other = mesh.VertexData()[static_cast<std::size_t>(corners[c][1])];
        v.Tangent({other.x, other.y, other.z, sides[c]});
        addCorner(corners[c][0], v);
      }
      PushCornerTriangles(elements, first);
    }
  } else if (expanded && topology == MeshTopology::Points) {
    range.mode = GL_TRIANGLES;
    range.billboard = 2;
    for (int index : indices) {
      unsigned first = static_cast<unsigned>(expanded->positions.size());
      for (const Vector2& corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
        Vertex v = expanded->attributes[static_cast<std::size_t>(index)];
        v.UV(0, {corner.x, corner.y, 0, 0});
        addCorner(index, v);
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

// The vertex array and its four buffers, made once with the attribute layout.
void Prepare(GlMeshCache::Buffers& buffers) {
  if (buffers.vao) return;
  glGenVertexArrays(1, &buffers.vao);
  glGenBuffers(1, &buffers.positions);
  glGenBuffers(1, &buffers.colours);
  glGenBuffers(1, &buffers.attributes);
  glGenBuffers(1, &buffers.indices);
  glBindVertexArray(buffers.vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.positions);
  glEnableVertexAttribArray(kPositionSlot);
  glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.colours);
  glEnableVertexAttribArray(kColourSlot);
  glVertexAttribPointer(kColourSlot, 4, GL_FLOAT, GL_FALSE, sizeof(Color), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.attributes);
  std::size_t offset = 0;
  for (const AttributeSlot& attribute : kAttributeSlots) {
    glEnableVertexAttribArray(attribute.slot);
    glVertexAttribPointer(attribute.slot, attribute.floats, GL_FLOAT, GL_FALSE, kStride * sizeof(float),
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(attribute.floats);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  glBindVertexArray(0);
}

// Replaces a buffer's contents: in place while the size holds, so the driver keeps its storage.
void Store(GLenum target, unsigned buffer, const void* data, std::size_t bytes, std::size_t& storedBytes) {
  glBindBuffer(target, buffer);
  if (bytes == storedBytes) {
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  } else {
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
    storedBytes = bytes;
  }
}

template <class T>
void StoreArray(GLenum target, unsigned buffer, const std::vector<T>& values, std::size_t& storedBytes) {
  Store(target, buffer, values.data(), values.size() * sizeof(T), storedBytes);
}

// Rewrites the records of vertices from `first` on in a vertex buffer of one record per vertex.
template <class T>
void StoreRange(unsigned buffer, std::size_t first, const std::vector<T>& records) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(T)),
                  static_cast<GLsizeiptr>(records.size() * sizeof(T)), records.data());
}

// Element-array bindings belong to the vertex array, so it is bound around every store.
void StoreAll(GlMeshCache::Buffers& buffers, const VertexArrays& vertices, const std::vector<unsigned>& elements) {
  Prepare(buffers);
  glBindVertexArray(buffers.vao);
  StoreArray(GL_ARRAY_BUFFER, buffers.positions, vertices.positions, buffers.positionBytes);
  StoreArray(GL_ARRAY_BUFFER, buffers.colours, vertices.colours, buffers.colourBytes);
  StoreArray(GL_ARRAY_BUFFER, buffers.attributes, vertices.attributes, buffers.attributeBytes);
  StoreArray(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, elements, buffers.indexBytes);
  glBindVertexArray(0);
}

void Free(GlMeshCache::Buffers& buffers) {
  if (!buffers.vao) return;
  glDeleteVertexArrays(1, &buffers.vao);
  glDeleteBuffers(1, &buffers.positions);
  glDeleteBuffers(1, &buffers.colours);
  glDeleteBuffers(1, &buffers.attributes);
  glDeleteBuffers(1, &buffers.indices);
  buffers = {};
}

// Billboard passes draw from copies of every vertex plus the corners they add, rebuilt whole on any change.
void BuildExpanded(const Mesh& mesh, GlMeshCache::Buffers& buffers) {
  VertexArrays arrays{mesh.VertexData(), StoredColours(mesh), StoredAttributes(mesh)};
  std::vector<unsigned> elements;
  buffers.submeshes.clear();
  for (int submesh = 0; submesh < mesh.SubMeshCount(); ++submesh) {
    buffers.submeshes.push_back(AppendSubmesh(mesh, submesh, &arrays, elements));
  }
  StoreAll(buffers, arrays, elements);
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
  VertexArrays quad;
  for (const Vector2& corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
    quad.positions.push_back({corner.x, corner.y, 0});
    quad.colours.push_back(Color::white);
    Vertex v;
    v.Normal({0, 0, -1});
    v.UV(0, {(corner.x + 1) / 2, (corner.y + 1) / 2, 0, 0});
    quad.attributes.push_back(v);
  }
  std::vector<unsigned> elements;
  PushCornerTriangles(elements, 0);
  StoreAll(m_quad, quad, elements);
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
      BuildExpanded(mesh, entry.expanded);
      entry.expandedVersion = mesh.Version();
    }
    return &entry.expanded;
  }
  if (entry.version != mesh.Version()) {
    Update(mesh, entry);
    entry.version = mesh.Version();
  }
  return &entry.plain;
}

// The ranges of a part rewritten since the buffer took it, when the buffer still has the mesh's size; false when
// the part is to be stored whole.
bool RewrittenRanges(const Mesh& mesh, Mesh::Part part, std::uint64_t since, std::size_t storedBytes,
                     std::size_t bytesPerVertex, std::vector<std::pair<int, int>>& ranges) {
  if (storedBytes != mesh.VertexData().size() * bytesPerVertex) return false;
  return mesh.RewrittenSince(part, since, ranges);
}

void GlMeshCache::Update(const Mesh& mesh, Entry& entry) {
  Buffers& buffers = entry.plain;
  Prepare(buffers);
  glBindVertexArray(buffers.vao);
  // A drag rewrites a few vertices: only their ranges go to the buffers, the rest of the storage stays.
  std::vector<std::pair<int, int>> ranges;
  if (entry.positionsVersion != mesh.PositionsVersion()) {
    if (RewrittenRanges(mesh, Mesh::Part::Positions, entry.positionsVersion, buffers.positionBytes, sizeof(Vector3),
                        ranges)) {
      glBindBuffer(GL_ARRAY_BUFFER, buffers.positions);
      for (const auto& [first, end] : ranges)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vector3)),
                        static_cast<GLsizeiptr>((end - first) * sizeof(Vector3)), mesh.VertexData().data() + first);
    } else {
      StoreArray(GL_ARRAY_BUFFER, buffers.positions, mesh.VertexData(), buffers.positionBytes);
    }
    entry.positionsVersion = mesh.PositionsVersion();
  }
  if (entry.attributesVersion != mesh.AttributesVersion()) {
    if (RewrittenRanges(mesh, Mesh::Part::Attributes, entry.attributesVersion, buffers.attributeBytes,
                        sizeof(Vertex), ranges)) {
      for (const auto& [first, end] : ranges) {
        const auto from = static_cast<std::size_t>(first), to = static_cast<std::size_t>(end);
        StoreRange(buffers.attributes, from, StoredAttributes(mesh, from, to));
        StoreRange(buffers.colours, from, StoredColours(mesh, from, to));
      }
    } else {
      StoreArray(GL_ARRAY_BUFFER, buffers.attributes, StoredAttributes(mesh), buffers.attributeBytes);
      StoreArray(GL_ARRAY_BUFFER, buffers.colours, StoredColours(mesh), buffers.colourBytes);
    }
    entry.attributesVersion = mesh.AttributesVersion();
  }
  if (entry.indicesVersion != mesh.IndicesVersion()) {
    std::vector<unsigned> elements;
    buffers.submeshes.clear();
    for (int submesh = 0; submesh < mesh.SubMeshCount(); ++submesh) {
      buffers.submeshes.push_back(AppendSubmesh(mesh, submesh, nullptr, elements));
    }
    StoreArray(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, elements, buffers.indexBytes);
    entry.indicesVersion = mesh.IndicesVersion();
  }
  glBindVertexArray(0);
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
