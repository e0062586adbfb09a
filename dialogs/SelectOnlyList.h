#pragma once
// The data flags of a dialog's list or tree the user only picks from: nothing in it is edited, removed, reordered or
// moved, and no select-all or unselect-all command acts on it.

#include "ui_controls/IHierarchicalData.h"

namespace Arbelt::DaRevadi::ViewModels {

inline UIControls::HierarchicalDataFlags SelectOnlyListFlags() {
  using Flags = UIControls::HierarchicalDataFlags;
  return Flags::Default & ~(Flags::CanSelectAll | Flags::CanUnselectAll | Flags::CanEdit | Flags::CanRemove |
                            Flags::CanReorder | Flags::CanChangeParent);
}

}  // namespace Arbelt::DaRevadi::ViewModels
