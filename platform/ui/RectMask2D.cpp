/*
 * Converts its own rectangle into another's space, or returns a default one without a
 * RectTransform, and marks the graphic order changed when switched on or off.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/ui/Clipping.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

VornEngine::Rect RectMask2D::ClippingRectIn(const RectTransform& space) const {
  const auto* rect = dynamic_cast<const RectTransform*>(Transform());
  return rect ? Clipping::RectIn(*rect, space) : VornEngine::Rect{};
}

void RectMask2D::OnEnable() { GraphicRegistry::MarkOrderChanged(); }
void RectMask2D::OnDisable() { GraphicRegistry::MarkOrderChanged(); }

}  // namespace VornEngine::UI
