#pragma once

#include "ui_controls/ItemDropArgs.h"

namespace Arbelt::UIControls {

// A drag target or a drop that a handler may refuse.
class ItemDropCancelArgs : public ItemDropArgs {
 public:
  using ItemDropArgs::ItemDropArgs;
  bool Cancel = false;
};

}  // namespace Arbelt::UIControls
