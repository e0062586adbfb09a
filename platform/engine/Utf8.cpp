/*
 * Scans text once, sequence by sequence, and stops at the first one that is not well-formed UTF-8;
 * the yes-or-no check is that same scan finding nothing, so empty text passes.
 */
#include "platform/engine/Utf8.h"

namespace VornEngine::Utf8 {

bool IsValid(std::string_view text) { return FindInvalid(text) == std::string_view::npos; }

std::size_t FindInvalid(std::string_view text) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  const auto* p = begin;
  while (p < end) {
    unsigned char lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    int length;
    // The bounds of the second byte rule out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // Stray continuation bytes, C0, C1 and F5 upwards end up here.
      return static_cast<std::size_t>(p - begin);
    }
    // The length test comes first because it keeps p[1] and the loop below inside the text. E2 82
    // at the very end fails it, giving the offset of E2.
    if (end - p < length || p[1] < low || p[1] > high) return static_cast<std::size_t>(p - begin);
    for (int i = 2; i < length; ++i) {
      if (p[i] < 0x80 || p[i] > 0xBF) return static_cast<std::size_t>(p - begin);
    }
    p += length;
  }
  return std::string_view::npos;
}

}  // namespace VornEngine::Utf8
