/*
 * Copies a rectangle's layout values at construction and sets them on the rectangle given to
 * WriteTo. No reference to the source is kept, so the target may be a different rectangle.
 */
#include "core/RectTransformState.h"

#include "platform/ui/RectTransform.h"

namespace Arbelt::QvCommon {

RectTransformState::RectTransformState(const VornEngine::UI::RectTransform& rectTransform)
    : anchorMin(rectTransform.AnchorMin()),
      anchorMax(rectTransform.AnchorMax()),
      anchoredPosition(rectTransform.AnchoredPosition()),
      pivot(rectTransform.Pivot()),
      sizeDelta(rectTransform.SizeDelta()),
      offsetMin(rectTransform.OffsetMin()),
      offsetMax(rectTransform.OffsetMax()) {}

void RectTransformState::WriteTo(VornEngine::UI::RectTransform& rectTransform) const {
  rectTransform.SetAnchorMin(anchorMin);
  rectTransform.SetAnchorMax(anchorMax);
  rectTransform.SetAnchoredPosition(anchoredPosition);
  rectTransform.SetPivot(pivot);
  rectTransform.SetSizeDelta(sizeDelta);
  // The offsets go last, so they decide wherever these setters affect the same value.
  rectTransform.SetOffsetMin(offsetMin);
  rectTransform.SetOffsetMax(offsetMax);
}

}  // namespace Arbelt::QvCommon
