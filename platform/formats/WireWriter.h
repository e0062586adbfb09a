#pragma once
// Writes protocol-buffers fields onto the end of a caller's byte vector: a field header, then exactly one value of
// a kind that fits the header's wire type. Sub-items are opened and closed around nested content; the writer fills
// in the shortest length when a sub-item closes. It never writes groups or packed blocks.
//
// A failed write leaves what was written so far in the vector: write into a scratch vector and keep it only when
// the whole write succeeded.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/formats/DateTime.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireType.h"

namespace Formats {

class WireWriter {
 public:
  // The reader's default nesting limit; the writer refuses to nest deeper so it never writes what cannot be read.
  static constexpr int DEFAULT_MAX_DEPTH = 256;
  // From this depth on an owned sub-item is checked against the open sub-items of the same owner.
  static constexpr int RECURSION_CHECK_DEPTH = 26;

  // Identifies an open sub-item; given back to EndSubItem.
  struct SubItemToken {
    std::size_t depth;
  };

  explicit WireWriter(std::vector<std::uint8_t>& output, int maxDepth = DEFAULT_MAX_DEPTH);

  // A header while another one still waits for its value throws InvalidOperationException, as does a value that
  // does not fit the waiting header's wire type or has no header. Field numbers run from 1 to 2^29 - 1.
  void WriteFieldHeader(int number, WireType type);

  // Varint values. Negative signed values take the ten-byte sign-extended form.
  void WriteInt32(std::int32_t value);
  void WriteInt64(std::int64_t value);
  void WriteUInt32(std::uint32_t value);
  void WriteUInt64(std::uint64_t value);
  void WriteBool(bool value);
  // Fixed32 and Fixed64, little-endian.
  void WriteFloat(float value);
  void WriteDouble(double value);
  // Length-delimited values and the Guid, decimal and date-time sub-messages.
  void WriteString(std::string_view value);
  void WriteBytes(std::span<const std::uint8_t> value);
  void WriteGuid(const Guid& value);
  void WriteDecimal(const Decimal& value);
  void WriteDateTime(const DateTime& value);

  // Opens a sub-item after a length-delimited header. owner is the record the content belongs to, or nullptr;
  // opening one at depth 26 or more for an owner that already owns an open sub-item at such a depth throws
  // WireDataException ("A record contains itself…"), as does nesting past the depth limit.
  SubItemToken StartSubItem(const void* owner);
  // Closes the innermost open sub-item; another token throws InvalidOperationException.
  void EndSubItem(SubItemToken token);

  std::size_t Position() const { return m_output.size(); }

 private:
  struct OpenSubItem {
    std::size_t lengthAt;  // where the one reserved length byte sits
    const void* owner;
  };

  void TakeHeader(WireType expected);
  // Makes room for count more bytes, growing the output faster than the vector would on its own.
  void EnsureRoom(std::size_t count) {
    if (m_output.capacity() - m_output.size() < count) Grow(count);
  }
  void Grow(std::size_t count);
  void AppendSmall(const std::uint8_t* begin, const std::uint8_t* end);
  void AppendVarint(std::uint64_t value);
  void AppendFixed32(std::uint32_t value);
  void AppendFixed64(std::uint64_t value);
  void AppendTag(int number, WireType type);

  std::vector<std::uint8_t>& m_output;
  int m_maxDepth;
  std::optional<WireType> m_pending;
  int m_pendingNumber = 0;
  std::vector<OpenSubItem> m_open;
};

}  // namespace Formats
