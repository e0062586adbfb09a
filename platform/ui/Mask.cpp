/*
 * Supplies the clip rectangle of a masking object and reports changes that affect drawing.
 * Enabling or disabling marks the graphic order changed and the graphic's material dirty, while
 * toggling the graphic's visibility dirties just the material.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Clipping.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

void Mask::SetShowMaskGraphic(bool value) {
  if (m_showMaskGraphic == value) return;
  m_showMaskGraphic = value;
  if (Graphic* graphic = GetGraphic()) graphic->SetMaterialDirty();
}

Graphic* Mask::GetGraphic() const { return SceneObject() ? SceneObject()->GetComponent<Graphic>() : nullptr; }

// The graphic is looked up on each call, so adding or removing one takes effect without
// re-enabling the mask.
bool Mask::MaskEnabled() const { return IsActive() && GetGraphic(); }

VornEngine::Rect Mask::ClippingRectIn(const RectTransform& space) const {
  const auto* rect = dynamic_cast<const RectTransform*>(Transform());
  // An object without a RectTransform yields a default rectangle.
  return rect ? Clipping::RectIn(*rect, space) : VornEngine::Rect{};
}

void Mask::OnEnable() {
  GraphicRegistry::MarkOrderChanged();
  if (Graphic* graphic = GetGraphic()) graphic->SetMaterialDirty();
}

void Mask::OnDisable() {
  GraphicRegistry::MarkOrderChanged();
  if (Graphic* graphic = GetGraphic()) graphic->SetMaterialDirty();
}

}  // namespace VornEngine::UI
