#pragma once
// Bitwise operators for the enums that are sets of bits: an enum opts in by specialising IsFlagSet.

#include <type_traits>

namespace Arbelt::UIControls {

template <class E>
struct IsFlagSet : std::false_type {};

template <class E>
concept FlagSet = std::is_enum_v<E> && IsFlagSet<E>::value;

template <FlagSet E>
constexpr E operator|(E a, E b) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}
template <FlagSet E>
constexpr E operator&(E a, E b) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}
template <FlagSet E>
constexpr E operator^(E a, E b) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(a) ^ static_cast<U>(b));
}
template <FlagSet E>
constexpr E operator~(E a) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(~static_cast<U>(a));
}
// Whether any bit of mask is set.
template <FlagSet E>
constexpr bool HasAny(E flags, E mask) {
  return (flags & mask) != static_cast<E>(0);
}

}  // namespace Arbelt::UIControls
