/*
 * Turns track presses, drags and move events into a value between 0 and 1, and shows that value by
 * anchoring the handle inside its parent. Input ends in SetValue and so in Set, which clamps,
 * snaps, redraws and then notifies. OnPointerDown stores the press that OnUpdate repeats until a
 * release or a drag clears it. OnBeginDrag must run before OnDrag, because it stores the grab
 * offset that UpdateDrag subtracts.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransformUtility.h"

namespace VornEngine::UI {
namespace {
// A held track press pages again after this long, then at this interval (real seconds), like a held key.
constexpr float kPageRepeatDelay = 0.5f;
constexpr float kPageRepeatInterval = 0.1f;
}  // namespace

// ---- Parts ----

void Scrollbar::SetHandleRect(RectTransform* rect) {
  m_handleRect = rect;
  UpdateVisuals();
}

void Scrollbar::SetDirection(Scrollbar::Direction direction) {
  if (m_direction == direction) return;
  m_direction = direction;
  UpdateVisuals();
}

// Null without a handle, or when the handle's parent is not a RectTransform; a non-null result
// therefore also proves that the handle exists.
RectTransform* Scrollbar::Container() const {
  RectTransform* handle = m_handleRect.Get();
  return handle ? dynamic_cast<RectTransform*>(handle->Parent()) : nullptr;
}

// ---- Value ----

void Scrollbar::SetSize(float size) {
  // NaN would pass through a clamp and end up in the anchors, so non-finite sizes are dropped and
  // the old size stays.
  if (!std::isfinite(size)) return;
  const float clamped = Mathf::Clamp01(size);
  if (clamped == m_size) return;
  m_size = clamped;
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  const int clamped = Mathf::Clamp(steps, 0, 11);
  if (clamped == m_numberOfSteps) return;
  m_numberOfSteps = clamped;
  // The current value may lie between the new steps, so it is snapped again and listeners hear of
  // it if it moved.
  Set(m_value, true);
  UpdateVisuals();
}

// With 5 steps the positions are 0, 0.25, 0.5, 0.75 and 1: 0.6 * 4 = 2.4 rounds to 2 and gives
// 0.5. Counts of 0 and 1 mean no snapping, which also keeps the divisor above zero.
float Scrollbar::Stepped(float value) const {
  if (m_numberOfSteps <= 1) return value;
  const float steps = static_cast<float>(m_numberOfSteps - 1);
  return Mathf::Round(value * steps) / steps;
}

void Scrollbar::Set(float value, bool sendCallback) {
  if (!std::isfinite(value)) return;
  const float clamped = Stepped(Mathf::Clamp01(value));
  // Compared after snapping, so a small drag within one step neither redraws nor notifies, and a
  // listener that writes the same value back does not loop.
  if (clamped == m_value) return;
  m_value = clamped;
  UpdateVisuals();
  if (sendCallback) m_onValueChanged.Invoke(m_value);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = m_handleRect.Get();
  if (!handle) return;
  const int axis = Axis();
  // The handle's low edge travels only over the part it does not cover. Value 0.25 with size 0.2
  // gives 0.2, so the anchors are 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  const float movement = m_value * (1.0f - m_size);
  Vector2 anchorMin = Vector2::zero;
  Vector2 anchorMax = Vector2::one;
  if (ReverseValue()) {
    anchorMin[axis] = 1.0f - movement - m_size;
    anchorMax[axis] = 1.0f - movement;
  } else {
    anchorMin[axis] = movement;
    anchorMax[axis] = movement + m_size;
  }
  handle->SetAnchorMin(anchorMin);
  handle->SetAnchorMax(anchorMax);
}

// ---- Pointer ----

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.Button() == PointerEventData::InputButton::Left;
}

void Scrollbar::PageTowards(Vector2 screenPoint, const Camera* camera) {
  RectTransform* handle = m_handleRect.Get();
  if (!handle || RectTransformUtility::RectangleContainsScreenPoint(*handle, screenPoint, camera)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, screenPoint, camera, local)) return;
  // Below or left of the handle (in its own space) lies the low end of an unreversed bar.
  const float change = local[Axis()] < 0.0f ? m_size : -m_size;
  SetValue(m_value + (ReverseValue() ? change : -change));
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Set after the base class has handled the press; the first page is turned at once below, and
  // OnUpdate turns the later ones.
  m_pagingPress = true;
  m_pagingPoint = eventData.Position();
  m_pagingCamera = eventData.PressEventCamera();
  m_nextPageTime = Time::RealSinceStart() + kPageRepeatDelay;
  PageTowards(m_pagingPoint, m_pagingCamera.Get());
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
  m_pagingPress = false;
  Selectable::OnPointerUp(eventData);
}

void Scrollbar::OnUpdate() {
  if (!m_pagingPress || !IsInteractable() || Time::RealSinceStart() < m_nextPageTime) return;
  // Advances from the due time rather than from now, so the rhythm does not drift with the frame
  // rate; a late frame still turns just one page.
  m_nextPageTime += kPageRepeatInterval;
  PageTowards(m_pagingPoint, m_pagingCamera.Get());
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  // Cleared before the checks, so paging stops even when the drag itself is refused.
  m_pagingPress = false;
  RectTransform* container = Container();
  RectTransform* handle = m_handleRect.Get();
  if (!MayDrag(eventData) || !container || !handle) return;
  // Stays zero when the press was outside the handle, which makes the handle's centre jump to the
  // pointer; otherwise the grabbed point stays under the pointer.
  m_offset = Vector2::zero;
  const Camera* camera = eventData.PressEventCamera();
  Vector2 local;
  if (RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.PressPosition(), camera) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.PressPosition(), camera, local)) {
    m_offset = local - handle->Rect().Center();
  }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData) || !Container()) return;
  UpdateDrag(eventData);
}

// Container and handle are used unchecked: OnDrag calls this only once Container() is non-null.
void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* container = Container();
  RectTransform* handle = m_handleRect.Get();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.Position(),
                                                                eventData.PressEventCamera(), local)) {
    return;
  }
  const VornEngine::Rect area = container->Rect();
  const Vector2 handleCentre = local - m_offset - area.Position();
  // Size minus SizeDelta is the length the anchors span, without the handle's extra size. In an
  // area 100 long with size 0.2 that is 20, so a centre at 50 puts the corner at 40, and 40 of the
  // 80 free units is value 0.5.
  const Vector2 handleCorner = handleCentre - (handle->Rect().Size() - handle->SizeDelta()) * 0.5f;
  const int axis = Axis();
  const float freeLength = area.Size()[axis] * (1.0f - m_size);
  // A handle filling its area (or an empty area) has nowhere to go.
  if (!(freeLength > 0.0f)) return;
  const float fraction = handleCorner[axis] / freeLength;
  SetValue(ReverseValue() ? 1.0f - fraction : fraction);
}

// Without the threshold the handle follows from the first movement instead of lagging and then
// jumping.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.SetUseDragThreshold(false); }

// ---- Navigation ----

void Scrollbar::OnMove(AxisEventData& eventData) {
  const MoveDirection direction = eventData.MoveDir();
  const bool horizontal = Axis() == 0;
  const bool alongAxis = horizontal ? (direction == MoveDirection::Left || direction == MoveDirection::Right)
                                    : (direction == MoveDirection::Up || direction == MoveDirection::Down);
  // Moves across the bar go to the base class and change the selection; moves along it change the
  // value, even at an end where the clamp leaves nothing to change.
  if (!IsActive() || !IsInteractable() || !alongAxis) {
    Selectable::OnMove(eventData);
    return;
  }
  const float step = m_numberOfSteps > 1 ? 1.0f / static_cast<float>(m_numberOfSteps - 1) : 0.1f;
  const bool towardsEnd = direction == MoveDirection::Right || direction == MoveDirection::Up;
  // Right or Up raises the value of an unreversed bar and lowers that of a reversed one, so the
  // handle moves the way that was pressed.
  SetValue(m_value + ((towardsEnd != ReverseValue()) ? step : -step));
}

// ---- Lifecycle ----

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value into range and onto a step without notifying. Set returns early when
  // nothing changed, hence the separate UpdateVisuals.
  Set(m_value, false);
  UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() { UpdateVisuals(); }

}  // namespace VornEngine::UI
