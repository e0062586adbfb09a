/*
 * Bit flags in a signed 32-bit value, with operators that combine and test them without casts at
 * the call site.
 */
#pragma once
// How an object is shown, saved and edited. The values are stored in documents and records.

#include <cstdint>

namespace VornEngine {

enum class HideFlags : std::int32_t {
  None = 0,
  HiddenInHierarchy = 1,
  HiddenInInspector = 2,
  NotSavedInEditor = 4,
  NotEditable = 8,
  NotSavedInBuild = 16,
  NotUnloadedWhenUnused = 32,
  NotSaved = NotSavedInEditor | NotSavedInBuild | NotUnloadedWhenUnused,  // 52
  HiddenAndNotSaved = HiddenInHierarchy | NotSavedInEditor | NotEditable | NotSavedInBuild |
                      NotUnloadedWhenUnused,  // 61
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Also sets bits that no flag names, so use it as a mask: value & ~flag clears a flag.
constexpr HideFlags operator~(HideFlags a) { return static_cast<HideFlags>(~static_cast<std::int32_t>(a)); }
// Needs every bit of flag: HasFlag(NotSavedInEditor, NotSaved) is false, since 4 & 52 is 4. None
// is always contained.
constexpr bool HasFlag(HideFlags value, HideFlags flag) { return (value & flag) == flag; }

}  // namespace VornEngine
