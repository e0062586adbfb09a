#pragma once
// Style flags of a text run. The values are stable: saved records carry them as numbers (1 bold, 2 italic,
// 4 underline, 8 lower case, 16 upper case, 32 small caps, 64 strikethrough); other bits are kept but not drawn.

#include <cstdint>

namespace VornEngine::UI {

enum class FontStyles : std::int32_t {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  Underline = 4,
  LowerCase = 8,
  UpperCase = 16,
  SmallCaps = 32,
  Strikethrough = 64,
};

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr FontStyles operator&(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasStyle(FontStyles styles, FontStyles flag) { return (styles & flag) == flag; }

}  // namespace VornEngine::UI
