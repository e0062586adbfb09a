#pragma once
// The part of a handle under the pointer or being dragged. Flags: XY is X | Y, so a plane part also names both of
// its axes.

#include <cstdint>

namespace Arbelt::QvHandles {

enum class RuntimeHandleAxis : std::int32_t {
  None = 0,
  X = 1,
  Y = 2,
  XY = 3,
  Z = 4,
  XZ = 5,
  YZ = 6,
  XYZ = 7,
  Screen = 8,
  Free = 16,
  Snap = 32,
  Custom = 65536,
};

// ---- Flag operations ----
constexpr RuntimeHandleAxis operator|(RuntimeHandleAxis a, RuntimeHandleAxis b) {
  return static_cast<RuntimeHandleAxis>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr RuntimeHandleAxis operator&(RuntimeHandleAxis a, RuntimeHandleAxis b) {
  return static_cast<RuntimeHandleAxis>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Whether any bit of the part is set in the axis.
constexpr bool HasFlag(RuntimeHandleAxis axis, RuntimeHandleAxis part) {
  return (axis & part) != RuntimeHandleAxis::None;
}

}  // namespace Arbelt::QvHandles
