/*
 * Lets a handle at either end of a scrollbar be dragged to zoom the scrolled content. The drag
 * start records the pointer and handle positions in the scrollbar's local space; each drag step
 * works from that start, not from the previous step, and derives a handle length and scroll value
 * from it. The content is then resized to match, while the opposite handle serves as the fixed
 * end. Dropping or ending the drag clamps the scrollbar's value.
 */
#include "animation/ScrollbarResizer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Arbelt::DaRevadi {

using VornEngine::Vector2;
using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;
using VornEngine::UI::Scrollbar;

void ScrollbarResizer::OnCreate() {
  m_scrollbar = SceneObject()->GetComponentInParent<Scrollbar>(true);
  if (m_scrollbar) {
    m_scrollbarRect = m_scrollbar->SceneObject()->GetComponent<RectTransform>();
    // The first other resizer under the same scrollbar becomes the opposite handle; OnDrag does
    // nothing without one.
    for (ScrollbarResizer* resizer : m_scrollbar->SceneObject()->GetComponentsInChildren<ScrollbarResizer>(true)) {
      if (resizer != this) {
        m_other = resizer;
        break;
      }
    }
  }
  m_scrollView = SceneObject()->GetComponentInParent<VornEngine::UI::ScrollRect>(true);
}

Vector2 ScrollbarResizer::Position() const {
  if (!m_scrollbarRect) return {};
  const VornEngine::Vector3 local = m_scrollbarRect->InverseTransformPoint(Transform()->Position());
  return {local.x, local.y};
}

bool ScrollbarResizer::IsVertical() const {
  const Scrollbar::Direction direction = m_scrollbar ? m_scrollbar->GetDirection() : Scrollbar::Direction::LeftToRight;
  if (direction == Scrollbar::Direction::LeftToRight) return false;
  if (direction == Scrollbar::Direction::BottomToTop) return true;
  throw VornEngine::NotSupportedException("Only left-to-right and bottom-to-top scrollbars can be resized");
}

bool ScrollbarResizer::IsEnd() const {
  const Vector2 other = m_other ? m_other->Position() : Vector2{};
  // Decided by where the two handles stand, not by a setting: the end is the lower one on a
  // vertical bar and the right one on a horizontal bar. Equal positions count as the beginning.
  return IsVertical() ? Position().y < other.y : Position().x > other.x;
}

bool ScrollbarResizer::LocalPoint(const PointerEventData& eventData, Vector2& point) const {
  return m_scrollbarRect && VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                *m_scrollbarRect, eventData.Position(), eventData.PressEventCamera(), point);
}

void ScrollbarResizer::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.SetUseDragThreshold(false); }

void ScrollbarResizer::OnBeginDrag(PointerEventData& eventData) {
  eventData.SetUseDragThreshold(false);
  // If the pointer cannot be mapped into the scrollbar, the drag never starts and OnDrag ignores
  // its events.
  m_isDragging = LocalPoint(eventData, m_beginDragPoint);
  m_beginDragPosition = Position();
}

Vector2 ScrollbarResizer::ClampPoint(Vector2 point, float size, float delta) const {
  const bool vertical = IsVertical();
  const bool end = IsEnd();
  // The pointer rarely presses the handle's exact position, so the limits apply to where the
  // handle would land, not to the pointer.
  const Vector2 place = m_beginDragPosition + (point - m_beginDragPoint);
  float& along = vertical ? point.y : point.x;
  const float at = vertical ? place.y : place.x;
  const float begin = vertical ? m_beginDragPosition.y : m_beginDragPosition.x;
  const float pressed = vertical ? m_beginDragPoint.y : m_beginDragPoint.x;
  // The far end of a vertical bar runs down from 0 to delta - size, of a horizontal one up from 0 to size - delta.
  const float bound = vertical ? (end ? std::max(at, delta - size) : std::min(at, 0.0f))
                               : (end ? std::min(at, size - delta) : std::max(at, 0.0f));
  // Turns the limited handle position back into a pointer position. A left handle at 10, pressed
  // at 12 and dragged to 0, would land at -2; the bound is 0, so the point becomes 0 - 10 + 12 =
  // 2.
  if (bound != at) along = bound - begin + pressed;
  return point;
}

void ScrollbarResizer::OnDrag(PointerEventData& eventData) {
  Vector2 p;
  if (!m_isDragging || !m_scrollbar || !m_scrollView || !LocalPoint(eventData, p)) return;
  auto* area = dynamic_cast<RectTransform*>(m_scrollbar->HandleRect() ? m_scrollbar->HandleRect()->Parent() : nullptr);
  RectTransform* viewport = m_scrollView->Viewport() ? m_scrollView->Viewport()
                                                     : m_scrollView->SceneObject()->GetComponent<RectTransform>();
  RectTransform* content = m_scrollView->Content();
  if (!area || !viewport || !content || !m_other) return;

  const bool vertical = IsVertical();
  const bool end = IsEnd();
  const float viewportLength = vertical ? viewport->Rect().height : viewport->Rect().width;
  const float size = vertical ? area->Rect().height : area->Rect().width;
  const float delta = vertical ? area->SizeDelta().y : area->SizeDelta().x;
  // Movement across the bar is dropped by keeping the pressed coordinate on that axis.
  Vector2 point = vertical ? Vector2{m_beginDragPoint.x, p.y} : Vector2{p.x, m_beginDragPoint.y};
  point = ClampPoint(point, size, delta);

  // Positive when the pointer moves up or left, which lengthens the bar for the beginning handle
  // and shortens it for the end handle; hence the sign change in the next step.
  const float c = vertical ? point.y - m_beginDragPoint.y : m_beginDragPoint.x - point.x;
  const float offset = (end ? -c : c) + delta;
  const Vector2 other = m_other->Position();
  // With size 200, delta 0, the left handle starting at 50 and the other at 150, a drag of 20 to
  // the left gives (100 + 20) / 200 = 0.6, if within the limits. A viewport of 300 then needs
  // content of 300 / 0.6 = 500.
  float ratio = std::clamp((Vector2::Distance(m_beginDragPosition, other) + offset) / size, k_minSize, k_maxValue);
  const float handleLength = ratio * size;

  float value = 0;
  // Equal lengths leave no free travel to divide by, so the value stays 0.
  if (VornEngine::Mathf::Approximately(size, handleLength)) {
    ratio = k_maxValue;
  } else {
    const float free = size - handleLength;
    if (vertical) {
      // Vertical positions run down from 0, so adding 1 puts the top at value 1. With 80 free and
      // the upper handle at -20, the value is -20 / 80 + 1 = 0.75.
      value = (end ? other.y : m_beginDragPosition.y - (m_beginDragPoint.y - point.y)) / free + 1;
    } else {
      // The value comes from the left edge, which is the other handle when the right one is
      // dragged. In the example above the edge is at 30 and 200 - 120 = 80 is free, giving 0.375.
      value = (end ? other.x : m_beginDragPosition.x - (m_beginDragPoint.x - point.x)) / free;
    }
  }
  content->SetSizeWithCurrentAnchors(vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
                                     viewportLength / ratio);
  // Set after the resize because the value was worked out for the new handle length.
  m_scrollbar->SetValue(value);
}

void ScrollbarResizer::ClampValue(Scrollbar& scrollbar) {
  scrollbar.SetValue(std::clamp(scrollbar.Value(), k_minValue, k_maxValue));
}

void ScrollbarResizer::OnDrop(PointerEventData& /*eventData*/) {
  m_isDragging = false;
  if (m_scrollbar) ClampValue(*m_scrollbar);
}

// Repeating the drop's work is harmless: clamping an already clamped value leaves it unchanged.
void ScrollbarResizer::OnEndDrag(PointerEventData& eventData) { OnDrop(eventData); }

}  // namespace Arbelt::DaRevadi
