#pragma once
// Writes the little-endian binary form that records' own data blocks use, appending to a byte vector: 32-bit
// integers and floats, one-byte booleans, text as its UTF-8 byte count in 7-bit groups followed by the bytes, Guids
// in their 16-byte form, raw bytes, and arrays as an int32 count (-1 for none) followed by the elements.
// BinaryReader reads the same form back.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/formats/Guid.h"

namespace Formats {

class BinaryWriter {
 public:
  // Appends after what the vector already holds; the vector must outlive the writer.
  explicit BinaryWriter(std::vector<std::uint8_t>& output) : m_output(output) {}

  void WriteInt32(std::int32_t value);
  void WriteSingle(float value);
  void WriteBoolean(bool value);
  // More than 2147483647 bytes of text is ArgumentOutOfRangeException: the reader's count is a 32-bit one.
  void WriteString(std::string_view text);
  void WriteGuid(const Guid& value);
  // The bytes themselves, no count.
  void WriteBytes(std::span<const std::uint8_t> bytes);

  // The count (or -1 for none), then each element through writeOne.
  template <class T, class F>
  void WriteArray(const std::optional<std::vector<T>>& items, F writeOne) {
    if (!items) {
      WriteInt32(-1);
      return;
    }
    WriteCount(items->size());
    for (const T& item : *items) writeOne(*this, item);
  }
  void WriteInt32Array(const std::optional<std::vector<std::int32_t>>& items) {
    WriteArray(items, [](BinaryWriter& writer, std::int32_t value) { writer.WriteInt32(value); });
  }

  // Bytes written so far, the caller's earlier bytes included: the position a block starts or ends at.
  std::size_t Position() const { return m_output.size(); }

 private:
  // ArgumentOutOfRangeException past 2147483647.
  void WriteCount(std::size_t count);

  std::vector<std::uint8_t>& m_output;
};

}  // namespace Formats
