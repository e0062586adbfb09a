/*
 * Turns pointer drags, navigation moves and direct assignments into one clamped value, and lays
 * out the fill and the handle from it. Each of these routes ends in Set, the one place that stores
 * the value, updates the parts and notifies listeners. Layout works on the normalized value
 * through parent-relative anchors, with the axis and the reversal derived from the direction. A
 * press records a grab offset that the drags after it subtract, so OnPointerDown has to run before
 * OnDrag.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"

namespace VornEngine::UI {
namespace {
// The handle's or fill's parent: the area the value spans.
RectTransform* ContainerOf(RectTransform* part) {
  return part ? dynamic_cast<RectTransform*>(part->Parent()) : nullptr;
}
}  // namespace

// ---- Parts ----

void Slider::SetFillRect(RectTransform* rect) {
  m_fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  m_handleRect = rect;
  UpdateVisuals();
}

// ---- Range ----

void Slider::SetDirection(Slider::Direction direction) {
  if (m_direction == direction) return;
  m_direction = direction;
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  if (!std::isfinite(value) || m_minValue == value) return;
  m_minValue = value;
  // Set returns early when the value still fits the new range, yet its place in that range has
  // moved, hence the separate UpdateVisuals. With value 5 in 0 to 10, a new minimum of -10 moves
  // the normalized value from 0.5 to 0.75.
  Set(m_value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (!std::isfinite(value) || m_maxValue == value) return;
  m_maxValue = value;
  Set(m_value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  if (m_wholeNumbers == value) return;
  m_wholeNumbers = value;
  Set(m_value, true);
  UpdateVisuals();
}

// ---- Value ----

float Slider::ClampValue(float value) const {
  float clamped = Mathf::Clamp(value, m_minValue, m_maxValue);
  if (m_wholeNumbers) clamped = Mathf::Round(clamped);
  return clamped;
}

float Slider::NormalizedValue() const {
  // Equal ends would divide zero by zero below.
  if (m_maxValue == m_minValue) return 0.0f;
  return Mathf::Clamp01((m_value - m_minValue) / (m_maxValue - m_minValue));
}

void Slider::SetNormalizedValue(float value) {
  if (!std::isfinite(value)) return;
  SetValue(m_minValue + (m_maxValue - m_minValue) * Mathf::Clamp01(value));
}

void Slider::Set(float value, bool sendCallback) {
  if (!std::isfinite(value)) return;
  const float clamped = ClampValue(value);
  // The comparison uses the clamped value, so asking for 15 while at a maximum of 10 changes
  // nothing and sends no event. It also stops the recursion when a listener sets the same value
  // again.
  if (clamped == m_value) return;
  m_value = clamped;
  // The value and the parts are up to date before listeners run, so a listener that reads the
  // slider sees the new state.
  UpdateVisuals();
  if (sendCallback) m_onValueChanged.Invoke(m_value);
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float normalized = NormalizedValue();
  if (RectTransform* fill = m_fillRect.Get()) {
    // Both parts start out stretched over the whole parent, and only the slider's axis is
    // narrowed. At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. A filled image keeps
    // the full stretch and shows the value by its fill amount instead.
    Vector2 anchorMin = Vector2::zero;
    Vector2 anchorMax = Vector2::one;
    auto* image = fill->SceneObject()->GetComponent<UI::Image>();
    if (image && image->GetType() == UI::Image::Type::Filled) {
      image->SetFillAmount(normalized);
    } else if (ReverseValue()) {
      anchorMin[axis] = 1.0f - normalized;
    } else {
      anchorMax[axis] = normalized;
    }
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = m_handleRect.Get()) {
    Vector2 anchorMin = Vector2::zero;
    Vector2 anchorMax = Vector2::one;
    // Equal anchors on the axis pin the handle to one point, such as 0.3, or 0.7 when reversed,
    // while it stays stretched across the other axis.
    anchorMin[axis] = anchorMax[axis] = ReverseValue() ? 1.0f - normalized : normalized;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

// ---- Pointer ----

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.Button() == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
  RectTransform* area = ContainerOf(m_handleRect.Get());
  if (!area) area = ContainerOf(m_fillRect.Get());
  if (!area) return;
  const VornEngine::Rect rect = area->Rect();
  const int axis = Axis();
  // A collapsed area has no position along it: leave the value rather than divide by zero.
  if (!(rect.Size()[axis] > 0.0f)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.Position(), camera, local)) return;
  // Measures from the area's corner and takes off the grab offset. With the corner at -50, a width
  // of 100, a local x of 10 and an offset of 5, the fraction is 0.55, or 0.45 once reversed.
  local = local - rect.Position() - m_offset;
  const float fraction = Mathf::Clamp01(local[axis] / rect.Size()[axis]);
  SetNormalizedValue(ReverseValue() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // A refused press skips the base handling too, not just the value change.
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  m_offset = Vector2::zero;
  RectTransform* handle = m_handleRect.Get();
  const Camera* camera = eventData.PressEventCamera();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.Position(), camera)) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.Position(), camera, local)) {
      // The grab point relative to the handle is kept for the whole drag, so pressing off its
      // centre doesn't make the value jump. The value stays as it is until the pointer is dragged.
      m_offset = local;
    }
  } else {
    UpdateDrag(eventData, camera);
  }
}

void Slider::OnPointerUp(PointerEventData& eventData) { Selectable::OnPointerUp(eventData); }

void Slider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData, eventData.PressEventCamera());
}

// The input module turns the threshold on for each press before sending this event, so switching
// it off here holds for the drag that follows.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.SetUseDragThreshold(false); }

// ---- Navigation ----

float Slider::StepSize() const { return m_wholeNumbers ? 1.0f : (m_maxValue - m_minValue) * 0.1f; }

void Slider::OnMove(AxisEventData& eventData) {
  const MoveDirection direction = eventData.MoveDir();
  const bool horizontal = Axis() == 0;
  const bool alongAxis = horizontal ? (direction == MoveDirection::Left || direction == MoveDirection::Right)
                                    : (direction == MoveDirection::Up || direction == MoveDirection::Down);
  Selectable* neighbour = nullptr;
  switch (direction) {
    case MoveDirection::Left: neighbour = FindSelectableOnLeft(); break;
    case MoveDirection::Right: neighbour = FindSelectableOnRight(); break;
    case MoveDirection::Up: neighbour = FindSelectableOnUp(); break;
    case MoveDirection::Down: neighbour = FindSelectableOnDown(); break;
    case MoveDirection::None: break;
  }
  // The lookups above go through this class's overrides, which give null along the axis in
  // automatic mode, so the value steps there. A neighbour found in another mode, such as an
  // explicit one, takes the move instead.
  if (!IsActive() || !IsInteractable() || !alongAxis || neighbour) {
    Selectable::OnMove(eventData);
    return;
  }
  const bool towardsEnd = direction == MoveDirection::Right || direction == MoveDirection::Up;
  // Right and up raise the value unless the direction is reversed: right on a right-to-left slider
  // from 0 to 5 steps by -0.5.
  const float step = (towardsEnd != ReverseValue()) ? StepSize() : -StepSize();
  SetValue(m_value + step);
}

// Automatic navigation along the slider's own axis changes the value instead of leaving it.
Selectable* Slider::FindSelectableOnLeft() const {
  if (Navigation().GetMode() == Navigation::Mode::Automatic && Axis() == 0) return nullptr;
  return Selectable::FindSelectableOnLeft();
}

Selectable* Slider::FindSelectableOnRight() const {
  if (Navigation().GetMode() == Navigation::Mode::Automatic && Axis() == 0) return nullptr;
  return Selectable::FindSelectableOnRight();
}

Selectable* Slider::FindSelectableOnUp() const {
  if (Navigation().GetMode() == Navigation::Mode::Automatic && Axis() == 1) return nullptr;
  return Selectable::FindSelectableOnUp();
}

Selectable* Slider::FindSelectableOnDown() const {
  if (Navigation().GetMode() == Navigation::Mode::Automatic && Axis() == 1) return nullptr;
  return Selectable::FindSelectableOnDown();
}

// ---- Lifecycle ----

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value into range without notifying. UpdateVisuals follows because Set does
  // nothing when the value already fits.
  Set(m_value, false);
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() { UpdateVisuals(); }

}  // namespace VornEngine::UI
