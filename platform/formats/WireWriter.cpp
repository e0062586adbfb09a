#include "platform/formats/WireWriter.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <bit>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireDataException.h"

namespace Formats {

namespace {

using google::protobuf::io::CodedOutputStream;
using google::protobuf::internal::WireFormatLite;

constexpr int MAX_FIELD_NUMBER = (1 << 29) - 1;
constexpr std::size_t MAX_VARINT_SIZE = 10;

}  // namespace

WireWriter::WireWriter(std::vector<std::uint8_t>& output, int maxDepth) : m_output(output), m_maxDepth(maxDepth) {}

// Each value is encoded on the stack and appended in one step: resizing the vector up and down again would clear
// bytes that are then overwritten.
void WireWriter::Grow(std::size_t count) {
  // Four times the capacity: a large output is copied about a third of its size in all instead of once more in
  // full, and the pages it never reaches are never touched.
  constexpr std::size_t GROWTH = 4;
  constexpr std::size_t MIN_CAPACITY = 256;
  m_output.reserve(std::max({m_output.capacity() * GROWTH, m_output.size() + count, MIN_CAPACITY}));
}

// A few encoded bytes, with room already made: stored one by one, as a range insert would call memmove for each.
void WireWriter::AppendSmall(const std::uint8_t* begin, const std::uint8_t* end) {
  for (const std::uint8_t* p = begin; p != end; ++p) m_output.push_back(*p);
}

void WireWriter::AppendVarint(std::uint64_t value) {
  EnsureRoom(MAX_VARINT_SIZE);
  if (value < 0x80) {  // most headers and lengths
    m_output.push_back(static_cast<std::uint8_t>(value));
    return;
  }
  std::uint8_t buffer[MAX_VARINT_SIZE];
  std::uint8_t* end = CodedOutputStream::WriteVarint64ToArray(value, buffer);
  AppendSmall(buffer, end);
}

void WireWriter::AppendFixed32(std::uint32_t value) {
  EnsureRoom(4);
  std::uint8_t buffer[4];
  CodedOutputStream::WriteLittleEndian32ToArray(value, buffer);
  AppendSmall(buffer, buffer + 4);
}

void WireWriter::AppendFixed64(std::uint64_t value) {
  EnsureRoom(8);
  std::uint8_t buffer[8];
  CodedOutputStream::WriteLittleEndian64ToArray(value, buffer);
  AppendSmall(buffer, buffer + 8);
}

void WireWriter::AppendTag(int number, WireType type) {
  AppendVarint(WireFormatLite::MakeTag(number, static_cast<WireFormatLite::WireType>(type)));
}

void WireWriter::WriteFieldHeader(int number, WireType type) {
  if (m_pending) {
    throw VornEngine::InvalidOperationException(
        fmt::format("Field {0} was given no value before the header of field {1}.", m_pendingNumber, number));
  }
  if (number < 1 || number > MAX_FIELD_NUMBER) {
    throw VornEngine::ArgumentOutOfRangeException(fmt::format("Field number {0} is out of range.", number),
                                                  "number");
  }
  if (type == WireType::StartGroup || type == WireType::EndGroup || static_cast<std::uint8_t>(type) > 5) {
    throw VornEngine::ArgumentException(fmt::format("Groups and wire type {0} are never written.",
                                                    WireTypeName(type)), "type");
  }
  AppendTag(number, type);
  m_pending = type;
  m_pendingNumber = number;
}

void WireWriter::TakeHeader(WireType expected) {
  if (!m_pending) {
    throw VornEngine::InvalidOperationException("A value was written without a field header.");
  }
  if (*m_pending != expected) {
    throw VornEngine::InvalidOperationException(
        fmt::format("Field {0} has wire type {1}; a {2} value does not fit it.", m_pendingNumber,
                    WireTypeName(*m_pending), WireTypeName(expected)));
  }
  m_pending.reset();
}

void WireWriter::WriteInt32(std::int32_t value) { WriteInt64(value); }

void WireWriter::WriteInt64(std::int64_t value) { WriteUInt64(static_cast<std::uint64_t>(value)); }

void WireWriter::WriteUInt32(std::uint32_t value) { WriteUInt64(value); }

void WireWriter::WriteUInt64(std::uint64_t value) {
  TakeHeader(WireType::Varint);
  AppendVarint(value);
}

void WireWriter::WriteBool(bool value) { WriteUInt64(value ? 1 : 0); }

void WireWriter::WriteFloat(float value) {
  TakeHeader(WireType::Fixed32);
  AppendFixed32(std::bit_cast<std::uint32_t>(value));
}

void WireWriter::WriteDouble(double value) {
  TakeHeader(WireType::Fixed64);
  AppendFixed64(std::bit_cast<std::uint64_t>(value));
}

void WireWriter::WriteString(std::string_view value) {
  WriteBytes({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

void WireWriter::WriteBytes(std::span<const std::uint8_t> value) {
  TakeHeader(WireType::LengthDelimited);
  AppendVarint(value.size());
  EnsureRoom(value.size());
  m_output.insert(m_output.end(), value.begin(), value.end());
}

void WireWriter::WriteGuid(const Guid& value) {
  const SubItemToken token = StartSubItem(nullptr);
  if (!value.IsEmpty()) {
    // Each half goes out as its eight bytes stand, which is their little-endian reading.
    const std::array<std::uint8_t, 16> bytes = value.ToBytes();
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    for (int i = 7; i >= 0; --i) {
      low = (low << 8) | bytes[static_cast<std::size_t>(i)];
      high = (high << 8) | bytes[static_cast<std::size_t>(i) + 8];
    }
    AppendTag(1, WireType::Fixed64);
    AppendFixed64(low);
    AppendTag(2, WireType::Fixed64);
    AppendFixed64(high);
  }
  EndSubItem(token);
}

void WireWriter::WriteDecimal(const Decimal& value) {
  const SubItemToken token = StartSubItem(nullptr);
  const std::uint64_t signScale = static_cast<std::uint64_t>(value.Scale()) * 2 + (value.IsNegative() ? 1 : 0);
  const std::uint64_t fields[] = {value.Low64(), value.High32(), signScale};
  for (int i = 0; i < 3; ++i) {
    if (fields[i] == 0) continue;
    AppendTag(i + 1, WireType::Varint);
    AppendVarint(fields[i]);
  }
  EndSubItem(token);
}

void WireWriter::WriteDateTime(const DateTime& value) {
  // The value in the largest unit of time that holds it exactly, counted from the Unix epoch; the two ends of the
  // range have a scale of their own.
  constexpr std::int64_t UNITS[] = {DateTime::TICKS_PER_DAY, DateTime::TICKS_PER_HOUR, DateTime::TICKS_PER_MINUTE,
                                    DateTime::TICKS_PER_SECOND, DateTime::TICKS_PER_MILLISECOND};
  constexpr std::int32_t TICKS_SCALE = 5;
  constexpr std::int32_t MIN_MAX_SCALE = 15;
  std::int64_t amount = 0;
  std::int32_t scale = TICKS_SCALE;
  if (value.Ticks() == DateTime::MAX_TICKS) {
    amount = 1;
    scale = MIN_MAX_SCALE;
  } else if (value.Ticks() == 0) {
    amount = -1;
    scale = MIN_MAX_SCALE;
  } else {
    const std::int64_t difference = value.Ticks() - DateTime::UNIX_EPOCH_TICKS;
    amount = difference;
    for (std::int32_t unit = 0; unit < TICKS_SCALE; ++unit) {
      if (difference % UNITS[unit] == 0) {
        amount = difference / UNITS[unit];
        scale = unit;
        break;
      }
    }
  }
  const SubItemToken token = StartSubItem(nullptr);
  if (amount != 0) {
    AppendTag(1, WireType::Varint);
    AppendVarint(WireFormatLite::ZigZagEncode64(amount));
  }
  if (scale != 0) {
    AppendTag(2, WireType::Varint);
    AppendVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(scale)));
  }
  EndSubItem(token);
}

WireWriter::SubItemToken WireWriter::StartSubItem(const void* owner) {
  TakeHeader(WireType::LengthDelimited);
  const int depth = static_cast<int>(m_open.size()) + 1;
  if (depth > m_maxDepth) {
    throw WireDataException(fmt::format("Records nest deeper than the limit of {0} sub-items", m_maxDepth),
                            m_pendingNumber, WireType::LengthDelimited, m_output.size());
  }
  if (owner != nullptr && depth >= RECURSION_CHECK_DEPTH) {
    const auto deep = m_open.begin() + (RECURSION_CHECK_DEPTH - 1);
    if (std::any_of(deep, m_open.end(), [owner](const OpenSubItem& open) { return open.owner == owner; })) {
      throw WireDataException(fmt::format("A record contains itself at nesting depth {0}", depth), m_pendingNumber,
                              WireType::LengthDelimited, m_output.size());
    }
  }
  m_open.push_back({m_output.size(), owner});
  EnsureRoom(1);
  m_output.push_back(0);
  return {m_open.size()};
}

void WireWriter::EndSubItem(SubItemToken token) {
  if (token.depth == 0 || token.depth != m_open.size()) {
    throw VornEngine::InvalidOperationException("Only the innermost open sub-item can be closed.");
  }
  if (m_pending) {
    throw VornEngine::InvalidOperationException(
        fmt::format("Field {0} was given no value before its sub-item closed.", m_pendingNumber));
  }
  const std::size_t lengthAt = m_open.back().lengthAt;
  m_open.pop_back();
  const std::size_t length = m_output.size() - lengthAt - 1;
  const std::size_t lengthSize = CodedOutputStream::VarintSize64(length);
  if (lengthSize > 1) {
    // The one reserved byte is too small: make room once, moving the content up.
    EnsureRoom(lengthSize - 1);
    m_output.insert(m_output.begin() + static_cast<std::ptrdiff_t>(lengthAt) + 1, lengthSize - 1, 0);
  }
  CodedOutputStream::WriteVarint64ToArray(length, m_output.data() + lengthAt);
}

}  // namespace Formats
