/*
 * Builds shadow copies of a mesh inside the same vertex helper, placing their indices before the
 * original's, and redraws when a setting really changes.
 */
#include "platform/ui/Shadow.h"

#include "platform/ui/VertexHelper.h"

namespace VornEngine::UI {

void Shadow::SetEffectColor(const VornEngine::Color& color) {
  if (m_effectColor == color) return;
  m_effectColor = color;
  Redraw();
}

void Shadow::SetEffectDistance(const Vector2& distance) {
  if (m_effectDistance == distance) return;
  m_effectDistance = distance;
  Redraw();
}

void Shadow::SetUseGraphicAlpha(bool value) {
  if (m_useGraphicAlpha == value) return;
  m_useGraphicAlpha = value;
  Redraw();
}

void Shadow::ModifyMesh(VertexHelper& helper) {
  const int count = helper.CurrentVertCount();
  if (count == 0) return;
  // Taken by value, because clearing the helper's list would empty a reference to it as well.
  const std::vector<int> original = helper.Indices();
  std::vector<int>& indices = helper.Indices();
  indices.clear();
  for (const Vector2& offset : Offsets()) {
    const int start = helper.DuplicateVertices(count);
    for (int i = 0; i < count; ++i) {
      UIVertex& v = helper.Vertices()[start + i];
      v.position.x += offset.x;
      v.position.y += offset.y;
      VornEngine::Color color = m_effectColor;
      // Reads the alpha copied from the original, so it must come before the colour is
      // overwritten: 128 with an effect alpha of 0.5 gives about 0.25.
      if (m_useGraphicAlpha) color.a *= static_cast<float>(v.color.a) / 255.0f;
      v.color = color;
    }
    for (int index : original) indices.push_back(index + start);
  }
  // The original goes last so that it draws over its copies.
  indices.insert(indices.end(), original.begin(), original.end());
}

}  // namespace VornEngine::UI
