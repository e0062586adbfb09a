#pragma once
// How the builders move C++ values in and out of a Value: the registered type a C++ member type stands for, and
// the typed view of a boxed argument.

#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>

#include "platform/engine/Ref.h"
#include "platform/reflection/Value.h"

namespace Reflection::Unboxing {

// shared_ptr<U>, U* and Ref<U> stand for U; Value stands for "object".
template <class V>
struct Referent {
  using type = V;
};
template <class U>
struct Referent<std::shared_ptr<U>> {
  using type = std::remove_cv_t<U>;
};
template <class U>
struct Referent<U*> {
  using type = std::remove_cv_t<U>;
};
template <class U>
struct Referent<VornEngine::Ref<U>> {
  using type = std::remove_cv_t<U>;
};
// A nullable value stands for its value type; "no value" travels as an empty Value.
template <class U>
struct Referent<std::optional<U>> {
  using type = U;
};

template <class V>
inline constexpr bool IsNullable = false;
template <class U>
inline constexpr bool IsNullable<std::optional<U>> = true;

template <class V>
std::type_index TypeIndexOf() {
  if constexpr (std::is_void_v<V>) {
    return typeid(void);
  } else {
    return typeid(typename Referent<std::remove_cvref_t<V>>::type);
  }
}

// The argument as the C++ parameter type V wants it. The caller has checked that the value fits.
template <class V>
decltype(auto) As(const Value& value) {
  using D = std::remove_cvref_t<V>;
  using U = typename Referent<D>::type;
  if constexpr (std::is_same_v<D, Value>) {
    return (value);
  } else if constexpr (IsNullable<D>) {
    return value.IsEmpty() ? D() : D(value.Get<typename D::value_type>());
  } else if constexpr (std::is_same_v<D, std::shared_ptr<U>> || std::is_same_v<D, std::shared_ptr<const U>>) {
    return D(value.SharedAs<U>());
  } else if constexpr (std::is_pointer_v<D>) {
    return static_cast<D>(value.ReferenceAs<U>());
  } else if constexpr (std::is_same_v<D, VornEngine::Ref<U>>) {
    return D(value.ReferenceAs<U>());
  } else {
    return value.Get<D>();
  }
}

}  // namespace Reflection::Unboxing
