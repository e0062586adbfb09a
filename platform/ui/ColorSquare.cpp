/*
 * Turns presses and drags into a clamped point. Both handlers go through FollowPointer, which
 * converts the screen position to a fraction of the rectangle and passes it to Set. Set stores the
 * point, moves the handle and reports whether anything changed, which decides whether the event is
 * raised.
 */
#include "platform/ui/ColorSquare.h"

#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace VornEngine::UI {

void ColorSquare::SetHandleRect(RectTransform* rect) {
  m_handleRect = rect;
  UpdateHandle();
}

void ColorSquare::SetValueWithoutNotify(Vector2 value) { Set(value); }

bool ColorSquare::Set(Vector2 value) {
  // Tested before clamping, so infinity is refused rather than turned into an edge.
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) return false;
  const Vector2 clamped{Mathf::Clamp01(value.x), Mathf::Clamp01(value.y)};
  if (clamped == m_value) return false;
  m_value = clamped;
  UpdateHandle();
  return true;
}

void ColorSquare::UpdateHandle() {
  if (RectTransform* handle = m_handleRect.Get()) {
    // Equal anchors pin the handle to one point.
    handle->SetAnchorMin(m_value);
    handle->SetAnchorMax(m_value);
  }
}

void ColorSquare::FollowPointer(const PointerEventData& eventData) {
  if (!IsActive() || eventData.Button() != PointerEventData::InputButton::Left) return;
  auto* area = dynamic_cast<RectTransform*>(Transform());
  if (!area) return;
  const VornEngine::Rect rect = area->Rect();
  // A collapsed square has no position in it: keep the point rather than divide by zero.
  if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.Position(),
                                                                 eventData.PressEventCamera(), local)) {
    return;
  }
  // Measures from the rectangle's corner instead: with x starting at -100 and a width of 200, a
  // local x of 50 gives 150 / 200 = 0.75.
  local = local - rect.Position();
  if (Set({local.x / rect.width, local.y / rect.height})) m_onValueChanged.Invoke(m_value);
}

void ColorSquare::OnPointerDown(PointerEventData& eventData) { FollowPointer(eventData); }

void ColorSquare::OnDrag(PointerEventData& eventData) { FollowPointer(eventData); }

void ColorSquare::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.SetUseDragThreshold(false); }

}  // namespace VornEngine::UI
