#pragma once
// The vertices and triangles a graphic fills when its mesh is rebuilt, and that mesh effects then change. Buffers
// are kept between fills, so rebuilding a graphic of the same shape allocates nothing.

#include <array>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/UIVertex.h"

namespace VornEngine::UI {

// Vertices from firstVertex on sample the texture, up to the next range. Without ranges a graphic draws all its
// vertices from its main texture; texts that use several glyph atlases mark where each begins.
struct TextureRange {
  int firstVertex = 0;
  Ref<Texture> texture;
};

class VertexHelper {
 public:
  // ---- Filling ----
  void Clear();
  int CurrentVertCount() const { return static_cast<int>(m_vertices.size()); }
  int CurrentIndexCount() const { return static_cast<int>(m_indices.size()); }
  void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0);
  void AddVert(const UIVertex& vertex) { m_vertices.push_back(vertex); }
  // Indices into the vertices added so far; ArgumentOutOfRangeException for one that is not there.
  void AddTriangle(int a, int b, int c);
  // Four corners in order around the quad, as two triangles.
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
  // An axis-aligned quad in one colour, uv stretched over it.
  void AddRectQuad(const VornEngine::Rect& position, const VornEngine::Rect& uv, const Color32& color);

  // ---- Editing ----
  void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = m_vertices.at(index); }
  void SetUIVertex(const UIVertex& vertex, int index) { m_vertices.at(index) = vertex; }
  std::vector<UIVertex>& Vertices() { return m_vertices; }
  const std::vector<UIVertex>& Vertices() const { return m_vertices; }
  std::vector<int>& Indices() { return m_indices; }
  const std::vector<int>& Indices() const { return m_indices; }

  // ---- Textures ----
  // The vertices added from now on sample the texture.
  void BeginTexture(Texture* texture);
  const std::vector<TextureRange>& TextureRanges() const { return m_textureRanges; }
  // Appends a copy of the first count vertices, their texture ranges included, and returns where the copies
  // start; effects then move or recolour the copies and index them.
  int DuplicateVertices(int count);

 private:
  std::vector<UIVertex> m_vertices;
  std::vector<int> m_indices;
  std::vector<TextureRange> m_textureRanges;
};

}  // namespace VornEngine::UI
