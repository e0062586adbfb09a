/*
 * Moves a content rectangle behind a view in response to dragging, the wheel and scrollbars.
 * Handlers change the content's anchored position through SetContentAnchoredPosition. OnLateUpdate
 * then adds glide and spring-back, compares the result with the last frame's snapshot, and
 * refreshes the bars and raises the change event. Both bounds are kept in the view's local space
 * and are only as fresh as the last UpdateBounds, so code that calls CalculateOffset refreshes
 * them first.
 */
#include "platform/ui/ScrollRect.h"

#include <array>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransformUtility.h"

namespace VornEngine::UI {
namespace {

// How far an over-drag shows: it grows ever slower the further the content is pulled past the edge.
float RubberDelta(float overStretching, float viewSize) {
  // Written as a negated comparison so that NaN is caught along with zero and negative sizes. With
  // a view of 100, a pull of 100 shows as about 35.5 and a pull of 200 as about 52.4; the result
  // approaches the view size but does not reach it.
  if (!(viewSize > 0.0f)) return 0.0f;
  return (1.0f - 1.0f / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
         Mathf::Sign(overStretching);
}

// A critically damped spring from current to target taking about smoothTime seconds; velocity carries over.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
  }
  return result;
}

}  // namespace

// ---- Parts ----

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
  // The old bar is released before the reference is replaced, otherwise it would go on moving this
  // content. The new bar is connected only while active; for an inactive view OnEnable does it
  // later, so the listener is not added twice.
  ListenTo(m_horizontalScrollbar.Get(), 0, false);
  m_horizontalScrollbar = scrollbar;
  if (IsActive()) ListenTo(scrollbar, 0, true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
  ListenTo(m_verticalScrollbar.Get(), 1, false);
  m_verticalScrollbar = scrollbar;
  if (IsActive()) ListenTo(scrollbar, 1, true);
}

void ScrollRect::ListenTo(Scrollbar* scrollbar, int axis, bool listen) {
  if (!scrollbar) return;
  // The delegate is built afresh on each call, so removal depends on it comparing equal to the one
  // that was added: same object, same method.
  const auto listener = axis == 0 ? Delegate<void(float)>::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition)
                                  : Delegate<void(float)>::Bind(this, &ScrollRect::SetVerticalNormalizedPosition);
  if (listen) {
    scrollbar->OnValueChanged().AddListener(listener);
  } else {
    scrollbar->OnValueChanged().RemoveListener(listener);
  }
}

// Without a separate viewport the scroll view's own rectangle serves as the view. The result can
// be null, which callers check.
RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* viewport = m_viewport.Get()) return viewport;
  return dynamic_cast<RectTransform*>(Transform());
}

// ---- Bounds ----

void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  RectTransform* content = m_content.Get();
  m_viewBounds = view ? view->Rect() : VornEngine::Rect{};
  if (!content || !view) {
    m_contentBounds = VornEngine::Rect{};
    return;
  }
  std::array<Vector3, 4> corners;
  // Goes through world corners because content and view may differ in scale or rotation; the box
  // around the four converted corners is what gets compared with the view.
  content->GetWorldCorners(corners);
  Vector2 min{Mathf::Infinity, Mathf::Infinity};
  Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  for (const Vector3& corner : corners) {
    const Vector2 local = static_cast<Vector2>(view->InverseTransformPoint(corner));
    min = Vector2::Min(min, local);
    max = Vector2::Max(max, local);
  }
  Vector2 size = max - min;
  Vector2 position = min;
  const Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = m_viewBounds.Size()[axis] - size[axis];
    if (excess > 0.0f) {
      // Content smaller than the view is treated as if it filled it, growing away from its pivot.
      // With a view height of 100, content of 60 and pivot y of 1, the 40 spare units are added
      // below and the top edge stays put. The later code can thus rely on the content being at
      // least as large as the view.
      position[axis] -= excess * pivot[axis];
      size[axis] = m_viewBounds.Size()[axis];
    }
  }
  m_contentBounds = VornEngine::Rect{position.x, position.y, size.x, size.y};
}

// Returns the correction that would bring the content back to the view's edge if it were first
// moved by delta. With a view of 0 to 100, content from -50 to 150 and a delta of 70, the lower
// edge lands at 20 and the correction is -20. Since the content is never smaller than the view, at
// most one edge per axis can have come inside, so else-if is enough.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset = Vector2::zero;
  if (m_movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const float min = m_contentBounds.Min()[axis] + delta[axis];
    const float max = m_contentBounds.Max()[axis] + delta[axis];
    if (min > m_viewBounds.Min()[axis]) {
      offset[axis] = m_viewBounds.Min()[axis] - min;
    } else if (max < m_viewBounds.Max()[axis]) {
      offset[axis] = m_viewBounds.Max()[axis] - max;
    }
  }
  return offset;
}

// ---- Position ----

float ScrollRect::NormalizedAlong(int axis) const {
  // Refreshes the cached bounds even from a const call, so a reader between frames gets the
  // present position.
  const_cast<ScrollRect*>(this)->UpdateBounds();
  const float hidden = m_contentBounds.Size()[axis] - m_viewBounds.Size()[axis];
  if (!(hidden > 0.0f)) return 0.0f;
  // With a view of 0 to 100 and content of 300 starting at -50, 200 units are hidden and the
  // result is 50 / 200 = 0.25. It is 0 at the left or bottom and 1 at the right or top, and is not
  // clamped, so over-dragged content reads outside that range.
  return (m_viewBounds.Min()[axis] - m_contentBounds.Min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = m_content.Get();
  if (!content || !std::isfinite(value)) return;
  UpdateBounds();
  const float hidden = m_contentBounds.Size()[axis] - m_viewBounds.Size()[axis];
  if (!(hidden > 0.0f)) return;
  // The inverse of NormalizedAlong: 0.25 with 200 hidden units puts the content's lower edge 50
  // below the view's.
  const float wantedMin = m_viewBounds.Min()[axis] - value * hidden;
  const float delta = wantedMin - m_contentBounds.Min()[axis];
  if (Mathf::Abs(delta) <= 0.01f) return;
  Vector2 position = content->AnchoredPosition();
  position[axis] += delta;
  SetContentAnchoredPosition(position);
  // Stops the glide on this axis, which would otherwise carry the content away from the position
  // just set.
  m_velocity[axis] = 0.0f;
  UpdateBounds();
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = m_content.Get();
  if (!content) return;
  const Vector2 current = content->AnchoredPosition();
  // Locks the axes that do not scroll. Dragging, wheel, spring and scrollbars all pass through
  // here, so none of them needs its own check.
  if (!m_horizontal) position.x = current.x;
  if (!m_vertical) position.y = current.y;
  if (position != current) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// ---- Event handlers ----

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  // Pressing on gliding content stops it, even if no drag follows.
  m_velocity = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (eventData.Button() != PointerEventData::InputButton::Left || !IsActive() || !m_content || !view) return;
  UpdateBounds();
  m_pointerStartLocalCursor = Vector2::zero;
  // From the press, not from where the drag threshold was passed, so the content stays under the finger.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.PressPosition(),
                                                           eventData.PressEventCamera(), m_pointerStartLocalCursor);
  m_contentStartPosition = m_content->AnchoredPosition();
  m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (!m_dragging || eventData.Button() != PointerEventData::InputButton::Left || !IsActive() || !m_content ||
      !view) {
    return;
  }
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.Position(),
                                                                eventData.PressEventCamera(), local)) {
    return;
  }
  UpdateBounds();
  // Measured from the start of the drag rather than from the last event, so the rubber-band
  // shortening applied below does not build up from one event to the next.
  Vector2 position = m_contentStartPosition + (local - m_pointerStartLocalCursor);
  const Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
  position = position + offset;
  if (m_movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has already put the content back on the edge and points inwards, so subtracting
      // lets part of the pull show again. Dragged 100 past the edge of a view of 100, the offset
      // is -100 and the content ends up 35.5 past it.
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], m_viewBounds.Size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActive() || !m_content) return;
  UpdateBounds();
  Vector2 delta = eventData.ScrollDelta();
  // Wheel up shows what is above: the content moves down.
  delta.y *= -1.0f;
  if (m_vertical && !m_horizontal) {
    // With one scrolling axis the stronger wheel direction drives it, so a sideways wheel still
    // moves a vertical list.
    if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (m_horizontal && !m_vertical) {
    if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  if (m_dragging) m_scrolling = true;
  Vector2 position = m_content->AnchoredPosition() + delta * m_scrollSensitivity;
  // Clamped content is held at the edge at once. Elastic content may pass it here, and
  // OnLateUpdate springs it back.
  if (m_movementType == MovementType::Clamped) position = position + CalculateOffset(position - m_content->AnchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

// ---- Frame ----

void ScrollRect::OnLateUpdate() {
  RectTransform* content = m_content.Get();
  if (!content) return;
  UpdateBounds();
  const float deltaTime = Time::FrameDuration();
  Vector2 offset = CalculateOffset(Vector2::zero);
  // Skipped while dragging, when the pointer alone decides the position, and when the content is
  // at rest within its limits.
  if (!m_dragging && deltaTime > 0.0f && (offset != Vector2::zero || m_velocity != Vector2::zero)) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (m_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = m_velocity[axis];
        const float smoothTime = m_scrolling ? m_elasticity * 3.0f : m_elasticity;
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
        if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
        m_velocity[axis] = speed;
      } else if (m_inertia) {
        // Raising the rate to the frame time makes the slowdown independent of the frame rate: at
        // a rate of 0.25, one step of a second and two of half a second both leave a quarter of
        // the speed. Speeds under 1 are cut to zero so the content comes to rest.
        m_velocity[axis] *= std::pow(m_decelerationRate, deltaTime);
        if (Mathf::Abs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0.0f;
        position[axis] += m_velocity[axis] * deltaTime;
      } else {
        m_velocity[axis] = 0.0f;
      }
    }
    if (m_movementType == MovementType::Clamped) {
      // The glide may have passed the edge in this step, so the offset is computed again for the
      // new position before it is applied.
      offset = CalculateOffset(position - content->AnchoredPosition());
      position = position + offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (m_dragging && m_inertia && deltaTime > 0.0f) {
    const Vector2 newVelocity = (content->AnchoredPosition() - m_prevPosition) / deltaTime;
    // Follows the drag speed gradually, so that one uneven frame does not decide the throw on
    // release; at 0.02 seconds per frame it moves a fifth of the way to the newest value.
    m_velocity = Vector2::Lerp(m_velocity, newVelocity, deltaTime * 10.0f);
  }
  m_scrolling = false;
  if (!m_hasPrevData) {
    // The bars show the view from its first frame, though nothing has moved yet.
    UpdateScrollbars(offset);
    UpdatePrevData();
    UpdateScrollbarVisibility();
    return;
  }
  // Bounds count as well as position, so resizing the view or the content also updates the bars
  // and raises the event.
  if (m_viewBounds != m_prevViewBounds || m_contentBounds != m_prevContentBounds ||
      content->AnchoredPosition() != m_prevPosition) {
    UpdateScrollbars(offset);
    m_onValueChanged.Invoke(NormalizedPosition());
    UpdatePrevData();
  }
  UpdateScrollbarVisibility();
}

void ScrollRect::UpdatePrevData() {
  m_prevPosition = m_content ? m_content->AnchoredPosition() : Vector2::zero;
  m_prevViewBounds = m_viewBounds;
  m_prevContentBounds = m_contentBounds;
  m_hasPrevData = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  const std::array<Scrollbar*, 2> bars{m_horizontalScrollbar.Get(), m_verticalScrollbar.Get()};
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars[static_cast<std::size_t>(axis)];
    if (!bar) continue;
    const float contentSize = m_contentBounds.Size()[axis];
    // The handle shows the visible share: a view of 100 over content of 400 gives 0.25. An
    // over-drag of 20 shrinks it to 0.2, as if squeezed against the end.
    bar->SetSize(contentSize > 0.0f
                     ? Mathf::Clamp01((m_viewBounds.Size()[axis] - Mathf::Abs(offset[axis])) / contentSize)
                     : 1.0f);
    // A notifying setter would call back into SetNormalizedPosition through the listener, and the
    // bar would start steering the content it is meant to follow.
    bar->SetValueWithoutNotify(NormalizedAlong(axis));
  }
}

void ScrollRect::UpdateScrollbarVisibility() {
  const std::array<Scrollbar*, 2> bars{m_horizontalScrollbar.Get(), m_verticalScrollbar.Get()};
  const std::array<ScrollbarVisibility, 2> modes{m_horizontalScrollbarVisibility, m_verticalScrollbarVisibility};
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars[static_cast<std::size_t>(axis)];
    if (!bar || modes[static_cast<std::size_t>(axis)] == ScrollbarVisibility::Permanent) continue;
    // The small margin keeps rounding from switching the bar on and off when content and view are
    // the same size.
    const bool needed = m_contentBounds.Size()[axis] > m_viewBounds.Size()[axis] + 0.01f;
    if (bar->SceneObject()->ActiveSelf() != needed) bar->SceneObject()->SetActive(needed);
    if (modes[static_cast<std::size_t>(axis)] == ScrollbarVisibility::AutoHideAndExpandViewport)
      FitViewportBeside(*bar, axis, needed);
  }
}

// The viewport gives a shown bar its room, so the bar does not lie over the content's edge, and takes it back when
// the bar hides. The bars stand along the view's bottom and right edges.
void ScrollRect::FitViewportBeside(Scrollbar& bar, int axis, bool shown) {
  RectTransform* viewport = m_viewport.Get();
  auto* barRect = dynamic_cast<RectTransform*>(bar.Transform());
  // A view that uses its own rectangle is left alone, because the inset would resize the scroll
  // view itself.
  if (!viewport || viewport == Transform() || !barRect) return;
  if (axis == 0) {
    const float inset = shown ? barRect->Rect().height + m_horizontalScrollbarSpacing : 0.0f;
    if (viewport->OffsetMin().y != inset) viewport->SetOffsetMin({viewport->OffsetMin().x, inset});
  } else {
    // Negative because the right edge moves inwards: a bar 20 wide with a spacing of 4 gives -24.
    // Writing only on a difference leaves a settled layout untouched from frame to frame.
    const float inset = shown ? -(barRect->Rect().width + m_verticalScrollbarSpacing) : 0.0f;
    if (viewport->OffsetMax().x != inset) viewport->SetOffsetMax({inset, viewport->OffsetMax().y});
  }
}

// ---- Lifecycle ----

void ScrollRect::OnEnable() {
  ListenTo(m_horizontalScrollbar.Get(), 0, true);
  ListenTo(m_verticalScrollbar.Get(), 1, true);
  // Sends the next OnLateUpdate down its first-frame path, which refreshes the bars and takes a
  // snapshot without raising the change event.
  m_hasPrevData = false;
}

void ScrollRect::OnDisable() {
  ListenTo(m_horizontalScrollbar.Get(), 0, false);
  ListenTo(m_verticalScrollbar.Get(), 1, false);
  // A drag cut short by disabling must not resume: OnDrag ignores moves until OnBeginDrag sets the
  // flag again.
  m_dragging = false;
  m_scrolling = false;
  m_velocity = Vector2::zero;
}

// Only the bounds are refreshed here; the bars and the event wait for OnLateUpdate, which notices
// the difference from its snapshot.
void ScrollRect::OnRectTransformDimensionsChange() { UpdateBounds(); }

}  // namespace VornEngine::UI
