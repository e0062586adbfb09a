#pragma once
// Writes protocol-buffers fields onto the end of a caller's byte vector: a field header, then exactly one value of
// a kind that fits the header's wire type. Sub-items are opened and closed around nested content; the writer fills
// in the shortest length when a sub-item closes. It never writes groups or packed blocks.
//
// A failed write leaves what was written so far in the vector: write into a scratch vector and keep it only when
// the whole write succeeded.

#include <google/protobuf/io/coded_stream.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/formats/DateTime.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireType.h"

namespace Formats {

// The small writes are inline, so a record's routine writes its fields without a call per header and value: a few
// compares guard each one and every refusal is out of line. That is why libprotobuf's coded-stream header is part of
// this one. The hottest ones are forced inline: the generated routine files are large enough that the compiler
// stops inlining ordinary inline functions in them part way through.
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
  [[gnu::always_inline]] void WriteFieldHeader(int number, WireType type) {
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
  [[gnu::always_inline]] void WriteUInt64(std::uint64_t value) {
    TakeHeader(WireType::Varint);
    AppendVarint(value);
  }
  void WriteBool(bool value) { WriteUInt64(value ? 1 : 0); }
  // Fixed32 and Fixed64, little-endian.
  [[gnu::always_inline]] void WriteFloat(float value) {
    TakeHeader(WireType::Fixed32);
    AppendFixed32(std::bit_cast<std::uint32_t>(value));
  }
  [[gnu::always_inline]] void WriteDouble(double value) {
    TakeHeader(WireType::Fixed64);
    AppendFixed64(std::bit_cast<std::uint64_t>(value));
  }
  // A run of fixed32 fields numbered from firstNumber up, one for each value but those equal to zero (both zeros),
  // which are left out; the same bytes as a header and WriteFloat for each, appended at once.
  [[gnu::always_inline]] void WriteFloatFields(int firstNumber, std::span<const float> values) {
    CheckRun(firstNumber, static_cast<int>(values.size()), WireType::Fixed32);
    using google::protobuf::io::CodedOutputStream;
    std::size_t size = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] == 0) continue;
      size += CodedOutputStream::VarintSize32(Tag(firstNumber + static_cast<int>(i), WireType::Fixed32)) + 4;
    }
    std::uint8_t* p = Extend(size);
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] == 0) continue;
      p = CodedOutputStream::WriteVarint32ToArray(Tag(firstNumber + static_cast<int>(i), WireType::Fixed32), p);
      p = CodedOutputStream::WriteLittleEndian32ToArray(std::bit_cast<std::uint32_t>(values[i]), p);
    }
  }
  // A run of varint fields all of one number, one for each value: the same bytes as a header and WriteInt64 (signed
  // types, sign-extended) or WriteUInt64 for each, appended at once.
  template <class T>
    requires std::is_integral_v<T>
  void WriteVarintFields(int number, std::span<const T> values) {
    CheckRun(number, values.empty() ? 0 : 1, WireType::Varint);
    using google::protobuf::io::CodedOutputStream;
    const std::uint32_t tag = Tag(number, WireType::Varint);
    std::size_t size = values.size() * CodedOutputStream::VarintSize32(tag);
    for (const T value : values) size += CodedOutputStream::VarintSize64(VarintBits(value));
    std::uint8_t* p = Extend(size);
    for (const T value : values) {
      p = CodedOutputStream::WriteVarint32ToArray(tag, p);
      p = CodedOutputStream::WriteVarint64ToArray(VarintBits(value), p);
    }
  }
  // A run of fixed32 fields all of one number, one for each value, zeros included: the same bytes as a header and
  // WriteFloat for each, appended at once.
  [[gnu::always_inline]] void WriteFixed32Fields(int number, std::span<const float> values) {
    CheckRun(number, values.empty() ? 0 : 1, WireType::Fixed32);
    using google::protobuf::io::CodedOutputStream;
    const std::uint32_t tag = Tag(number, WireType::Fixed32);
    std::uint8_t* p = Extend(values.size() * (CodedOutputStream::VarintSize32(tag) + 4));
    for (const float value : values) {
      p = CodedOutputStream::WriteVarint32ToArray(tag, p);
      p = CodedOutputStream::WriteLittleEndian32ToArray(std::bit_cast<std::uint32_t>(value), p);
    }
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
  [[gnu::always_inline]] SubItemToken StartSubItem(const void* owner) {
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
  [[gnu::always_inline]] void EndSubItem(SubItemToken token) {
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

  // A field number in range and a wire type other than the groups and the two undefined ones.
  static bool IsWritable(int number, WireType type) {
    constexpr unsigned WRITABLE_TYPES = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 5);
    const auto bits = static_cast<unsigned>(type);
    return static_cast<unsigned>(number - 1) < MAX_FIELD_NUMBER && bits < 8 && ((WRITABLE_TYPES >> bits) & 1u);
  }
  static std::uint32_t Tag(int number, WireType type) {
    return (static_cast<std::uint32_t>(number) << 3) | static_cast<std::uint32_t>(type);
  }
  template <class T>
  static std::uint64_t VarintBits(T value) {
    if constexpr (std::is_signed_v<T>) {
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    } else {
      return static_cast<std::uint64_t>(value);
    }
  }
  // The fields numbered first to first + count - 1 may be written now, as WriteFieldHeader checks each one.
  void CheckRun(int first, int count, WireType type) const {
    if (count == 0) return;
    if (m_pending != NO_HEADER || !IsWritable(first, type) || !IsWritable(first + count - 1, type)) [[unlikely]] {
      RefuseHeader(IsWritable(first, type) ? first + count - 1 : first, type);
    }
  }
  [[noreturn]] void RefuseHeader(int number, WireType type) const;
  [[noreturn]] void RefuseValue(WireType expected) const;
  [[noreturn]] void RefuseEnd(SubItemToken token) const;
  void CheckDeepSubItem(std::size_t depth, const void* owner) const;
  void WriteLongLength(std::size_t lengthAt, std::size_t length);

  [[gnu::always_inline]] void TakeHeader(WireType expected) {
    if (m_pending != expected) [[unlikely]] {
      RefuseValue(expected);
    }
    m_pending = NO_HEADER;
  }
  // Makes room for count more bytes, growing the output faster than the vector would on its own.
  [[gnu::always_inline]] void EnsureRoom(std::size_t count) {
    if (m_output.capacity() - m_output.size() < count) [[unlikely]] {
      Grow(count);
    }
  }
  void Grow(std::size_t count);
  // The vector holds exactly the bytes written after every call, and room is made first. Encodings of one or two
  // bytes (most headers and lengths) go out as push_backs, which are inline where the compiler allows; longer ones
  // lengthen the vector once by their size and are encoded in place, where a range insert from a stack buffer
  // would cost a call and a copy. Byte-by-byte push_backs cost more there: each byte's store may alias the
  // vector's end, so the next push_back waits for that end to be stored and loaded again.
  [[gnu::always_inline]] std::uint8_t* Extend(std::size_t count) {
    EnsureRoom(count);
    const std::size_t at = m_output.size();
    m_output.resize(at + count);
    return m_output.data() + at;
  }
  [[gnu::always_inline]] void AppendVarint(std::uint64_t value) {
    EnsureRoom(2);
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
    google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(
        value, Extend(google::protobuf::io::CodedOutputStream::VarintSize64(value)));
  }
  [[gnu::always_inline]] void AppendFixed32(std::uint32_t value) {
    google::protobuf::io::CodedOutputStream::WriteLittleEndian32ToArray(value, Extend(4));
  }
  [[gnu::always_inline]] void AppendFixed64(std::uint64_t value) {
    google::protobuf::io::CodedOutputStream::WriteLittleEndian64ToArray(value, Extend(8));
  }
  [[gnu::always_inline]] void AppendTag(int number, WireType type) {
    AppendVarint(Tag(number, type));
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
