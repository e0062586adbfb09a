/*
 * Collects a graphic's vertices, triangle indices and texture ranges. Indices and ranges both name
 * vertices by their position in the vertex list, so filling only ever appends, and a quad or a
 * copy takes its start from the count before it adds. BeginTexture therefore comes before the
 * vertices that sample the texture.
 */
#include "platform/ui/VertexHelper.h"

#include "platform/engine/Exceptions.h"
#include "platform/graphics/Texture.h"

namespace VornEngine::UI {

void VertexHelper::Clear() {
  m_vertices.clear();
  m_indices.clear();
  m_textureRanges.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
  m_vertices.push_back(UIVertex{position, color, uv0});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  const int count = CurrentVertCount();
  // All three are checked before any is stored, so a throw leaves the index list whole. With 4
  // vertices, 0 to 3 pass and 4 throws.
  for (int index : {a, b, c}) {
    if (index < 0 || index >= count) throw ArgumentOutOfRangeException("A triangle names a vertex that is not there.", "index");
  }
  m_indices.insert(m_indices.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  const int start = CurrentVertCount();
  m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
  // The triangles share the diagonal from corner 0 to corner 2: with start 4 they are 4, 5, 6 and
  // 6, 7, 4.
  m_indices.insert(m_indices.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
}

void VertexHelper::AddRectQuad(const VornEngine::Rect& p, const VornEngine::Rect& u, const Color32& color) {
  AddUIVertexQuad({UIVertex{{p.XMin(), p.YMin(), 0}, color, {u.XMin(), u.YMin()}},
                   UIVertex{{p.XMin(), p.YMax(), 0}, color, {u.XMin(), u.YMax()}},
                   UIVertex{{p.XMax(), p.YMax(), 0}, color, {u.XMax(), u.YMax()}},
                   UIVertex{{p.XMax(), p.YMin(), 0}, color, {u.XMax(), u.YMin()}}});
}

void VertexHelper::BeginTexture(Texture* texture) {
  const int first = CurrentVertCount();
  // No vertex has used the last range yet, so it is retargeted instead of leaving an empty one
  // behind.
  if (!m_textureRanges.empty() && m_textureRanges.back().firstVertex == first) {
    m_textureRanges.back().texture = texture;
    return;
  }
  m_textureRanges.push_back(TextureRange{first, Ref<Texture>(texture)});
}

int VertexHelper::DuplicateVertices(int count) {
  const int start = CurrentVertCount();
  // The copies must not inherit the last range: make the main texture's leading stretch explicit.
  if (!m_textureRanges.empty() && m_textureRanges.front().firstVertex != 0) {
    m_textureRanges.insert(m_textureRanges.begin(), TextureRange{0, {}});
  }
  m_vertices.reserve(m_vertices.size() + count);
  for (int i = 0; i < count; ++i) m_vertices.push_back(m_vertices[i]);
  // The size is read first because the loop appends to the list it walks. Ranges at 0 and 4, with
  // all 8 vertices copied, gain ranges at 8 and 12.
  const std::size_t ranges = m_textureRanges.size();
  for (std::size_t i = 0; i < ranges && m_textureRanges[i].firstVertex < count; ++i) {
    TextureRange copy = m_textureRanges[i];
    copy.firstVertex += start;
    m_textureRanges.push_back(copy);
  }
  return start;
}

}  // namespace VornEngine::UI
