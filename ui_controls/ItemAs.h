#pragma once

#include <string>
#include <type_traits>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/Unboxing.h"

namespace Arbelt::UIControls {

// An item of a list or tree as the owner's type T (a nullable handle, or Reflection::Value itself for owners that
// learn T at run time); an empty value is null, anything that is not a T throws InvalidCastException.
template <class T>
T ItemAs(const Reflection::Value& item) {
  if constexpr (std::is_same_v<T, Reflection::Value>) {
    return item;
  } else {
    using U = typename Reflection::Unboxing::Referent<T>::type;
    if (item.IsEmpty()) return T();
    if (!item.Is<U>()) throw VornEngine::InvalidCastException("Unable to cast " + item.ToText() + " to the owner's item type.");
    return Reflection::Unboxing::As<T>(item);
  }
}

}  // namespace Arbelt::UIControls
