#pragma once
// Writes protocol-buffers fields onto the end of a caller's byte vector: a field header, then exactly one value of
// a kind that fits the header's wire type. Sub-items are opened and closed around nested content; the writer fills
// in the shortest length when a sub-item closes. It never writes groups or packed blocks.
//
// A failed write leaves what was written so far in the vector: write into a scratch vector and keep it only when
// the whole write succeeded.

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/formats/DateTime.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireType.h"

namespace Formats {

// The small writes are inline, so a record's routine writes its fields without a call per header and value: a few
// compares guard each one and every refusal is out of line. That is why libprotobuf's coded-stream header is part of
// this one.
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
  void WriteFieldHeader(int number, WireType type) {
    if (m_pending != NO_HEADER || !IsWritable(number, type)) [[unlikely]] {
      RefuseHeader(number, type);
    }
    AppendTag(number, type);
    m_pending = type;
    m_pendingNumber = number;
  }

  // Varint values. Negative signed values take the ten-byte sign-extended form.
  void WriteInt32(std::int32_t value) { WriteInt64(value); }
  void WriteInt64(std::int64_t value) { WriteUInt64(static_cast<std::uint64_t>(value)); }
  void WriteUInt32(std::uint32_t value) { WriteUInt64(value); }
  void WriteUInt64(std::uint64_t value) {
    TakeHeader(WireType::Varint);
    AppendVarint(value);
  }
  void WriteBool(bool value) { WriteUInt64(value ? 1 : 0); }
  // Fixed32 and Fixed64, little-endian.
  void WriteFloat(float value) {
    TakeHeader(WireType::Fixed32);
    AppendFixed32(std::bit_cast<std::uint32_t>(value));
  }
  void WriteDouble(double value) {
    TakeHeader(WireType::Fixed64);
    AppendFixed64(std::bit_cast<std::uint64_t>(value));
  }
  // Length-delimited values and the Guid, decimal and date-time sub-messages.
  void WriteString(std::string_view value);
  void WriteBytes(std::span<const std::uint8_t> value);
  void WriteGuid(const Guid& value);
  void WriteDecimal(const Decimal& value);
  void WriteDateTime(const DateTime& value);

  // Opens a sub-item after a length-delimited header. owner is the record the content belongs to, or nullptr;
  // opening one at depth 26 or more for an owner that already owns an open sub-item at such a depth throws
  // WireDataException ("A record contains itself…"), as does nesting past the depth limit.
  SubItemToken StartSubItem(const void* owner) {
    TakeHeader(WireType::LengthDelimited);
    const std::size_t depth = m_open.size() + 1;
    if (depth >= m_checkedDepth) [[unlikely]] {
      CheckDeepSubItem(depth, owner);
    }
    m_open.push_back({m_output.size(), owner});
    EnsureRoom(1);
    m_output.push_back(0);
    return {depth};
  }
  // Closes the innermost open sub-item; another token throws InvalidOperationException.
  void EndSubItem(SubItemToken token) {
    if (token.depth == 0 || token.depth != m_open.size() || m_pending != NO_HEADER) [[unlikely]] {
      RefuseEnd(token);
    }
    const std::size_t lengthAt = m_open.back().lengthAt;
    m_open.pop_back();
    const std::size_t length = m_output.size() - lengthAt - 1;
    if (length < 0x80) [[likely]] {
      m_output[lengthAt] = static_cast<std::uint8_t>(length);
    } else {
      WriteLongLength(lengthAt, length);
    }
  }

  std::size_t Position() const { return m_output.size(); }

 private:
  struct OpenSubItem {
    std::size_t lengthAt;  // where the one reserved length byte sits
    const void* owner;
  };
  // No header waits for its value.
  static constexpr WireType NO_HEADER = static_cast<WireType>(0xFF);
  static constexpr int MAX_FIELD_NUMBER = (1 << 29) - 1;
  static constexpr std::size_t MAX_VARINT_SIZE = 10;

  // A field number in range and a wire type other than the groups and the two undefined ones.
  static bool IsWritable(int number, WireType type) {
    constexpr unsigned WRITABLE_TYPES = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 5);
    const auto bits = static_cast<unsigned>(type);
    return static_cast<unsigned>(number - 1) < MAX_FIELD_NUMBER && bits < 8 && ((WRITABLE_TYPES >> bits) & 1u);
  }
  [[noreturn]] void RefuseHeader(int number, WireType type) const;
  [[noreturn]] void RefuseValue(WireType expected) const;
  [[noreturn]] void RefuseEnd(SubItemToken token) const;
  void CheckDeepSubItem(std::size_t depth, const void* owner) const;
  void WriteLongLength(std::size_t lengthAt, std::size_t length);

  void TakeHeader(WireType expected) {
    if (m_pending != expected) [[unlikely]] {
      RefuseValue(expected);
    }
    m_pending = NO_HEADER;
  }
  // Makes room for count more bytes, growing the output faster than the vector would on its own.
  void EnsureRoom(std::size_t count) {
    if (m_output.capacity() - m_output.size() < count) [[unlikely]] {
      Grow(count);
    }
  }
  void Grow(std::size_t count);
  // The vector holds exactly the bytes written after every call, and room is made first. Encodings of one or two
  // bytes (most headers and lengths) go out as push_backs, which are inline; longer ones are encoded on the stack
  // and appended with one range insert. Byte-by-byte push_backs cost more there: each byte's store may alias the
  // vector's end, so the next push_back waits for that end to be stored and loaded again.
  void AppendEncoded(const std::uint8_t* begin, const std::uint8_t* end) {
    m_output.insert(m_output.end(), begin, end);
  }
  void AppendVarint(std::uint64_t value) {
    EnsureRoom(MAX_VARINT_SIZE);
    std::vector<std::uint8_t>& output = m_output;  // read once: a byte stored may alias this writer's members too
    if (value < 0x80) {
      output.push_back(static_cast<std::uint8_t>(value));
      return;
    }
    if (value < 0x4000) {  // headers of fields 16 to 2047
      output.push_back(static_cast<std::uint8_t>(value | 0x80));
      output.push_back(static_cast<std::uint8_t>(value >> 7));
      return;
    }
    AppendLongVarint(value);
  }
  void AppendLongVarint(std::uint64_t value);  // out of line, so the short forms above inline where they are used
  void AppendFixed32(std::uint32_t value) {
    EnsureRoom(4);
    std::uint8_t buffer[4];
    AppendEncoded(buffer, google::protobuf::io::CodedOutputStream::WriteLittleEndian32ToArray(value, buffer));
  }
  void AppendFixed64(std::uint64_t value) {
    EnsureRoom(8);
    std::uint8_t buffer[8];
    AppendEncoded(buffer, google::protobuf::io::CodedOutputStream::WriteLittleEndian64ToArray(value, buffer));
  }
  void AppendTag(int number, WireType type) {
    using google::protobuf::internal::WireFormatLite;
    AppendVarint(WireFormatLite::MakeTag(number, static_cast<WireFormatLite::WireType>(type)));
  }

  std::vector<std::uint8_t>& m_output;
  int m_maxDepth;
  // The first depth at which opening a sub-item needs the slow checks: past the limit, or the recursion check.
  std::size_t m_checkedDepth;
  WireType m_pending = NO_HEADER;
  int m_pendingNumber = 0;
  std::vector<OpenSubItem> m_open;
};

}  // namespace Formats
