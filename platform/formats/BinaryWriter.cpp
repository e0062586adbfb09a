/*
 * Appends primitive values to the caller's vector in a fixed byte order, whatever the byte order
 * of the machine. Floats and array counts go through WriteInt32, so they share its layout. The
 * size checks throw before anything is appended, so a refused text or count leaves the output
 * unchanged.
 */
#include "platform/formats/BinaryWriter.h"

#include <array>
#include <bit>
#include <limits>

#include "platform/engine/Exceptions.h"

namespace Formats {
namespace {

constexpr std::size_t kMaxCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

}  // namespace

void BinaryWriter::WriteInt32(std::int32_t value) {
  // Shifting an unsigned copy keeps the sign out of it: -1 becomes FF FF FF FF, and 1 becomes 01
  // 00 00 00.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) m_output.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void BinaryWriter::WriteSingle(float value) { WriteInt32(std::bit_cast<std::int32_t>(value)); }

void BinaryWriter::WriteBoolean(bool value) { m_output.push_back(value ? 1 : 0); }

void BinaryWriter::WriteString(std::string_view text) {
  if (text.size() > kMaxCount) {
    throw VornEngine::ArgumentOutOfRangeException("Text longer than 2147483647 bytes cannot be written", "text");
  }
  auto count = static_cast<std::uint32_t>(text.size());
  while (count >= 0x80) {
    // The set high bit tells the reader that another group follows; the lowest seven bits go
    // first. A length of 300 gives AC 02, and an empty text gives the single byte 00.
    m_output.push_back(static_cast<std::uint8_t>(count | 0x80));
    count >>= 7;
  }
  m_output.push_back(static_cast<std::uint8_t>(count));
  m_output.insert(m_output.end(), text.begin(), text.end());
}

void BinaryWriter::WriteGuid(const Guid& value) {
  const std::array<std::uint8_t, 16> bytes = value.ToBytes();
  m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
  m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteCount(std::size_t count) {
  if (count > kMaxCount) {
    throw VornEngine::ArgumentOutOfRangeException("An array of more than 2147483647 elements cannot be written",
                                                  "items");
  }
  WriteInt32(static_cast<std::int32_t>(count));
}

}  // namespace Formats
