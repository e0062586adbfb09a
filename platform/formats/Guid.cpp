/*
 * Makes, parses, prints and hashes 16-byte identifiers. The bytes are held in the order the text
 * shows them, so parsing and printing walk them straight through, while FromBytes and ToBytes
 * reorder them through one shared table and thus undo each other. Parse is TryParse with an
 * exception in place of the empty result.
 */
#include "platform/formats/Guid.h"

#include <openssl/rand.h>

#include "platform/engine/Exceptions.h"

namespace Formats {

namespace {

// Where each text-order byte sits in the byte form.
constexpr std::array<int, 16> BYTE_FORM_POSITION = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// ---- Making ----

Guid Guid::NewGuid() {
  Guid guid;
  // Anything but 1 means the bytes can't be relied on, so no Guid is returned.
  if (RAND_bytes(guid.m_text.data(), static_cast<int>(guid.m_text.size())) != 1) {
    throw VornEngine::InvalidOperationException("The system's random source failed.");
  }
  guid.m_text[6] = static_cast<std::uint8_t>((guid.m_text[6] & 0x0F) | 0x40);  // version 4
  guid.m_text[8] = static_cast<std::uint8_t>((guid.m_text[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return guid;
}

Guid Guid::FromBytes(std::span<const std::uint8_t, 16> bytes) {
  Guid guid;
  // The first three groups are reversed in the byte form: text starting 00112233-4455-6677 is
  // stored as 33 22 11 00 55 44 77 66, and the last eight bytes keep their order.
  for (int i = 0; i < 16; ++i) guid.m_text[static_cast<std::size_t>(i)] = bytes[BYTE_FORM_POSITION[i]];
  return guid;
}

// ---- Text ----

std::optional<Guid> Guid::TryParse(std::string_view text) {
  bool dashed = text.size() == 36;
  if (!dashed && text.size() != 32) return std::nullopt;
  Guid guid;
  std::size_t at = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    // These are positions in the text, counting the dashes already passed. With the length fixed
    // at 36 or 32, sixteen pairs and any dashes use up the text exactly, so at + 1 stays inside
    // it.
    if (dashed && (at == 8 || at == 13 || at == 18 || at == 23)) {
      if (text[at] != '-') return std::nullopt;
      ++at;
    }
    int high = HexValue(text[at]), low = HexValue(text[at + 1]);
    // Also refuses a 32-character text that contains dashes, since HexValue gives -1 for them.
    if (high < 0 || low < 0) return std::nullopt;
    guid.m_text[i] = static_cast<std::uint8_t>(high * 16 + low);
    at += 2;
  }
  return guid;
}

Guid Guid::Parse(std::string_view text) {
  if (auto guid = TryParse(text)) return *guid;
  throw VornEngine::FormatException("'" + std::string(text) + "' is not a Guid in the N or D form.");
}

std::string Guid::ToString(char format) const {
  if (format != 'N' && format != 'n' && format != 'D' && format != 'd') {
    throw VornEngine::ArgumentException("A Guid is written in the N or D form.", "format");
  }
  bool dashed = format == 'D' || format == 'd';
  static constexpr char HEX[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < 16; ++i) {
    // Here the index counts bytes, not characters: dashes before bytes 4, 6, 8 and 10 land at text
    // positions 8, 13, 18 and 23, where TryParse expects them.
    if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
    text += HEX[m_text[i] >> 4];
    text += HEX[m_text[i] & 0xF];
  }
  return text;
}

// ---- Bytes ----

std::array<std::uint8_t, 16> Guid::ToBytes() const {
  std::array<std::uint8_t, 16> bytes{};
  for (int i = 0; i < 16; ++i) bytes[static_cast<std::size_t>(BYTE_FORM_POSITION[i])] = m_text[static_cast<std::size_t>(i)];
  return bytes;
}

// ---- Comparing ----

std::size_t Guid::Hash() const {
  // FNV-1a over the bytes: random Guids need no better mixing.
  std::uint64_t hash = 14695981039346656037ull;
  // The unsigned product wraps at 64 bits by design, and the result depends on byte order as well
  // as values.
  for (std::uint8_t b : m_text) hash = (hash ^ b) * 1099511628211ull;
  return static_cast<std::size_t>(hash);
}

}  // namespace Formats
