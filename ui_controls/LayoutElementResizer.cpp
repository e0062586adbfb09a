/*
 * Turns drags on a handle into sizes of layout elements. In split mode the start of a drag
 * converts the two flexible sizes into a position in m_midX or m_midY, and each later step moves
 * that position and writes both sizes back as shares of the room. Otherwise a step adds straight
 * to the target's preferred size. Both paths work per axis, 0 for x and 1 for y. The two pointer
 * flags decide when the cursor is given back.
 */
#include "ui_controls/LayoutElementResizer.h"

#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/ui/PointerEventData.h"

namespace Arbelt::UIControls {

using VornEngine::Mathf;
using VornEngine::UI::LayoutElement;
using VornEngine::UI::PointerEventData;

namespace {

// NaN, which a plain clamp keeps, counts as 0.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : Mathf::Clamp01(value); }

float Flexible(const LayoutElement& element, int axis) {
  return axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight();
}

void SetFlexible(LayoutElement& element, int axis, float value) {
  if (axis == 0) {
    element.SetFlexibleWidth(value);
  } else {
    element.SetFlexibleHeight(value);
  }
}

float Minimum(const LayoutElement& element, int axis) { return axis == 0 ? element.MinWidth() : element.MinHeight(); }

}  // namespace

// Copies settings only: the pointer flags, the split positions and the cursor helper belong to
// this handle's own gesture and stay as they are.
LayoutElementResizer& LayoutElementResizer::operator=(const LayoutElementResizer& other) {
  UIBehaviour::operator=(other);
  Target = other.Target;
  SecondaryTarget = other.SecondaryTarget;
  Parent = other.Parent;
  CursorTexture = other.CursorTexture;
  XSign = other.XSign;
  YSign = other.YSign;
  MaxSize = other.MaxSize;
  HasMaxSize = other.HasMaxSize;
  return *this;
}

void LayoutElementResizer::OnPointerEnter(PointerEventData&) {
  m_pointerInside = true;
  m_cursorHelper.SetCursor(this, CursorTexture.Get(), {0.5f, 0.5f}, VornEngine::CursorMode::Auto);
}

void LayoutElementResizer::OnPointerExit(PointerEventData&) {
  m_pointerInside = false;
  // A drag often leaves the handle, so the cursor stays while the button is down; whichever of
  // exit and release comes last resets it.
  if (!m_pointerDown) m_cursorHelper.ResetCursor(this);
}

void LayoutElementResizer::OnPointerUp(PointerEventData&) {
  m_pointerDown = false;
  if (!m_pointerInside) m_cursorHelper.ResetCursor(this);
}

// -1 means "no preferred size" and is kept; anything further below is not a size, so the minimum stands in.
void LayoutElementResizer::OnPointerDown(PointerEventData&) {
  m_pointerDown = true;
  LayoutElement* target = Target.Get();
  if (!target) return;
  if (target->PreferredWidth() < -1.0f) target->SetPreferredWidth(target->MinWidth());
  if (target->PreferredHeight() < -1.0f) target->SetPreferredHeight(target->MinHeight());
}

void LayoutElementResizer::OnBeginDrag(PointerEventData&) {
  if (!IsSplit()) return;
  if (XSign != 0.0f) BeginSplit(0);
  if (YSign != 0.0f) BeginSplit(1);
}

void LayoutElementResizer::OnDrag(PointerEventData& eventData) {
  if (!Target) return;
  const float deltas[2] = {eventData.Delta().x, eventData.Delta().y};
  const float signs[2] = {XSign, YSign};
  for (int axis = 0; axis < 2; ++axis) {
    if (signs[axis] == 0.0f) continue;
    // Only the sign counts, not the size: with XSign -2, a move of 5 to the right gives -5.
    const float delta = deltas[axis] * Mathf::Sign(signs[axis]);
    if (IsSplit()) {
      DragSplit(axis, delta);
    } else {
      Grow(axis, delta);
    }
  }
}

float LayoutElementResizer::SplitRoom(int axis) const {
  const float parent = axis == 0 ? Parent->Rect().width : Parent->Rect().height;
  // What is left to share once both minimums are met: a parent of 600 with minimums of 100 each
  // leaves 400.
  return parent - Minimum(*Target, axis) - Minimum(*SecondaryTarget, axis);
}

// Both flexible sizes 0 give no split to start from: the mid stays undefined and later drags leave the sizes alone.
void LayoutElementResizer::BeginSplit(int axis) {
  SetFlexible(*Target, axis, Clamp01(Flexible(*Target, axis)));
  SetFlexible(*SecondaryTarget, axis, Clamp01(Flexible(*SecondaryTarget, axis)));
  const float target = Flexible(*Target, axis);
  // Flexible sizes 0.3 and 0.1 give the target a share of 0.75, so with a room of 400 the position
  // starts at 300.
  const float mid = target / (target + Flexible(*SecondaryTarget, axis)) * std::max(SplitRoom(axis), 0.0f);
  (axis == 0 ? m_midX : m_midY) = mid;
}

// A parent no larger than both minimums has no room to split (m / 0): the step changes nothing.
void LayoutElementResizer::DragSplit(int axis, float delta) {
  float& mid = axis == 0 ? m_midX : m_midY;
  const float m = mid + delta;
  const float ratio = m / SplitRoom(axis);
  if (!std::isfinite(ratio)) return;
  SetFlexible(*Target, axis, Clamp01(ratio));
  SetFlexible(*SecondaryTarget, axis, Clamp01(1.0f - ratio));
  // Stored unclamped, so the position keeps following the pointer past the end. With a room of
  // 400, 450 gives shares 1 and 0, and the pointer must come back 50 before the split moves again.
  mid = m;
}

void LayoutElementResizer::Grow(int axis, float delta) {
  LayoutElement& target = *Target;
  float size = (axis == 0 ? target.PreferredWidth() : target.PreferredHeight()) + delta;
  // MaxSize counts only with HasMaxSize, so its default of 0 caps nothing.
  if (HasMaxSize && size > MaxSize) size = MaxSize;
  if (axis == 0) {
    target.SetPreferredWidth(size);
  } else {
    target.SetPreferredHeight(size);
  }
}

}  // namespace Arbelt::UIControls
