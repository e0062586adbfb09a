#pragma once

#include "ui_controls/ItemDataBindingArgs.h"

namespace Arbelt::UIControls {

// A tree item being bound: the handler says whether it has children, which makes its row expandable.
class TreeViewItemDataBindingArgs : public ItemDataBindingArgs {
 public:
  bool HasChildren = false;
};

}  // namespace Arbelt::UIControls
