#include "platform/ui/MaskableGraphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Clipping.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VornEngine::UI {

void MaskableGraphic::SetMaskable(bool value) {
  if (m_maskable == value) return;
  m_maskable = value;
  GraphicRegistry::MarkOrderChanged();
  SetMaterialDirty();
}

std::optional<VornEngine::Rect> MaskableGraphic::ClipRect() const {
  UI::Canvas* canvas = Canvas();
  if (!m_maskable || !canvas || !SceneObject()) return std::nullopt;
  const auto* space = dynamic_cast<const UI::RectTransform*>(GraphicRegistry::DrawRootOf(*canvas).Transform());
  if (!space) return std::nullopt;
  return Clipping::ClipRectFor(*SceneObject(), *space);
}

bool MaskableGraphic::IsClippedAt(Vector2 screenPoint, const Camera* eventCamera) const {
  const std::optional<VornEngine::Rect> clip = ClipRect();
  if (!clip) return false;
  const auto* space = dynamic_cast<const UI::RectTransform*>(GraphicRegistry::DrawRootOf(*Canvas()).Transform());
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*space, screenPoint, eventCamera, local)) return true;
  // Edges belong to the clip, as they do to a rectangle hit.
  return !(local.x >= clip->XMin() && local.x <= clip->XMax() && local.y >= clip->YMin() && local.y <= clip->YMax());
}

void MaskableGraphic::SetCulled(bool culled) {
  if (m_culled == culled) return;
  m_culled = culled;
  m_onCullStateChanged.Invoke(culled);
}

}  // namespace VornEngine::UI
