#pragma once
// The size of a built control. -1 leaves a size unset to the layout engine. The builder matches these by exact
// class: an ItemLayoutAttribute (the sizes of a collection's row members) never counts as a LayoutAttribute.

#include "platform/reflection/Attribute.h"
#include "platform/ui/LayoutElement.h"

namespace Arbelt::DaRevadi::UI {

class LayoutAttribute : public Reflection::Attribute {
 public:
  explicit LayoutAttribute(bool ignoreLayout = false, int layoutPriority = 0, float flexibleWidth = -1,
                           float flexibleHeight = -1, float preferredWidth = -1, float preferredHeight = -1,
                           float minWidth = -1, float minHeight = -1)
      : IgnoreLayout(ignoreLayout),
        LayoutPriority(layoutPriority),
        FlexibleWidth(flexibleWidth),
        FlexibleHeight(flexibleHeight),
        PreferredHeight(preferredHeight),
        PreferredWidth(preferredWidth),
        MinHeight(minHeight),
        MinWidth(minWidth) {}

  // Priority, the flexible, preferred and min sizes, the ignore flag last.
  void CopyTo(VornEngine::UI::LayoutElement& element) const;

  bool IgnoreLayout = false;
  int LayoutPriority = 0;
  float FlexibleWidth = -1;
  float FlexibleHeight = -1;
  float PreferredHeight = -1;
  float PreferredWidth = -1;
  float MinHeight = -1;
  float MinWidth = -1;
};

class ItemLayoutAttribute final : public LayoutAttribute {
 public:
  using LayoutAttribute::LayoutAttribute;
};

}  // namespace Arbelt::DaRevadi::UI
