/*
 * Shrinks a floating region to its layer one axis at a time, then has the region fit itself. It
 * does nothing when a link in the chain from content to layer is missing.
 */
#include "phone_layout/PhoneWindowFit.h"

#include "platform/ui/RectTransform.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi {

using VornEngine::UI::RectTransform;

void FitFloatingWindowToLayer(VornEngine::Transform* content) {
  UIControls::Region* region = content ? UIControls::Region::FindRegion(content) : nullptr;
  VornEngine::Transform* floating = region ? region->FloatingObject() : nullptr;
  auto* layer = floating ? dynamic_cast<RectTransform*>(floating->Parent()) : nullptr;
  RectTransform* rect = region ? region->GetDragRegion() : nullptr;
  if (!layer || !rect) return;
  const VornEngine::Rect room = layer->Rect();
  const VornEngine::Rect own = rect->Rect();
  if (own.width <= room.width && own.height <= room.height) return;
  // A 360 by 300 region in a 240 by 400 layer becomes 240 by 300.
  if (own.width > room.width) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, room.width);
  if (own.height > room.height) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, room.height);
  region->Fit(false);
}

}  // namespace Arbelt::DaRevadi
