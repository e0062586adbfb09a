#pragma once
// A colour as four bytes (r, g, b, a): pixels and vertex colours. Converts to and from Color implicitly.

#include <cstdint>

#include "platform/engine/Color.h"

namespace VornEngine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  // Spelled out so that parenthesised construction also builds where the compiler does not yet take it for
  // aggregates; the type stays trivially copyable.
  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}

  // ---- Conversions ----
  // Each byte divided by 255. The way back is Color's conversion operator.
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  // ---- Operators ----
  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace VornEngine
