#pragma once

#include <optional>

#include "ui_controls/ItemList.h"

namespace Arbelt::UIControls {

class SelectionChangedArgs {
 public:
  SelectionChangedArgs(std::optional<ItemList> oldItems, std::optional<ItemList> newItems)
      : OldItems(std::move(oldItems)), NewItems(std::move(newItems)) {}
  // Each item in a one-element list; a null item gives a list holding null.
  static SelectionChangedArgs Single(const Reflection::Value& oldItem, const Reflection::Value& newItem) {
    return SelectionChangedArgs(ItemList{oldItem}, ItemList{newItem});
  }

  // Items that left the selection.
  std::optional<ItemList> OldItems;
  // The selection after the change.
  std::optional<ItemList> NewItems;

  // The first element, or null for a null or empty list.
  Reflection::Value OldItem() const { return First(OldItems); }
  Reflection::Value NewItem() const { return First(NewItems); }

 private:
  static Reflection::Value First(const std::optional<ItemList>& items) {
    return items && !items->empty() ? items->front() : Reflection::Value();
  }
};

}  // namespace Arbelt::UIControls
