/*
 * Decodes little-endian values from a byte span by moving one position forward. All reads go
 * through Take, which checks the bytes left before it moves. Lengths and counts read from the data
 * are compared with what remains before memory is set aside for them. A refused value is reported
 * at the offset where it began, so methods save the position first; the bytes already read stay
 * consumed.
 */
#include "platform/formats/BinaryReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "platform/engine/Exceptions.h"

namespace Formats {

std::int32_t BinaryReader::ReadInt32() {
  const std::span<const std::uint8_t> bytes = Take(4);
  std::uint32_t bits = 0;
  // Goes from the last byte down, so the first is the lowest whatever the host's byte order: 2C 01
  // 00 00 gives 300.
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | bytes[static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(bits);
}

float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadInt32()); }

bool BinaryReader::ReadBoolean() {
  const std::size_t offset = m_position;
  const std::uint8_t byte = Take(1)[0];
  if (byte > 1) Refuse(offset, fmt::format("a boolean of {0}", byte));
  return byte == 1;
}

std::string BinaryReader::ReadString() {
  const std::size_t offset = m_position;
  const auto count = static_cast<std::size_t>(Read7BitCount());
  // The length counts bytes, not characters.
  if (count > Remaining()) {
    Refuse(offset, fmt::format("a text of {0} bytes where {1} remain", count, Remaining()));
  }
  const std::span<const std::uint8_t> bytes = Take(count);
  return {bytes.begin(), bytes.end()};
}

Guid BinaryReader::ReadGuid() { return Guid::FromBytes(Take(16).first<16>()); }

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
  const std::span<const std::uint8_t> bytes = Take(count);
  return {bytes.begin(), bytes.end()};
}

std::span<const std::uint8_t> BinaryReader::Take(std::size_t n) {
  // Comparing n with the remainder, not adding it to the position, keeps a huge n from wrapping
  // round.
  if (n > Remaining()) {
    throw VornEngine::EndOfStreamException(
        fmt::format("Unable to read {0} bytes at offset {1}: {2} remain", n, m_position, Remaining()));
  }
  const std::span<const std::uint8_t> bytes = m_data.subspan(m_position, n);
  m_position += n;
  return bytes;
}

std::optional<std::size_t> BinaryReader::ReadCount(std::size_t minElementBytes) {
  const std::size_t offset = m_position;
  const std::int32_t count = ReadInt32();
  // -1 stands for no array at all, distinct from 0, an empty one.
  if (count == -1) return std::nullopt;
  if (count < -1) Refuse(offset, fmt::format("an array count of {0}", count));
  const auto elements = static_cast<std::size_t>(count);
  // Dividing avoids an overflowing product: with 10 bytes left and 4 per element, 10 / 4 = 2, so 3
  // elements are refused.
  if (elements > Remaining() / std::max<std::size_t>(minElementBytes, 1)) {
    Refuse(offset, fmt::format("an array of {0} elements where {1} bytes remain", count, Remaining()));
  }
  return elements;
}

std::int32_t BinaryReader::Read7BitCount() {
  const std::size_t offset = m_position;
  std::uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const std::uint8_t byte = Take(1)[0];
    // The fifth group holds the top four bits of 32; anything above them is not a count.
    if (shift == 28 && byte > 0x07) Refuse(offset, "a text length beyond 2147483647");
    // Low groups come first: AC 02 gives 44 + (2 << 7) = 300. A fifth byte of at most 7 keeps the
    // result within a positive int32 and also has no continuation bit, so it ends the loop.
    value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return static_cast<std::int32_t>(value);
  }
  Refuse(offset, "a text length beyond 2147483647");
}

void BinaryReader::Refuse(std::size_t offset, const std::string& what) const {
  throw VornEngine::InvalidDataException(fmt::format("Binary data at offset {0} holds {1}", offset, what));
}

}  // namespace Formats
