#pragma once
// The typed form of an item control's selection change: the items that left the selection and the selection after
// it, as arrays of T (an engine object pointer, a shared object or a value type), and whether the user made it.
// Converted from untyped items, only the elements that are a T are kept, in order.

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reflection/Value.h"
#include "ui_controls/ItemList.h"
#include "ui_controls/SelectionChangedArgs.h"

namespace Arbelt::UIControls {

template <class T>
class SelectionChangedArgsOf {
 public:
  using Items = std::optional<std::vector<T>>;

  SelectionChangedArgsOf(Items oldItems, Items newItems, bool isUserAction)
      : OldItems(std::move(oldItems)), NewItems(std::move(newItems)), IsUserAction(isUserAction) {}
  // Each item in a one-element array, also an item that is none.
  SelectionChangedArgsOf(T oldItem, T newItem, bool isUserAction)
      : OldItems(std::vector<T>{std::move(oldItem)}), NewItems(std::vector<T>{std::move(newItem)}),
        IsUserAction(isUserAction) {}
  // An absent sequence leaves its array unset.
  SelectionChangedArgsOf(const std::optional<ItemList>& oldItems, const std::optional<ItemList>& newItems,
                         bool isUserAction)
      : OldItems(Filter(oldItems)), NewItems(Filter(newItems)), IsUserAction(isUserAction) {}
  SelectionChangedArgsOf(const SelectionChangedArgs& args, bool isUserAction)
      : SelectionChangedArgsOf(args.OldItems, args.NewItems, isUserAction) {}

  Items OldItems;
  Items NewItems;
  bool IsUserAction = false;

  // The first element, or T's default for an unset or empty array.
  T OldItem() const { return First(OldItems); }
  T NewItem() const { return First(NewItems); }

  // The item as a T, or nothing when it is none or of another type.
  static std::optional<T> ItemAs(const Reflection::Value& item) {
    if constexpr (std::is_pointer_v<T>) {
      if (auto* object = item.ReferenceAs<std::remove_pointer_t<T>>()) return object;
    } else if constexpr (IsShared<T>::value) {
      if (auto shared = item.SharedAs<typename T::element_type>()) return shared;
    } else {
      if (const T* value = item.As<T>()) return *value;
    }
    return std::nullopt;
  }

 private:
  template <class U>
  struct IsShared : std::false_type {};
  template <class U>
  struct IsShared<std::shared_ptr<U>> : std::true_type {};

  static Items Filter(const std::optional<ItemList>& items) {
    if (!items) return std::nullopt;
    std::vector<T> kept;
    for (const Reflection::Value& item : *items)
      if (std::optional<T> typed = ItemAs(item)) kept.push_back(std::move(*typed));
    return kept;
  }
  static T First(const Items& items) { return items && !items->empty() ? items->front() : T{}; }
};

}  // namespace Arbelt::UIControls
