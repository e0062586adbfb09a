/*
 * Appends length-delimited values and sub-messages to the caller's vector, and carries the slow
 * paths behind the inline writes: growth, refusals, depth checks and long lengths. A header sets
 * m_pending and a value or StartSubItem consumes it, so at most one header waits at a time. The
 * Guid, decimal and date-time routines open a sub-item, append tags and numbers directly without
 * touching m_pending, then close it, which fills in the length.
 */
#include "platform/formats/WireWriter.h"

#include <fmt/format.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireDataException.h"

namespace Formats {

namespace {

using google::protobuf::io::CodedOutputStream;
using google::protobuf::internal::WireFormatLite;

}  // namespace

// m_checkedDepth is the limit clamped to 0..25, plus one. The default of 256 gives 26, where the
// recursion check starts; a limit of 10 gives 11, the first refused depth; a negative limit gives
// 1, so even the first sub-item is refused.
WireWriter::WireWriter(std::vector<std::uint8_t>& output, int maxDepth)
    : m_output(output),
      m_maxDepth(maxDepth),
      m_checkedDepth(static_cast<std::size_t>(std::clamp(maxDepth, 0, RECURSION_CHECK_DEPTH - 1)) + 1) {}

void WireWriter::Grow(std::size_t count) {
  // Four times the capacity: a large output is copied about a third of its size in all instead of once more in
  // full, and the pages it never reaches are never touched.
  constexpr std::size_t GROWTH = 4;
  constexpr std::size_t MIN_CAPACITY = 256;
  // The size + count term covers an append larger than the fourfold step: at capacity 256, ten
  // more bytes reserve 1024, but 5000 more reserve at least 5000.
  m_output.reserve(std::max({m_output.capacity() * GROWTH, m_output.size() + count, MIN_CAPACITY}));
}

void WireWriter::RefuseHeader(int number, WireType type) const {
  if (m_pending != NO_HEADER) {
    throw VornEngine::InvalidOperationException(
        fmt::format("Field {0} was given no value before the header of field {1}.", m_pendingNumber, number));
  }
  if (number < 1 || number > MAX_FIELD_NUMBER) {
    throw VornEngine::ArgumentOutOfRangeException(fmt::format("Field number {0} is out of range.", number),
                                                  "number");
  }
  throw VornEngine::ArgumentException(fmt::format("Groups and wire type {0} are never written.", WireTypeName(type)),
                                      "type");
}

void WireWriter::RefuseValue(WireType expected) const {
  if (m_pending == NO_HEADER) {
    throw VornEngine::InvalidOperationException("A value was written without a field header.");
  }
  throw VornEngine::InvalidOperationException(fmt::format("Field {0} has wire type {1}; a {2} value does not fit it.",
                                                          m_pendingNumber, WireTypeName(m_pending),
                                                          WireTypeName(expected)));
}

void WireWriter::WriteString(std::string_view value) {
  WriteBytes({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

void WireWriter::WriteBytes(std::span<const std::uint8_t> value) {
  TakeHeader(WireType::LengthDelimited);
  AppendVarint(value.size());
  // An empty value still gets its length byte of 0 but no copy, since its data pointer may be
  // null. value must not view the output vector, whose storage may move while room is made.
  if (!value.empty()) std::memcpy(Extend(value.size()), value.data(), value.size());
}

void WireWriter::WriteGuid(const Guid& value) {
  const SubItemToken token = StartSubItem(nullptr);
  // An empty Guid becomes a sub-item of length 0. Any other writes both halves, even a zero one:
  // two one-byte tags and two eight-byte numbers, 18 bytes.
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
  // The low bit is the sign, the rest the scale. A negative value with Low64 125, High32 0 and
  // scale 2 gives 5 here: field 1 holds 125, field 2 is left out, field 3 holds 5.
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
    // Units run from the day down, so the first exact division finds the largest one. 90 minutes
    // past the epoch gives amount 90, scale 2; the epoch itself gives 0 and 0, an empty sub-item.
    // With no match, the tick count and TICKS_SCALE stand.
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

void WireWriter::CheckDeepSubItem(std::size_t depth, const void* owner) const {
  if (depth > static_cast<std::size_t>(std::max(m_maxDepth, 0))) {
    throw WireDataException(fmt::format("Records nest deeper than the limit of {0} sub-items", m_maxDepth),
                            m_pendingNumber, WireType::LengthDelimited, m_output.size());
  }
  if (owner != nullptr && depth >= RECURSION_CHECK_DEPTH) {
    // The new sub-item is not in m_open yet, so at depth 26 there are 25 entries and this range is
    // empty; the earliest possible match is at depth 27.
    const auto deep = m_open.begin() + (RECURSION_CHECK_DEPTH - 1);
    if (std::any_of(deep, m_open.end(), [owner](const OpenSubItem& open) { return open.owner == owner; })) {
      throw WireDataException(fmt::format("A record contains itself at nesting depth {0}", depth), m_pendingNumber,
                              WireType::LengthDelimited, m_output.size());
    }
  }
}

void WireWriter::RefuseEnd(SubItemToken token) const {
  if (token.depth == 0 || token.depth != m_open.size()) {
    throw VornEngine::InvalidOperationException("Only the innermost open sub-item can be closed.");
  }
  throw VornEngine::InvalidOperationException(
      fmt::format("Field {0} was given no value before its sub-item closed.", m_pendingNumber));
}

// The one reserved byte is too small: make room once, moving the content up.
void WireWriter::WriteLongLength(std::size_t lengthAt, std::size_t length) {
  const std::size_t lengthSize = CodedOutputStream::VarintSize64(length);
  EnsureRoom(lengthSize - 1);
  // Sub-items close innermost first, so those still open have their length byte before this one
  // and their positions stay valid. A length of 300 needs two bytes: one is inserted, then AC 02
  // is written over both.
  m_output.insert(m_output.begin() + static_cast<std::ptrdiff_t>(lengthAt) + 1, lengthSize - 1, 0);
  CodedOutputStream::WriteVarint64ToArray(length, m_output.data() + lengthAt);
}

}  // namespace Formats
