/*
 * Bytes pairs up the hex digits it finds, and Text writes upper-case pairs with one space between
 * them, so text that went through both comes back in one uniform layout.
 */
#pragma once
// Hex text to bytes and back for the wire tests: "08 96 01" <-> {0x08, 0x96, 0x01}.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace WireHex {

inline std::vector<std::uint8_t> Bytes(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  // Holds the first digit of a pair, or -1 when none is waiting. A last digit without a partner is
  // dropped.
  int high = -1;
  for (char c : hex) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    // Other characters are skipped, even inside a pair, so tests can space bytes freely to group
    // fields.
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  return bytes;
}

inline std::string Text(const std::vector<std::uint8_t>& bytes) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t b : bytes) {
    if (!text.empty()) text += ' ';
    text += DIGITS[b >> 4];
    text += DIGITS[b & 15];
  }
  return text;
}

}  // namespace WireHex
