#pragma once
// A selection change of a list of one item type: the control's untyped lists reduced to their elements of type T,
// in order (a missing list stays missing), and whether the user made the change.

#include <memory>
#include <optional>
#include <vector>

#include "ui_controls/SelectionChangedArgs.h"

namespace Arbelt::DaRevadi {

template <class T>
class SelectionChangedArgs {
 public:
  using Items = std::vector<std::shared_ptr<T>>;

  SelectionChangedArgs(std::optional<Items> oldItems, std::optional<Items> newItems, bool isUserAction)
      : OldItems(std::move(oldItems)), NewItems(std::move(newItems)), IsUserAction(isUserAction) {}
  SelectionChangedArgs(const UIControls::SelectionChangedArgs& args, bool isUserAction)
      : SelectionChangedArgs(Typed(args.OldItems), Typed(args.NewItems), isUserAction) {}

  std::optional<Items> OldItems;
  std::optional<Items> NewItems;
  bool IsUserAction = false;

  // The first element, or null.
  std::shared_ptr<T> OldItem() const { return First(OldItems); }
  std::shared_ptr<T> NewItem() const { return First(NewItems); }

 private:
  static std::optional<Items> Typed(const std::optional<UIControls::ItemList>& items) {
    if (!items) return std::nullopt;
    Items typed;
    for (const Reflection::Value& item : *items)
      if (std::shared_ptr<T> element = item.SharedAs<T>()) typed.push_back(std::move(element));
    return typed;
  }
  static std::shared_ptr<T> First(const std::optional<Items>& items) {
    return items && !items->empty() ? items->front() : nullptr;
  }
};

}  // namespace Arbelt::DaRevadi
