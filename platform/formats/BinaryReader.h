#pragma once
// Reads the form BinaryWriter writes, over a span of bytes. The data is outside input: a count below -1, an array
// whose elements cannot fit in the bytes left, a text length past the end and a boolean other than 0 or 1 throw
// InvalidDataException naming the offset, before anything is allocated for them; running out of bytes anywhere else
// throws EndOfStreamException.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/formats/Guid.h"

namespace Formats {

class BinaryReader {
 public:
  // The span must outlive the reader.
  explicit BinaryReader(std::span<const std::uint8_t> data) : m_data(data) {}

  std::int32_t ReadInt32();
  float ReadSingle();
  bool ReadBoolean();
  std::string ReadString();
  Guid ReadGuid();
  // Exactly count bytes.
  std::vector<std::uint8_t> ReadBytes(std::size_t count);
  // The next count bytes in place, consumed (valid while the span is): for arrays copied in one go.
  std::span<const std::uint8_t> ReadView(std::size_t count) { return Take(count); }
  // An array's count: none for -1; InvalidDataException below -1 and when that many elements of minElementBytes
  // (1 or more) cannot fit in the bytes left.
  std::optional<std::size_t> ReadCount(std::size_t minElementBytes);

  // None for the count -1, else that many elements read through readOne. Every element takes at least
  // minElementBytes (1 or more), which bounds the count by the bytes left before the array is made.
  template <class T, class F>
  std::optional<std::vector<T>> ReadArray(std::size_t minElementBytes, F readOne) {
    const std::optional<std::size_t> count = ReadCount(minElementBytes);
    if (!count) return std::nullopt;
    std::vector<T> items;
    items.reserve(*count);
    for (std::size_t i = 0; i < *count; ++i) items.push_back(readOne(*this));
    return items;
  }
  std::optional<std::vector<std::int32_t>> ReadInt32Array() {
    return ReadArray<std::int32_t>(4, [](BinaryReader& reader) { return reader.ReadInt32(); });
  }

  std::size_t Position() const { return m_position; }
  std::size_t Remaining() const { return m_data.size() - m_position; }

 private:
  // The next n bytes, consumed; EndOfStreamException when fewer remain.
  std::span<const std::uint8_t> Take(std::size_t n);
  // The text length: up to five 7-bit groups holding a non-negative 32-bit value.
  std::int32_t Read7BitCount();
  [[noreturn]] void Refuse(std::size_t offset, const std::string& what) const;

  std::span<const std::uint8_t> m_data;
  std::size_t m_position = 0;
};

}  // namespace Formats
