/*
 * Decodes UTF-8 into UTF-16 units, each paired with the bytes of its character. Malformed input
 * yields a replacement unit, and decoding resumes at the next byte.
 */
#include "generators/Utf16Units.h"

namespace Tavrin {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

std::vector<Utf16Unit> Utf16Units(const std::string& text) {
  std::vector<Utf16Unit> units;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Length 0 marks a byte that cannot start a sequence, such as a stray continuation byte.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length, this rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two
    // bytes need.
    const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= minimum[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!valid) {
      units.push_back({kReplacement, "\xEF\xBF\xBD"});
      ++i;
      continue;
    }
    const std::string bytes = text.substr(i, static_cast<std::size_t>(length));
    if (code < 0x10000) {
      units.push_back({static_cast<char16_t>(code), bytes});
    } else {
      // Characters above U+FFFF become a surrogate pair, and both halves carry the full bytes:
      // U+1F600 gives D83D and DE00.
      units.push_back({static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)), bytes});
      units.push_back({static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)), bytes});
    }
    i += static_cast<std::size_t>(length);
  }
  return units;
}


}  // namespace Tavrin
