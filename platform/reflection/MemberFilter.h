#pragma once
// Which members a query returns. A query names at least one visibility and at least one of instance or static;
// DeclaredOnly leaves out what bases declare.

#include <cstdint>

namespace Reflection {

enum class MemberFilter : std::uint32_t {
  Public = 1u << 0,
  NonPublic = 1u << 1,
  Instance = 1u << 2,
  Static = 1u << 3,
  DeclaredOnly = 1u << 4,
  Default = Public | Instance | Static,
  All = Public | NonPublic | Instance | Static,
};

constexpr MemberFilter operator|(MemberFilter a, MemberFilter b) {
  return static_cast<MemberFilter>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool Has(MemberFilter filter, MemberFilter part) {
  return (static_cast<std::uint32_t>(filter) & static_cast<std::uint32_t>(part)) != 0;
}

}  // namespace Reflection
