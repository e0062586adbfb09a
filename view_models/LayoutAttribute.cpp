/*
 * Writes all eight stored values to a layout element without conditions, so a size left at -1 also
 * replaces whatever the element held before.
 */
#include "view_models/LayoutAttribute.h"

namespace Arbelt::DaRevadi::UI {

void LayoutAttribute::CopyTo(VornEngine::UI::LayoutElement& element) const {
  element.SetLayoutPriority(LayoutPriority);
  element.SetFlexibleWidth(FlexibleWidth);
  element.SetFlexibleHeight(FlexibleHeight);
  element.SetPreferredHeight(PreferredHeight);
  element.SetPreferredWidth(PreferredWidth);
  element.SetMinHeight(MinHeight);
  element.SetMinWidth(MinWidth);
  element.SetIgnoreLayout(IgnoreLayout);
}

}  // namespace Arbelt::DaRevadi::UI
