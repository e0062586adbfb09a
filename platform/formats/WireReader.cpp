/*
 * Decodes wire-format fields by pairing a CodedInputStream, which holds the position and the
 * current limit, with m_data, the same bytes, for looking ahead without consuming. ReadFieldHeader
 * sets the current field number and wire type; the value methods choose their decoding by that
 * wire type, and error messages quote both. Sub-items and groups sit on m_frames: StartSubItem
 * pushes, the caller loops on ReadFieldHeader until 0, and EndSubItem checks that the content was
 * used up and pops. Guid, Decimal and DateTime are read with that same loop.
 */
#include "platform/formats/WireReader.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireDataException.h"

namespace Formats {

namespace {

using google::protobuf::io::CodedInputStream;
using google::protobuf::internal::WireFormatLite;

// Seven bits a byte: nine bytes carry 63 bits, so a 64-bit value needs a tenth.
constexpr std::size_t MAX_VARINT_SIZE = 10;
constexpr std::uint64_t MAX_UINT32 = std::numeric_limits<std::uint32_t>::max();

}  // namespace

WireReader::WireReader(std::span<const std::uint8_t> data) : WireReader(data, Options()) {}

WireReader::WireReader(std::span<const std::uint8_t> data, Options options)
    : m_data(data), m_maxDepth(options.maxDepth) {
  // The stream counts in int, so the size must fit one. The casts of lengths to int further down
  // rely on this bound.
  if (data.size() >= static_cast<std::size_t>(INT_MAX)) {
    throw VornEngine::ArgumentOutOfRangeException("Wire data of 2 GiB or more cannot be read.", "data");
  }
  const int size = static_cast<int>(data.size());
  // The stream reads the span in place, so the caller's bytes must outlive the reader.
  m_input = std::make_unique<CodedInputStream>(data.data(), size);
  // The outermost limit is the whole input, so BytesLeft counts down to 0 at top level just as it
  // does inside a sub-item.
  m_input->PushLimit(size);
  // With the default budget, a 1 MiB input may build 64 + 32 = 96 MiB.
  m_budget = options.budget.value_or(BUDGET_BASE + BUDGET_PER_INPUT_BYTE * data.size());
}

WireReader::~WireReader() = default;

void WireReader::Fail(const std::string& what) const { FailAt(what, Position()); }

void WireReader::FailAt(const std::string& what, std::size_t offset) const {
  throw WireDataException(what, m_fieldNumber, m_wireType, offset);
}

WireReader::Options WireReader::Nested() const {
  // With 3 frames open out of 256, the nested reader may open 253 more.
  return Options{m_maxDepth - static_cast<int>(m_frames.size()), m_budget - m_spent};
}

std::size_t WireReader::Position() const { return static_cast<std::size_t>(m_input->CurrentPosition()); }

int WireReader::BytesLeft() const { return m_input->BytesUntilLimit(); }

void WireReader::Charge(std::uint64_t bytes) {
  // m_spent never exceeds m_budget, so the subtraction cannot wrap, whereas m_spent + bytes could.
  if (bytes > m_budget - m_spent) Fail("Input needs more memory than its size allows");
  m_spent += bytes;
}

// ---- Headers ----

int WireReader::ReadFieldHeader() {
  // Once its end header is read, a group keeps answering 0 until EndSubItem. Reading on would take
  // the parent's fields for the group's own.
  if (!m_frames.empty() && m_frames.back().group && m_frames.back().ended) return 0;
  if (BytesLeft() == 0) {
    // A group has no length of its own, so reaching the enclosing limit means that its end header
    // never came.
    if (!m_frames.empty() && m_frames.back().group) Fail("The data ends inside a group");
    m_fieldNumber = 0;
    return 0;
  }
  const std::uint64_t tag = ReadVarint();
  if (tag > MAX_UINT32) Fail("A field header overflows 32 bits");
  // The low three bits are the wire type and the rest is the number: 0x12 is field 2, wire type 2.
  // A 32-bit tag leaves 29 bits for the number, so it fits an int.
  const int number = static_cast<int>(tag >> 3);
  // Both are stored before the checks below so that a failure names the header being refused.
  m_fieldNumber = number;
  m_wireType = static_cast<WireType>(tag & 7);
  if (number == 0) Fail("A field header has field number 0");
  if (static_cast<std::uint8_t>(m_wireType) > 5) Fail("A field header names an unknown wire type");
  if (m_wireType == WireType::EndGroup) {
    // The innermost frame must be a group with the same number. An end header directly inside a
    // length-delimited sub-item is refused too.
    if (m_frames.empty() || !m_frames.back().group || m_frames.back().number != number) {
      Fail("An end-group header matches no open group");
    }
    // The frame is only marked here; EndSubItem pops it, so the caller's token stays valid.
    m_frames.back().ended = true;
    return 0;
  }
  return number;
}

bool WireReader::ReadHeaderIf(int number) {
  if (!m_frames.empty() && m_frames.back().group && m_frames.back().ended) return false;
  // Peek at the next header's varint without consuming it; a malformed one is left for ReadFieldHeader to refuse.
  const std::size_t at = Position();
  // The peek stops at the current limit, so it never sees a header that belongs to the parent.
  const std::size_t end = at + static_cast<std::size_t>(BytesLeft());
  std::uint64_t tag = 0;
  for (std::size_t i = at, shift = 0; i < end && shift < 64; ++i, shift += 7) {
    // Seven bits a byte, lowest first: 0xAA 0x01 gives 0x2A + 0x80 = 170, which is field 21, wire
    // type 2.
    tag |= static_cast<std::uint64_t>(m_data[i] & 0x7F) << shift;
    if ((m_data[i] & 0x80) == 0) {
      // An end-group header closes the enclosing group, whatever its number: it is never the run's next field.
      const bool endsGroup = (tag & 7) == static_cast<std::uint64_t>(WireType::EndGroup);
      if (tag >> 3 != static_cast<std::uint64_t>(number) || endsGroup) return false;
      // The header is read again through the stream, which moves the position, sets the current
      // field and applies the usual checks.
      ReadFieldHeader();
      return true;
    }
  }
  return false;
}

void WireReader::SkipField() {
  switch (m_wireType) {
    case WireType::Varint:
      ReadVarint();
      return;
    case WireType::Fixed64:
      ReadFixed64();
      return;
    case WireType::Fixed32:
      ReadFixed32();
      return;
    case WireType::LengthDelimited:
      // ReadLength has already held the length to the current limit, so the skip cannot leave the
      // sub-item.
      m_input->Skip(static_cast<int>(ReadLength()));
      return;
    case WireType::StartGroup: {
      // Nested groups recurse through here, and StartSubItem counts each one against m_maxDepth,
      // which bounds the recursion.
      const SubItemToken token = StartSubItem();
      while (ReadFieldHeader() != 0) SkipField();
      EndSubItem(token);
      return;
    }
    case WireType::EndGroup:
      break;
  }
  // Reached when the last header closed a group: ReadFieldHeader returned 0 and there is no value
  // to skip.
  Fail("This field cannot be skipped");
}

// ---- Sub-items ----

WireReader::SubItemToken WireReader::StartSubItem() {
  // Checked before anything is read or pushed, so m_frames never holds more than m_maxDepth
  // entries.
  if (static_cast<int>(m_frames.size()) >= m_maxDepth) {
    Fail(fmt::format("Records nest deeper than the limit of {0} sub-items", m_maxDepth));
  }
  if (m_wireType == WireType::LengthDelimited) {
    // The length must be read first, because PushLimit counts from the position just after it.
    // PushLimit returns the previous limit, which the frame keeps for EndSubItem.
    const int length = static_cast<int>(ReadLength());
    m_frames.push_back({false, m_fieldNumber, m_input->PushLimit(length), false});
  } else if (m_wireType == WireType::StartGroup) {
    // A group stays under the surrounding limit, so its limit entry is never used.
    m_frames.push_back({true, m_fieldNumber, 0, false});
  } else {
    Fail("A sub-item cannot be read from this wire type");
  }
  // The token is the depth after the push, so an open sub-item's token is at least 1 and
  // EndSubItem can refuse 0.
  return {m_frames.size()};
}

void WireReader::EndSubItem(SubItemToken token) {
  if (token.depth == 0 || token.depth != m_frames.size()) {
    throw VornEngine::InvalidOperationException("Only the innermost open sub-item can be closed.");
  }
  const Frame frame = m_frames.back();
  if (frame.group) {
    if (!frame.ended) Fail(fmt::format("Group {0} was not read up to its end", frame.number));
    m_wireType = WireType::StartGroup;
  } else {
    // This must come before PopLimit: under the wider parent limit, leftover bytes would be read
    // as the parent's fields.
    if (BytesLeft() != 0) Fail(fmt::format("A sub-item was left with {0} bytes unread", BytesLeft()));
    m_input->PopLimit(frame.limit);
    m_wireType = WireType::LengthDelimited;
  }
  // The loop over the content has overwritten the current field. Number and wire type go back to
  // the sub-item's own, so later errors name it.
  m_fieldNumber = frame.number;
  m_frames.pop_back();
}

bool WireReader::PackedHasMore(WireType elementType) {
  // Packed elements have no headers of their own, so the wire type that the value methods check is
  // set by hand before each element.
  m_wireType = elementType;
  return BytesLeft() > 0;
}

// ---- Raw values ----

std::uint64_t WireReader::ReadVarint() {
  std::uint64_t value = 0;
  // The start is kept both for reporting truncation and for finding the tenth byte afterwards.
  const std::size_t at = Position();
  if (!m_input->ReadVarint64(&value)) FailAt("A varint is truncated or longer than ten bytes", at);
  // A tenth byte carries only the 64th bit; anything more overflows 64 bits.
  if (Position() - at == MAX_VARINT_SIZE && m_data[at + MAX_VARINT_SIZE - 1] > 1) Fail("A varint overflows 64 bits");
  return value;
}

std::uint32_t WireReader::ReadLength() {
  const std::uint64_t length = ReadVarint();
  // Compared in 64 bits before narrowing, so a huge length fails instead of wrapping to a small
  // one. What passes also fits an int.
  if (length > static_cast<std::uint64_t>(BytesLeft())) {
    Fail(fmt::format("A length of {0} runs past the end of the data ({1} bytes left)", length, BytesLeft()));
  }
  return static_cast<std::uint32_t>(length);
}

void WireReader::RequireWireType(WireType expected, const char* kind) const {
  if (m_wireType != expected) Fail(fmt::format("A {0} cannot be read from this wire type", kind));
}

// Truncation is reported where the value starts.
std::uint32_t WireReader::ReadFixed32() {
  const std::size_t at = Position();
  std::uint32_t value = 0;
  if (!m_input->ReadLittleEndian32(&value)) FailAt("The data ends inside a fixed32 value", at);
  return value;
}

std::uint64_t WireReader::ReadFixed64() {
  const std::size_t at = Position();
  std::uint64_t value = 0;
  if (!m_input->ReadLittleEndian64(&value)) FailAt("The data ends inside a fixed64 value", at);
  return value;
}

// Integers and Booleans take varints and both fixed forms; a fixed32 value is widened as the unsigned 32 bits.
std::uint64_t WireReader::ReadInteger(const char* kind) {
  switch (m_wireType) {
    case WireType::Varint:
      return ReadVarint();
    case WireType::Fixed32:
      return ReadFixed32();
    case WireType::Fixed64:
      return ReadFixed64();
    default:
      Fail(fmt::format("A {0} cannot be read from this wire type", kind));
  }
}

std::uint64_t WireReader::ReadUnsigned(const char* kind, std::uint64_t max) {
  const std::uint64_t value = ReadInteger(kind);
  // The range check comes before the callers' casts: 256 read as a byte fails instead of becoming
  // 0.
  if (value > max) Fail(fmt::format("The value {0} overflows a {1}", value, kind));
  return value;
}

// ---- Values ----

bool WireReader::ReadBool() {
  const std::uint64_t value = ReadInteger("Boolean");
  if (value > 1) Fail(fmt::format("Unexpected boolean value {0}", value));
  return value == 1;
}

std::int32_t WireReader::ReadInt32() {
  const bool fixed32 = m_wireType == WireType::Fixed32;
  const std::uint64_t value = ReadInteger("signed 32-bit integer");
  // Any 32-bit pattern is taken as two's complement; beyond 32 bits only the sign-extended negative form fits.
  if (fixed32 || value <= MAX_UINT32) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  // Only values above 32 bits get here. -1 sent as a ten-byte varint is all ones and gives wide =
  // -1, which fits; 2^32 stays positive and fails.
  const auto wide = static_cast<std::int64_t>(value);
  if (wide < std::numeric_limits<std::int32_t>::min() || wide > -1) {
    Fail(fmt::format("The value {0} overflows a signed 32-bit integer", wide));
  }
  return static_cast<std::int32_t>(wide);
}

std::int16_t WireReader::ReadInt16() {
  // Narrowing goes through ReadInt32, so 0xFFFFFFFF is -1 and passes, while 0xFFFF is 65535 and
  // fails.
  const std::int32_t value = ReadInt32();
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
    Fail(fmt::format("The value {0} overflows a signed 16-bit integer", value));
  }
  return static_cast<std::int16_t>(value);
}

std::uint8_t WireReader::ReadByte() { return static_cast<std::uint8_t>(ReadUnsigned("byte", 0xFF)); }

std::uint16_t WireReader::ReadUInt16() {
  return static_cast<std::uint16_t>(ReadUnsigned("unsigned 16-bit integer", 0xFFFF));
}

char16_t WireReader::ReadChar() { return static_cast<char16_t>(ReadUnsigned("text unit", 0xFFFF)); }

std::uint32_t WireReader::ReadUInt32() {
  return static_cast<std::uint32_t>(ReadUnsigned("unsigned 32-bit integer", MAX_UINT32));
}

std::int64_t WireReader::ReadInt64() {
  const bool fixed32 = m_wireType == WireType::Fixed32;
  const std::uint64_t value = ReadInteger("signed 64-bit integer");
  // A fixed32 value keeps its sign here: 0xFFFFFFFF becomes -1. The same number as a varint stays
  // 4294967295.
  if (fixed32) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  return static_cast<std::int64_t>(value);
}

std::uint64_t WireReader::ReadUInt64() { return ReadInteger("unsigned 64-bit integer"); }

float WireReader::ReadFloat() {
  if (m_wireType == WireType::Fixed32) return std::bit_cast<float>(ReadFixed32());
  RequireWireType(WireType::Fixed64, "32-bit float");
  const double wide = std::bit_cast<double>(ReadFixed64());
  const auto narrow = static_cast<float>(wide);
  // Infinities and NaN pass through. Only a finite value too large for a float fails, such as
  // 1e300.
  if (std::isfinite(wide) && std::isinf(narrow)) Fail(fmt::format("The value {0} overflows a 32-bit float", wide));
  return narrow;
}

void WireReader::AppendFloatRun(int number, std::vector<float>& values) {
  // A 32-bit varint takes at most five bytes.
  std::uint8_t tag[5];
  const std::size_t tagSize = static_cast<std::size_t>(
      google::protobuf::io::CodedOutputStream::WriteVarint32ToArray(
          static_cast<std::uint32_t>(number) << 3 | static_cast<std::uint32_t>(WireType::Fixed32), tag) -
      tag);
  // For field 1 the tag is 1 << 3 | 5 = 0x0D, one byte, so each field takes 5 bytes. From field 16
  // on the tag needs a second byte.
  const std::size_t fieldSize = tagSize + 4;
  for (;;) {
    // The scan below looks at raw bytes, so an already closed group has to be caught here, or the
    // parent's floats would be taken as well.
    if (!m_frames.empty() && m_frames.back().group && m_frames.back().ended) return;
    // The fields ahead written as the writer writes them: the shortest header, then the four bytes.
    const std::size_t at = Position();
    // i never passes end in the loop below, so end - i cannot wrap, and a field cut off by the
    // limit is not counted.
    const std::size_t end = at + static_cast<std::size_t>(BytesLeft());
    std::size_t count = 0;
    for (std::size_t i = at; end - i >= fieldSize && std::memcmp(&m_data[i], tag, tagSize) == 0; i += fieldSize)
      ++count;
    if (count > 0) {
      // Charged before the resize, so a run over budget fails before the vector grows.
      Charge(count * sizeof(float));
      const std::size_t first = values.size();
      values.resize(first + count);
      for (std::size_t k = 0; k < count; ++k) {
        std::uint32_t bits = 0;
        google::protobuf::io::CodedInputStream::ReadLittleEndian32FromArray(&m_data[at + k * fieldSize + tagSize],
                                                                            &bits);
        values[first + k] = std::bit_cast<float>(bits);
      }
      // The values came straight from m_data, so the stream has yet to move past them. The current
      // field is then set as if the last header had been read in the ordinary way.
      m_input->Skip(static_cast<int>(count * fieldSize));
      m_fieldNumber = number;
      m_wireType = WireType::Fixed32;
    }
    // Any other form of a field of this number (a longer header, a 64-bit float, or a packed block, which fails
    // after unpacked elements as everywhere) goes through the ordinary read.
    if (!ReadHeaderIf(number)) return;
    // After this single element the loop returns to the block scan, so one odd field does not end
    // the fast path.
    Charge(sizeof(float));
    values.push_back(ReadFloat());
  }
}

double WireReader::ReadDouble() {
  // The float widens to double without loss.
  if (m_wireType == WireType::Fixed32) return std::bit_cast<float>(ReadFixed32());
  RequireWireType(WireType::Fixed64, "64-bit float");
  return std::bit_cast<double>(ReadFixed64());
}

std::string WireReader::ReadString() {
  RequireWireType(WireType::LengthDelimited, "text");
  const std::uint32_t length = ReadLength();
  // The length is at most the bytes left, so the allocation cannot exceed the input's size and
  // ReadRaw has enough to fill it.
  std::string text(length, '\0');
  m_input->ReadRaw(text.data(), static_cast<int>(length));
  return text;
}

void WireReader::AppendBytes(std::optional<std::vector<std::uint8_t>>& bytes) {
  RequireWireType(WireType::LengthDelimited, "byte array");
  const std::uint32_t length = ReadLength();
  // Existing content is kept: a field that occurs twice, with 3 and then 2 bytes, gives 5.
  if (!bytes) bytes.emplace();
  const std::size_t at = bytes->size();
  bytes->resize(at + length);
  m_input->ReadRaw(bytes->data() + at, static_cast<int>(length));
}

Guid WireReader::ReadGuid() {
  const SubItemToken token = StartSubItem();
  // A half missing from the input stays 0. The fields may come in either order, and a repeated one
  // overwrites the earlier.
  std::uint64_t halves[2] = {0, 0};
  for (int number = ReadFieldHeader(); number != 0; number = ReadFieldHeader()) {
    if (number == 1 || number == 2) {
      halves[number - 1] = ReadUInt64();
    } else {
      SkipField();
    }
  }
  EndSubItem(token);
  if (halves[0] == 0 && halves[1] == 0) return Guid();
  std::array<std::uint8_t, 16> bytes{};
  // Each half supplies eight bytes, lowest first: 0x0807060504030201 in the first half gives bytes
  // 01 to 08.
  for (std::size_t i = 0; i < 8; ++i) {
    bytes[i] = static_cast<std::uint8_t>(halves[0] >> (8 * i));
    bytes[i + 8] = static_cast<std::uint8_t>(halves[1] >> (8 * i));
  }
  return Guid::FromBytes(bytes);
}

Decimal WireReader::ReadDecimal() {
  const SubItemToken token = StartSubItem();
  std::uint64_t low = 0;
  std::uint32_t high = 0;
  std::uint32_t signScale = 0;
  for (int number = ReadFieldHeader(); number != 0; number = ReadFieldHeader()) {
    switch (number) {
      case 1: low = ReadUInt64(); break;
      case 2: high = ReadUInt32(); break;
      case 3: signScale = ReadUInt32(); break;
      default: SkipField(); break;
    }
  }
  // With no magnitude the result is the default Decimal; the sign and scale sent with it are
  // ignored, and the scale is not checked.
  if (low == 0 && high == 0) {
    EndSubItem(token);
    return Decimal();
  }
  // Bit 0 is the sign and the eight bits above it the scale: 5 means scale 2, negative.
  const int scale = static_cast<int>((signScale >> 1) & 0xFF);
  if (scale > Decimal::MAX_SCALE) Fail(fmt::format("A decimal's scale of {0} is above 28", scale));
  EndSubItem(token);
  return Decimal(low, high, scale, (signScale & 1) != 0);
}

DateTime WireReader::ReadDateTime() {
  // Indexed by the scale field: 0 counts days, 1 hours, and so on to 5 for single ticks. Amount -1
  // with scale 1 is one hour before UNIX_EPOCH_TICKS.
  constexpr std::int64_t UNITS[] = {DateTime::TICKS_PER_DAY, DateTime::TICKS_PER_HOUR, DateTime::TICKS_PER_MINUTE,
                                    DateTime::TICKS_PER_SECOND, DateTime::TICKS_PER_MILLISECOND, 1};
  constexpr std::int32_t MIN_MAX_SCALE = 15;
  const SubItemToken token = StartSubItem();
  // Absent fields leave amount and scale 0, which gives the epoch itself.
  std::int64_t amount = 0;
  std::int32_t scale = 0;
  for (int number = ReadFieldHeader(); number != 0; number = ReadFieldHeader()) {
    if (number == 1) {
      // ReadVarint does not look at the wire type, so it is checked here; unlike the plain
      // integers, this value has no fixed form.
      RequireWireType(WireType::Varint, "date-time value");
      // Zigzag puts the sign in the lowest bit: 3 decodes to -2 and 4 to 2.
      amount = WireFormatLite::ZigZagDecode64(ReadVarint());
    } else if (number == 2) {
      scale = ReadInt32();
    } else {
      SkipField();
    }
  }
  std::int64_t ticks = 0;
  // This scale is no unit: the amount only selects an end of the range, 1 the maximum and -1 the
  // minimum.
  if (scale == MIN_MAX_SCALE) {
    if (amount != 1 && amount != -1) Fail(fmt::format("A date-time's end value of {0} is not 1 or -1", amount));
    EndSubItem(token);
    return amount == 1 ? DateTime::MaxValue() : DateTime::MinValue();
  }
  // Must come before the lookup, since scale indexes the six entries of UNITS.
  if (scale < 0 || scale > 5) Fail(fmt::format("A date-time's scale of {0} is not 0 to 5 or 15", scale));
  // Multiply and add with overflow checks first: a huge value must fail, not wrap into the range.
  if (__builtin_mul_overflow(amount, UNITS[scale], &ticks) ||
      __builtin_add_overflow(ticks, DateTime::UNIX_EPOCH_TICKS, &ticks) || ticks < 0 ||
      ticks > DateTime::MAX_TICKS) {
    Fail("A date-time lies outside 0001-01-01 to 9999-12-31");
  }
  EndSubItem(token);
  return DateTime(ticks);
}

}  // namespace Formats
