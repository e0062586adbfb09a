#pragma once

#include "ui_controls/ItemDataBindingArgs.h"

namespace Arbelt::UIControls {

// A tree item being bound to a row; the handler tells whether the item has children (the row shows its expander).
class VirtualizingTreeViewItemDataBindingArgs : public ItemDataBindingArgs {
 public:
  bool HasChildren = false;
};

}  // namespace Arbelt::UIControls
