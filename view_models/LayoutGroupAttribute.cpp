/*
 * Builds layout group attributes and copies their values to a real layout group. The constructor
 * with a single padding number delegates to the one taking LayoutPadding and ChildFlags, which
 * alone fills the fields. CopyTo does not write Layout, so the direction is settled by the group
 * passed in.
 */
#include "view_models/LayoutGroupAttribute.h"

#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace Arbelt::DaRevadi::UI {

LayoutGroupAttribute::LayoutGroupAttribute(LayoutType layout, const std::optional<std::string>&,
                                           const std::optional<std::string>&)
    : Layout(layout) {}

// A padding of 4 becomes 4 on each side. The four flags fill ChildFlags by position, so their
// order must match that struct; all are bool, and a swap would still compile.
HorizontalOrVerticalLayoutGroupAttribute::HorizontalOrVerticalLayoutGroupAttribute(
    LayoutType layout, float spacing, int padding, bool childForceExpandWidth, bool childForceExpandHeight,
    bool childControlWidth, bool childControlHeight, int childAlignment,
    const std::optional<std::string>& isInteractableProperty, const std::optional<std::string>& isActiveProperty)
    : HorizontalOrVerticalLayoutGroupAttribute(
          layout, spacing, LayoutPadding::Uniform(padding),
          ChildFlags{childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight},
          childAlignment, isInteractableProperty, isActiveProperty) {}

// Sides may differ here: a padding of {8, 8, 2, 2} gives 8 left and right, 2 top and bottom.
HorizontalOrVerticalLayoutGroupAttribute::HorizontalOrVerticalLayoutGroupAttribute(
    LayoutType layout, float spacing, LayoutPadding padding, ChildFlags flags, int childAlignment,
    const std::optional<std::string>& isInteractableProperty, const std::optional<std::string>& isActiveProperty)
    : LayoutGroupAttribute(layout, isInteractableProperty, isActiveProperty),
      Spacing(spacing),
      PaddingLeft(padding.left),
      PaddingRight(padding.right),
      PaddingTop(padding.top),
      PaddingBottom(padding.bottom),
      ChildForceExpandWidth(flags.forceExpandWidth),
      ChildForceExpandHeight(flags.forceExpandHeight),
      ChildControlWidth(flags.controlWidth),
      ChildControlHeight(flags.controlHeight),
      ChildAlignment(childAlignment) {}

void HorizontalOrVerticalLayoutGroupAttribute::CopyTo(VornEngine::UI::HorizontalOrVerticalLayoutGroup& group) const {
  group.SetSpacing(Spacing);
  group.SetChildForceExpandWidth(ChildForceExpandWidth);
  group.SetChildForceExpandHeight(ChildForceExpandHeight);
  group.SetChildControlWidth(ChildControlWidth);
  group.SetChildControlHeight(ChildControlHeight);
  group.SetPadding(VornEngine::UI::RectOffset(PaddingLeft, PaddingRight, PaddingTop, PaddingBottom));
  // The cast checks no range, so ChildAlignment must be 0 to 8; 4, for example, is the middle
  // centre.
  group.SetChildAlignment(static_cast<VornEngine::UI::TextAnchor>(ChildAlignment));
}

}  // namespace Arbelt::DaRevadi::UI
