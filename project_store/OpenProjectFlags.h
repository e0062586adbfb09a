#pragma once
// What opening a project does besides opening it.

#include <cstdint>

namespace Arbelt::QvSL {

enum class OpenProjectFlags : std::int32_t {
  None = 0,
  ClearScene = 1,
  // Includes the bit of ClearScene.
  CreateNewScene = 3,
  DestroyObjects = 4,
  Default = 7,
};

constexpr OpenProjectFlags operator|(OpenProjectFlags a, OpenProjectFlags b) {
  return static_cast<OpenProjectFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr OpenProjectFlags operator&(OpenProjectFlags a, OpenProjectFlags b) {
  return static_cast<OpenProjectFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// True when every bit of the flag is set.
constexpr bool HasFlag(OpenProjectFlags value, OpenProjectFlags flag) { return (value & flag) == flag; }

}  // namespace Arbelt::QvSL
