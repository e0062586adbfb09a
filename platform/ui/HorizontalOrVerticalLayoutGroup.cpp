/*
 * Measures and places a group's children along one axis at a time, for rows and columns alike.
 * CalcAlongAxis turns the child sizes into axis totals, and SetChildrenAlongAxis reads those
 * totals to share out the group's actual size, so measuring has to come before placing on the same
 * axis. Both passes take child sizes from GetChildSizes with the same settings, which keeps the
 * totals and the placed cells in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
  bool useScale = axis == 0 ? m_childScaleWidth : m_childScaleHeight;
  bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0.0f;
  // True when the axis runs across the line: a row (isVertical false) gives false for axis 0 and
  // true for axis 1, a column the reverse.
  bool across = isVertical != (axis == 1);
  for (const Ref<RectTransform>& ref : RectChildren()) {
    RectTransform* child = ref.Get();
    if (!child) continue;
    ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
    if (useScale) {
      float scale = child->LocalScale()[axis];
      sizes.min *= scale;
      sizes.preferred *= scale;
      sizes.flexible *= scale;
    }
    if (across) {
      totalMin = std::max(sizes.min + padding, totalMin);
      totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
      totalFlexible = std::max(sizes.flexible, totalFlexible);
    } else {
      totalMin += sizes.min + m_spacing;
      totalPreferred += sizes.preferred + m_spacing;
      totalFlexible += sizes.flexible;
    }
  }
  // The loop adds spacing after the last child too, so one is taken back: three children of 50
  // with spacing 10 give 180 - 10 = 170 plus padding.
  if (!across && !RectChildren().empty()) {
    totalMin -= m_spacing;
    totalPreferred -= m_spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = OwnRect().Rect().Size()[axis];
  float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
  bool useScale = axis == 0 ? m_childScaleWidth : m_childScaleHeight;
  bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
  float alignment = GetAlignmentOnAxis(axis);
  bool across = isVertical != (axis == 1);
  const std::vector<Ref<RectTransform>>& children = RectChildren();
  int count = static_cast<int>(children.size());
  // Reversed, the last child is placed first.
  auto childAt = [&](int i) { return children[m_reverseArrangement ? count - 1 - i : i].Get(); };

  if (across) {
    float innerSize = size - padding;
    for (int i = 0; i < count; ++i) {
      RectTransform* child = childAt(i);
      if (!child) continue;
      ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
      float scale = useScale ? child->LocalScale()[axis] : 1.0f;
      float upper = sizes.flexible > 0.0f ? innerSize : sizes.preferred;
      // With 100 inside, a child of minimum 20 and preferred 60 gets 60, or 100 when flexible;
      // with 10 inside it gets 20 and overflows.
      float required = innerSize < sizes.min ? sizes.min : std::min(innerSize, upper);
      float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxisWithScale(*child, axis, start, required, scale);
      } else {
        float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
        SetChildAlongAxisWithScale(*child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? Padding().Left() : Padding().Top());
  float flexibleMultiplier = 0.0f;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.0f) {
    // Without flexible weight the surplus goes to no child, so the whole run is shifted by the
    // alignment instead.
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
    } else if (GetTotalFlexibleSize(axis) > 0.0f) {
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minToPreferred = 0.0f;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    // Size 150 between a minimum of 100 and a preferred 200 gives 0.5. The clamp holds it at 1
    // when there is surplus, which the flexible term then hands out.
    minToPreferred = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
  }
  for (int i = 0; i < count; ++i) {
    RectTransform* child = childAt(i);
    if (!child) continue;
    ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
    float scale = useScale ? child->LocalScale()[axis] : 1.0f;
    float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxisWithScale(*child, axis, pos, childSize, scale);
    } else {
      // A child of 40 in a cell of 100 at alignment 0.5 starts 30 into the cell.
      float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
      SetChildAlongAxisWithScale(*child, axis, pos + offsetInCell, scale);
    }
    // childSize is unscaled, so the scale is applied here to match the scaled totals from
    // CalcAlongAxis.
    pos += childSize * scale + m_spacing;
  }
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis, bool controlSize, bool forceExpand) const {
  ChildSizes sizes;
  if (controlSize) {
    sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
  } else {
    // Equal minimum and preferred sizes keep the interpolation from changing the cell; forced
    // expansion can still widen it around the child.
    sizes.min = sizes.preferred = child.SizeDelta()[axis];
  }
  if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

}  // namespace VornEngine::UI
