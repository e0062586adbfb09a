/*
 * Draws one quad with the texture part chosen by the UV rectangle, and marks vertices or material
 * dirty when a setter changes something.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace VornEngine::UI {

void RawImage::SetTexture(VornEngine::Texture* texture) {
  if (m_texture.Get() == texture) return;
  m_texture = texture;
  SetVerticesDirty();
  SetMaterialDirty();
}

void RawImage::SetUvRect(const VornEngine::Rect& rect) {
  if (m_uvRect == rect) return;
  m_uvRect = rect;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  const VornEngine::Texture* texture = m_texture.Get();
  UI::RectTransform* rect = RectTransform();
  if (!texture || !rect) return;
  // Equal anchors make the size delta the whole size: a 256 by 128 texture with UV width 0.5 and
  // height 1 gives 128 by 128.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({texture->Width() * m_uvRect.width, texture->Height() * m_uvRect.height});
}

void RawImage::OnPopulateMesh(VertexHelper& helper) {
  if (Color() == VornEngine::Color(0, 0, 0, 0)) return;
  helper.AddRectQuad(GetPixelAdjustedRect(), m_uvRect, Color());
}

}  // namespace VornEngine::UI
