/*
 * Sets anchors, pivots, offsets and sizes of UI rectangles in fixed combinations. A rectangle's
 * offsets, size delta and anchored position are measured from its anchors and pivot, so those are
 * set first and the values that have to hold afterwards are written last.
 */
#include "ui_controls/RectTransformExtensions.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::UIControls {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::RectTransform;

void RectTransformExtensions::Stretch(RectTransform& rect) {
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
}

void RectTransformExtensions::TopLeft(RectTransform& rect) {
  rect.SetAnchorMin({0.0f, 1.0f});
  rect.SetAnchorMax({0.0f, 1.0f});
  rect.SetPivot({0.0f, 1.0f});
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
}

void RectTransformExtensions::TopLeft(RectTransform& rect, Vector2 position, Vector2 size) {
  TopLeft(rect);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

void RectTransformExtensions::SetPivot(RectTransform& rect, Vector2 pivot) {
  const Vector2 size = rect.Rect().Size();
  // Moving the pivot from 0.5 to 0 on a width of 200 at scale 1 shifts by -100, onto the old left
  // edge.
  const Vector2 change = pivot - rect.Pivot();
  const Vector3 scale = rect.LocalScale();
  const Vector3 shift = rect.LocalRotation() * Vector3{change.x * size.x * scale.x, change.y * size.y * scale.y, 0.0f};
  rect.SetPivot(pivot);
  rect.SetLocalPosition(rect.LocalPosition() + shift);
}

void RectTransformExtensions::SetAnchors(RectTransform& rect, Vector2 min, Vector2 max) {
  // Read before the anchors change, because changing them can move the rectangle.
  const Vector3 position = rect.LocalPosition();
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  rect.SetLocalPosition(position);
}

// The pivot is not copied, so with different pivots the two rectangles do not coincide.
void RectTransformExtensions::CopyTo(const RectTransform& rect, RectTransform& target) {
  target.SetAnchorMin(rect.AnchorMin());
  target.SetAnchorMax(rect.AnchorMax());
  target.SetAnchoredPosition(rect.AnchoredPosition());
  target.SetSizeDelta(rect.SizeDelta());
}

}  // namespace Arbelt::UIControls
