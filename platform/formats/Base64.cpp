/*
 * Turns bytes into Base64 text and back, using one alphabet for both directions: the decode table
 * is built from it at compile time. Encoding packs three bytes into the low 24 bits of a word and
 * appends four characters to the caller's string. Decoding is a single pass that looks up each
 * character and emits up to three bytes whenever four non-space characters have come together.
 * Errors give the offset in the text as passed in, white space included.
 */
#include "platform/formats/Base64.h"

#include <array>

#include "platform/engine/Exceptions.h"

namespace Formats::Base64 {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The markers are negative so that they cannot be mistaken for a 6-bit value from 0 to 63.
constexpr std::int8_t INVALID = -1;
constexpr std::int8_t SPACE = -2;
constexpr std::int8_t PAD = -3;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  // The fill comes first, so that every character not set below stays invalid.
  for (auto& entry : table) entry = INVALID;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
  for (char c : {' ', '\t', '\n', '\r', '\f', '\v'}) table[static_cast<unsigned char>(c)] = SPACE;
  table['='] = PAD;
  return table;
}
constexpr auto DECODE = MakeDecodeTable();

[[noreturn]] void FailBase64(const std::string& why, std::size_t offset) {
  throw VornEngine::FormatException("Invalid Base64 text: " + why + " at offset " + std::to_string(offset) + ".");
}

}  // namespace

void AppendEncoded(std::string& out, std::span<const std::uint8_t> bytes) {
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The bytes 4D 61 6E make 0x4D616E, which splits into 19, 22, 5 and 46, or "TWFu".
    std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += ALPHABET[group >> 18];
    out += ALPHABET[(group >> 12) & 63];
    out += ALPHABET[(group >> 6) & 63];
    out += ALPHABET[group & 63];
  }
  std::size_t rest = bytes.size() - i;
  if (rest == 0) return;
  std::uint32_t group = std::uint32_t{bytes[i]} << 16;
  if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
  // A single byte 4D gives 19 and 16, with the missing low bits as zeros, so the text is "TQ==".
  out += ALPHABET[group >> 18];
  out += ALPHABET[(group >> 12) & 63];
  out += rest == 2 ? ALPHABET[(group >> 6) & 63] : '=';
  out += '=';
}

std::string Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  AppendEncoded(out, bytes);
  return out;
}

std::vector<std::uint8_t> Decode(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int inGroup = 0;  // characters of the current 4-character group, padding included
  int padding = 0;  // "=" in the current group
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::int8_t code = DECODE[static_cast<unsigned char>(text[i])];
    if (code == SPACE) continue;
    if (code == INVALID) FailBase64("unexpected character", i);
    if (code == PAD) {
      // One character holds just 6 bits, less than a byte, so padding can only be third or fourth
      // in a group.
      if (inGroup < 2) FailBase64("misplaced padding", i);
      ++padding;
      ++inGroup;
    } else {
      if (padding > 0) FailBase64("data after padding", i);
      group = (group << 6) | static_cast<std::uint32_t>(code);
      ++inGroup;
    }
    if (inGroup < 4) continue;
    if (padding == 0) {
      bytes.push_back(static_cast<std::uint8_t>(group >> 16));
      bytes.push_back(static_cast<std::uint8_t>(group >> 8));
      bytes.push_back(static_cast<std::uint8_t>(group));
    } else {
      // "xx==" carries one byte, "xxx=" two. Non-zero unused low bits are tolerated, as most decoders do.
      group <<= 6 * padding;
      // For "TQ==" the 12 bits 0x4D0 were shifted up by 12 to 0x4D0000, whose top byte is 4D.
      bytes.push_back(static_cast<std::uint8_t>(group >> 16));
      if (padding == 1) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    }
    group = 0;
    inGroup = 0;
    if (padding > 0) {
      // A padded group ends the data.
      for (std::size_t j = i + 1; j < text.size(); ++j) {
        if (DECODE[static_cast<unsigned char>(text[j])] != SPACE) FailBase64("data after padding", j);
      }
      return bytes;
    }
  }
  // Text that ends inside a group is refused, while empty text gives no bytes.
  if (inGroup != 0) FailBase64("incomplete final group", text.size());
  return bytes;
}

}  // namespace Formats::Base64
