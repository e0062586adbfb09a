#pragma once
// The per-item record of a virtualizing items control: it outlives the rows, which are recycled.

#include "platform/reflection/Value.h"

namespace Arbelt::UIControls {

class ItemContainerData {
 public:
  virtual ~ItemContainerData() = default;
  bool IsSelected = false;
  Reflection::Value Item;
};

}  // namespace Arbelt::UIControls
