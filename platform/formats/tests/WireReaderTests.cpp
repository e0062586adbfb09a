/*
 * Feeds bytes written as hex, or made by WireWriter, to WireReader and checks the values, the
 * position and the failures. A reader is driven in a fixed order: ReadFieldHeader selects a field
 * and returns 0 at the end of the input or sub-item, then a typed read or SkipField consumes its
 * payload. StartSubItem returns a token that goes back to EndSubItem once the contents are read.
 * Tables pair hex text with a read function for good and damaged input; the last tests round-trip
 * written values and walk randomly damaged bytes. Limits on depth and memory budget are tested at
 * their exact edges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <variant>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/formats/tests/WireHex.h"

namespace {

using Formats::WireReader;
using Formats::WireType;
using Value = std::variant<std::int64_t, std::uint64_t, double, std::string>;

// Reads the first field of the hex bytes with the given read, as a comparable value.
Value ReadFirst(const std::string& hex, const std::function<Value(WireReader&)>& read) {
  const std::vector<std::uint8_t> bytes = WireHex::Bytes(hex);
  WireReader reader(bytes);
  EXPECT_NE(reader.ReadFieldHeader(), 0) << hex;
  Value value = read(reader);
  // A second header of 0 proves that the read consumed its field exactly, with no bytes left over.
  EXPECT_EQ(reader.ReadFieldHeader(), 0) << hex;
  return value;
}

// Each of these functions widens its result to one alternative of Value. Variants are equal only
// if they hold the same alternative, so an expected value must use the same type: int64_t{1} does
// not equal uint64_t{1}. Signed integers become int64_t; unsigned ones, characters and booleans
// become uint64_t; floats become double.
const std::function<Value(WireReader&)> INT32 = [](WireReader& r) { return Value(std::int64_t{r.ReadInt32()}); };
const std::function<Value(WireReader&)> INT16 = [](WireReader& r) { return Value(std::int64_t{r.ReadInt16()}); };
const std::function<Value(WireReader&)> INT64 = [](WireReader& r) { return Value(r.ReadInt64()); };
const std::function<Value(WireReader&)> UINT8 = [](WireReader& r) { return Value(std::uint64_t{r.ReadByte()}); };
const std::function<Value(WireReader&)> UINT16 = [](WireReader& r) { return Value(std::uint64_t{r.ReadUInt16()}); };
const std::function<Value(WireReader&)> CHAR = [](WireReader& r) { return Value(std::uint64_t{r.ReadChar()}); };
const std::function<Value(WireReader&)> UINT32 = [](WireReader& r) { return Value(std::uint64_t{r.ReadUInt32()}); };
const std::function<Value(WireReader&)> UINT64 = [](WireReader& r) { return Value(r.ReadUInt64()); };
const std::function<Value(WireReader&)> BOOL = [](WireReader& r) { return Value(std::uint64_t{r.ReadBool()}); };
const std::function<Value(WireReader&)> FLOAT = [](WireReader& r) { return Value(double{r.ReadFloat()}); };
const std::function<Value(WireReader&)> DOUBLE = [](WireReader& r) { return Value(r.ReadDouble()); };
const std::function<Value(WireReader&)> STRING = [](WireReader& r) { return Value(r.ReadString()); };
const std::function<Value(WireReader&)> DATETIME = [](WireReader& r) { return Value(r.ReadDateTime().Ticks()); };
// Shows the stored parts as low/high/scale and sign, so 1.5 reads "15/0/1+". This keeps apart
// values that are numerically equal but differ in scale.
const std::function<Value(WireReader&)> DECIMAL = [](WireReader& r) {
  const Formats::Decimal d = r.ReadDecimal();
  return Value(std::to_string(d.Low64()) + "/" + std::to_string(d.High32()) + "/" + std::to_string(d.Scale()) +
               (d.IsNegative() ? "-" : "+"));
};

struct ReadRow {
  const char* hex;
  std::function<Value(WireReader&)> read;
  Value expected;
};

TEST(WireReaderTest, ReadsEachKindFromTheWireTypesItAccepts) {
  // A date-time is a sub-item with a zigzag count in field 1 and a scale in field 2, counted from
  // the epoch. Without a scale the count is in days: 08 02 is +1 day and 08 01 is -1 day. Scale 3
  // counts seconds and scale 5 ticks, so 08 06 10 05 is 3 ticks. Scale 15 marks the ends of the
  // range, with 1 for the maximum and -1 for the minimum.
  constexpr std::int64_t EPOCH = Formats::DateTime::UNIX_EPOCH_TICKS;
  // A header is the field number times 8 plus the wire type: 08 is field 1 as a varint, 09
  // fixed64, 0A length-delimited, 0B a group start, 0C its end and 0D fixed32. Varints store seven
  // bits per byte, lowest first: 96 01 is 22 + 1 * 128 = 150. An int32 of -1 is accepted both as
  // five bytes and sign-extended to ten. In a decimal, field 3 is the scale times 2 plus the sign:
  // 2 is scale 1 positive, 3 is scale 1 negative.
  const std::vector<ReadRow> rows = {
      {"08 96 01", INT32, std::int64_t{150}},
      {"08 81 00", INT32, std::int64_t{1}},  // not the shortest form, still read
      {"08 FF FF FF FF 0F", INT32, std::int64_t{-1}},
      {"08 FF FF FF FF FF FF FF FF FF 01", INT32, std::int64_t{-1}},
      {"08 80 80 80 80 F8 FF FF FF FF 01", INT32, std::int64_t{std::numeric_limits<std::int32_t>::min()}},
      {"0D FF FF FF FF", INT32, std::int64_t{-1}},
      {"09 05 00 00 00 00 00 00 00", INT32, std::int64_t{5}},
      {"08 FF FF FF FF FF FF FF FF FF 01", INT16, std::int64_t{-1}},
      {"08 FF FF 01", INT16, std::int64_t{32767}},
      {"08 80 80 FE FF FF FF FF FF FF 01", INT16, std::int64_t{-32768}},
      {"08 FF FF FF FF FF FF FF FF FF 01", INT64, std::int64_t{-1}},
      {"0D FE FF FF FF", INT64, std::int64_t{-2}},
      {"08 FF 01", UINT8, std::uint64_t{255}},
      {"08 FF FF 03", UINT16, std::uint64_t{65535}},
      {"08 E9 07", CHAR, std::uint64_t{u'\u03E9'}},
      {"08 FF FF FF FF 0F", UINT32, std::uint64_t{0xFFFFFFFF}},
      {"0D 01 00 00 00", UINT32, std::uint64_t{1}},
      {"08 FF FF FF FF FF FF FF FF FF 01", UINT64, ~std::uint64_t{0}},
      {"0D FF FF FF FF", UINT64, std::uint64_t{0xFFFFFFFF}},
      {"08 01", BOOL, std::uint64_t{1}},
      {"0D 00 00 00 00", BOOL, std::uint64_t{0}},
      {"0D 00 00 80 3F", FLOAT, 1.0},
      {"0D 00 00 00 80", FLOAT, -0.0},
      {"09 00 00 00 00 00 00 F0 3F", FLOAT, 1.0},  // a fixed64 narrowed
      {"09 00 00 00 00 00 00 00 C0", DOUBLE, -2.0},
      {"0D 00 00 C0 3F", DOUBLE, 1.5},  // a fixed32 widened
      {"0A 00", STRING, std::string()},
      {"0A 02 61 62", STRING, std::string("ab")},
      {"0A 04 08 0F 18 02", DECIMAL, std::string("15/0/1+")},
      {"0A 04 08 0F 18 03", DECIMAL, std::string("15/0/1-")},
      {"0A 02 18 07", DECIMAL, std::string("0/0/0+")},  // only a sign and scale: zero
      {"0A 04 10 01 20 05", DECIMAL, std::string("0/1/0+")},  // unknown fields skipped
      {"0A 00", DATETIME, EPOCH},
      {"0A 02 08 02", DATETIME, EPOCH + Formats::DateTime::TICKS_PER_DAY},
      {"0A 04 08 02 10 03", DATETIME, EPOCH + Formats::DateTime::TICKS_PER_SECOND},
      {"0A 02 08 01", DATETIME, EPOCH - Formats::DateTime::TICKS_PER_DAY},
      {"0A 04 08 06 10 05", DATETIME, EPOCH + 3},
      {"0A 04 08 02 10 0F", DATETIME, Formats::DateTime::MAX_TICKS},
      {"0A 04 08 01 10 0F", DATETIME, std::int64_t{0}},
      {"0B 08 02 0C", DATETIME, EPOCH + Formats::DateTime::TICKS_PER_DAY},  // a group stands for a sub-item
  };
  for (const ReadRow& row : rows) {
    EXPECT_EQ(ReadFirst(row.hex, row.read), row.expected) << row.hex;
  }
  // NaN is unequal to itself, so it cannot be a table row.
  EXPECT_TRUE(std::isnan(std::get<double>(ReadFirst("0D 00 00 C0 7F", FLOAT))));
  // -0.0 equals 0.0, so the table row alone would also accept a reader that lost the sign.
  EXPECT_TRUE(std::signbit(std::get<double>(ReadFirst("0D 00 00 00 80", FLOAT))));
}

TEST(WireReaderTest, ReadsGuidsAndByteArrays) {
  // A guid is an 18-byte sub-item of two fixed64 fields, headers 09 and 11, whose payloads are its
  // 16 bytes in order. An empty sub-item stands for the empty guid. Field 2 then comes twice,
  // first with two bytes and then with none.
  const std::vector<std::uint8_t> bytes =
      WireHex::Bytes("0A 12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F  0A 00  12 02 01 02  12 00");
  WireReader reader(bytes);
  ASSERT_EQ(reader.ReadFieldHeader(), 1);
  EXPECT_EQ(reader.ReadGuid().ToBytes(),
            (std::array<std::uint8_t, 16>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  ASSERT_EQ(reader.ReadFieldHeader(), 1);
  EXPECT_TRUE(reader.ReadGuid().IsEmpty());
  std::optional<std::vector<std::uint8_t>> appended;
  ASSERT_EQ(reader.ReadFieldHeader(), 2);
  reader.AppendBytes(appended);
  ASSERT_EQ(reader.ReadFieldHeader(), 2);
  // Appending adds to what earlier blocks gave, so the empty second block must leave {1, 2} alone.
  reader.AppendBytes(appended);
  EXPECT_EQ(appended, (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(reader.ReadFieldHeader(), 0);

  const std::vector<std::uint8_t> empty = WireHex::Bytes("12 00");
  WireReader emptyReader(empty);
  std::optional<std::vector<std::uint8_t>> none;
  emptyReader.ReadFieldHeader();
  emptyReader.AppendBytes(none);
  // An empty block makes the value present but empty, which differs from an optional that was
  // never set.
  EXPECT_EQ(none, std::vector<std::uint8_t>());
}

TEST(WireReaderTest, SkipsEveryWireTypeAndReadsTheFieldsAround) {
  // field 1 = 7, then unknown fields of every wire type (a group holding a nested group), then field 2 = 9.
  const std::vector<std::uint8_t> bytes = WireHex::Bytes(
      "08 07  18 96 01  21 01 02 03 04 05 06 07 08  2A 03 01 02 03  33 08 01 3B 3C 34  3D 01 02 03 04  10 09");
  WireReader reader(bytes);
  std::vector<int> read;
  for (int number = reader.ReadFieldHeader(); number != 0; number = reader.ReadFieldHeader()) {
    // Whatever the number, the payload has to be consumed before the next header is read;
    // otherwise its bytes would be taken for a header.
    if (number <= 2) {
      read.push_back(reader.ReadInt32());
    } else {
      reader.SkipField();
    }
  }
  EXPECT_EQ(read, (std::vector<int>{7, 9}));
  // Skipping has to end exactly at the next header each time, so the last read leaves the reader
  // at the end of the input.
  EXPECT_EQ(reader.Position(), bytes.size());
}

TEST(WireReaderTest, ReadsRunsAndPackedBlocks) {
  // A run of field 1, then field 2 packed: 1, 150, -1 (ten bytes).
  const std::vector<std::uint8_t> bytes =
      WireHex::Bytes("08 01 08 02 08 03  12 0D 01 96 01 FF FF FF FF FF FF FF FF FF 01  08 04");
  WireReader reader(bytes);
  std::vector<std::int32_t> run;
  ASSERT_EQ(reader.ReadFieldHeader(), 1);
  // The first header is already read, so the loop reads a value before asking for another.
  // ReadHeaderIf consumes a header only if it has the given number.
  do {
    run.push_back(reader.ReadInt32());
  } while (reader.ReadHeaderIf(1));
  EXPECT_EQ(run, (std::vector<std::int32_t>{1, 2, 3}));
  // The refused header is still there, so asking again gives the same answer and the next
  // ReadFieldHeader returns 2.
  EXPECT_FALSE(reader.ReadHeaderIf(1));
  ASSERT_EQ(reader.ReadFieldHeader(), 2);
  ASSERT_EQ(reader.CurrentWireType(), WireType::LengthDelimited);
  std::vector<std::int32_t> packed;
  // The block length 0D is 13 bytes: one for 1, two for 150 and ten for -1. Packed elements have
  // no headers of their own, so PackedHasMore is told which wire type they use.
  const auto token = reader.StartSubItem();
  while (reader.PackedHasMore(WireType::Varint)) packed.push_back(reader.ReadInt32());
  reader.EndSubItem(token);
  EXPECT_EQ(packed, (std::vector<std::int32_t>{1, 150, -1}));
  EXPECT_TRUE(reader.ReadHeaderIf(1));
  EXPECT_EQ(reader.ReadInt32(), 4);
  // At the end of the input there is no header to match, and the answer is false rather than a
  // failure.
  EXPECT_FALSE(reader.ReadHeaderIf(1));
  EXPECT_EQ(reader.ReadFieldHeader(), 0);
}

TEST(WireReaderTest, AFloatRunTakesEveryFormOfItsNumberInOrderAndStopsAtAnotherField) {
  struct Case {
    const char* name;
    const char* hex;
    std::vector<float> expected;
  };
  // Every row ends with 10 07, field 2 holding 7, to show where the run stops. 8D 00 is a two-byte
  // form of the header 0D. C5 10 is 69 + 16 * 128 = 2117, which is field 264 as fixed32.
  const Case cases[] = {
      {"fixed32 fields", "0D 00 00 80 3F 0D 00 00 00 00 0D 00 00 20 40 10 07", {1, 0, 2.5f}},
      {"a 64-bit float between fixed32 fields", "0D 00 00 80 3F 09 00 00 00 00 00 00 04 40 0D 00 00 20 40 10 07",
       {1, 2.5f, 2.5f}},
      {"a longer header of the same number", "0D 00 00 80 3F 8D 00 00 00 20 40 0D 00 00 80 3F 10 07", {1, 2.5f, 1}},
      {"two-byte headers", "C5 10 00 00 80 3F C5 10 00 00 20 40 10 07", {1, 2.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> bytes = WireHex::Bytes(c.hex);
    WireReader reader(bytes);
    const int number = reader.ReadFieldHeader();
    // The caller reads the first element itself; AppendFloatRun goes on from there, using the
    // number to recognise the headers that follow.
    std::vector<float> values{reader.ReadFloat()};
    reader.AppendFloatRun(number, values);
    EXPECT_EQ(values, c.expected);
    // The run must leave the header that stopped it unread, or field 2 would be lost here.
    EXPECT_EQ(reader.ReadFieldHeader(), 2);
    EXPECT_EQ(reader.ReadInt32(), 7);
  }
  // A packed block after the run is refused as the run's next element; a run in a sub-item ends at its end.
  const std::vector<std::uint8_t> packed = WireHex::Bytes("0D 00 00 80 3F 0A 04 00 00 80 3F");
  WireReader reader(packed);
  reader.ReadFieldHeader();
  std::vector<float> values{reader.ReadFloat()};
  EXPECT_THROW(reader.AppendFloatRun(1, values), Formats::WireDataException);
  // The sub-item is five bytes long, one header and one float. The second float has the same field
  // number but lies outside it, so it must not join the run.
  const std::vector<std::uint8_t> nested = WireHex::Bytes("12 05 0D 00 00 80 3F 0D 00 00 20 40");
  WireReader inside(nested);
  inside.ReadFieldHeader();
  const auto token = inside.StartSubItem();
  inside.ReadFieldHeader();
  std::vector<float> first{inside.ReadFloat()};
  inside.AppendFloatRun(1, first);
  EXPECT_EQ(first, std::vector<float>{1});
  inside.EndSubItem(token);
  EXPECT_EQ(inside.ReadFieldHeader(), 1);
}

TEST(WireReaderTest, AFloatRunIsChargedForEveryElement) {
  const std::vector<std::uint8_t> bytes = WireHex::Bytes("0D 00 00 80 3F 0D 00 00 80 3F 0D 00 00 80 3F");
  WireReader reader(bytes, {.maxDepth = 4, .budget = 8});
  reader.ReadFieldHeader();
  std::vector<float> values{reader.ReadFloat()};
  // Half of the budget of 8 is used here. Two floats are still to come, and at four bytes each
  // they need more than the 4 that remain.
  reader.Charge(4);
  EXPECT_THROW(reader.AppendFloatRun(1, values), Formats::WireDataException);
}

TEST(WireReaderTest, ARunInsideAGroupOfTheSameNumberEndsAtTheGroupsEnd) {
  // Group 1 holding a run of field 1 (5, 6), closed by the end-group header of field 1.
  const std::vector<std::uint8_t> bytes = WireHex::Bytes("0B 08 05 08 06 0C");
  WireReader reader(bytes);
  ASSERT_EQ(reader.ReadFieldHeader(), 1);
  const auto token = reader.StartSubItem();
  ASSERT_EQ(reader.ReadFieldHeader(), 1);
  // The end-group header 0C also carries number 1, so the run must stop on the wire type and not
  // on the number alone.
  std::vector<std::int32_t> run;
  do {
    run.push_back(reader.ReadInt32());
  } while (reader.ReadHeaderIf(1));
  EXPECT_EQ(run, (std::vector<std::int32_t>{5, 6}));
  // The group's end reads as 0 inside the group. Only after EndSubItem does reading go on outside
  // it, where the 0 below means the end of the input.
  EXPECT_EQ(reader.ReadFieldHeader(), 0);
  reader.EndSubItem(token);
  EXPECT_EQ(reader.ReadFieldHeader(), 0);
}

struct BadRow {
  const char* name;
  const char* hex;
  std::function<void(WireReader&)> read;
  // The offset the message must report. A truncated value is reported where it starts, 1 for 08
  // 96; a value out of range is reported after its last byte, 3 for 08 80 02.
  std::size_t offset;
  // A part of the expected message; null would skip that check.
  const char* message;
};

// Reads every field as an int32 and every sub-item as nested fields, to the end.
void ReadAll(WireReader& reader) {
  for (int number = reader.ReadFieldHeader(); number != 0; number = reader.ReadFieldHeader()) {
    if (reader.CurrentWireType() == WireType::LengthDelimited || reader.CurrentWireType() == WireType::StartGroup) {
      // The nested call runs until the sub-item's own end reads as 0, which is what EndSubItem
      // needs, since it fails on unread bytes. A length-delimited field is always taken as nested
      // fields here, never as text.
      const auto token = reader.StartSubItem();
      ReadAll(reader);
      reader.EndSubItem(token);
    } else {
      reader.ReadInt32();
    }
  }
}

template <class Read>
std::function<void(WireReader&)> First(Read read) {
  // Reads the header first, so that a row only has to name the read under test. The read is
  // captured by value because the returned function outlives the parameter.
  return [read](WireReader& r) {
    r.ReadFieldHeader();
    read(r);
  };
}

TEST(WireReaderTest, DamagedBytesFailWithFieldWireTypeAndOffset) {
  // The values sit just past a limit. Ten varint bytes hold up to 70 bits, and the tenth may only
  // supply bit 63, so 02 there overflows. 80 80 80 80 10 is 16 * 2^28 = 2^32, and 80 80 02 is 2 *
  // 2^14 = 32768, one above int16. 3A is 58, a decimal scale of 29 with a positive sign. 04 under
  // date-time scale 15 is zigzag for 2, where only 1 and -1 are accepted.
  const std::vector<BadRow> rows = {
      {"header 0", "08 01 00", ReadAll, 3, "field number 0"},
      {"stray end-group", "0C", ReadAll, 1, "matches no open group"},
      {"mismatched end-group", "0B 14", ReadAll, 2, "matches no open group"},
      {"wire type 6", "0E", ReadAll, 1, "unknown wire type"},
      {"wire type 7", "0F", ReadAll, 1, "unknown wire type"},
      {"length past the end", "0A 05 01 02", ReadAll, 2, "runs past the end"},
      {"length past the sub-item", "0A 03 12 05 01 01 01 01", ReadAll, 4, "runs past the end"},
      {"group never closed", "0B 08 01", ReadAll, 3, "ends inside a group"},
      {"sub-item left unread", "0A 02 08 01", First([](WireReader& r) { r.EndSubItem(r.StartSubItem()); }), 2,
       "2 bytes unread"},
      {"truncated varint", "08 96", ReadAll, 1, "truncated"},
      {"truncated fixed32", "0D 00 00", First([](WireReader& r) { r.ReadFloat(); }), 1, "ends inside"},
      {"truncated header", "80", ReadAll, 0, "truncated"},
      {"eleven-byte varint", "08 FF FF FF FF FF FF FF FF FF FF 01", ReadAll, 1, "truncated or longer"},
      {"varint past 64 bits", "08 FF FF FF FF FF FF FF FF FF 02", First([](WireReader& r) { r.ReadUInt64(); }),
       11, "overflows 64 bits"},
      {"int32 from 2^32", "08 80 80 80 80 10", First([](WireReader& r) { r.ReadInt32(); }), 6, "overflows"},
      {"int32 below its range", "08 FF FF FF FF F7 FF FF FF FF 01", First([](WireReader& r) { r.ReadInt32(); }),
       11, "overflows"},
      {"int16 32768", "08 80 80 02", First([](WireReader& r) { r.ReadInt16(); }), 4, "overflows"},
      {"int16 -32769", "08 FF FF FD FF FF FF FF FF FF 01", First([](WireReader& r) { r.ReadInt16(); }), 11,
       "overflows"},
      {"byte 256", "08 80 02", First([](WireReader& r) { r.ReadByte(); }), 3, "overflows"},
      {"uint16 65536", "08 80 80 04", First([](WireReader& r) { r.ReadUInt16(); }), 4, "overflows"},
      {"uint32 2^32", "08 80 80 80 80 10", First([](WireReader& r) { r.ReadUInt32(); }), 6, "overflows"},
      {"bool 2", "08 02", First([](WireReader& r) { r.ReadBool(); }), 2, "Unexpected boolean value 2"},
      {"float from a varint", "08 01", First([](WireReader& r) { r.ReadFloat(); }), 1, "wire type"},
      {"float overflowing", "09 9C 75 00 88 3C E4 37 7E", First([](WireReader& r) { r.ReadFloat(); }), 9,
       "overflows a 32-bit float"},
      {"text from a fixed32", "0D 00 00 00 00", First([](WireReader& r) { r.ReadString(); }), 1, "wire type"},
      {"int from a sub-item", "0A 00", First([](WireReader& r) { r.ReadInt32(); }), 1, "wire type"},
      {"decimal scale 29", "0A 04 08 01 18 3A", First([](WireReader& r) { r.ReadDecimal(); }), 6, "above 28"},
      {"date-time scale 6", "0A 04 08 02 10 06", First([](WireReader& r) { r.ReadDateTime(); }), 6, "scale of 6"},
      {"date-time end value 2", "0A 04 08 04 10 0F", First([](WireReader& r) { r.ReadDateTime(); }), 6,
       "not 1 or -1"},
      {"date-time value on fixed64", "0A 09 09 01 00 00 00 00 00 00 00",
       First([](WireReader& r) { r.ReadDateTime(); }), 3, "wire type"},
      {"date-time past 9999", "0A 05 08 80 9B EE 02", First([](WireReader& r) { r.ReadDateTime(); }), 7, "outside"},
      {"date-time overflowing ticks", "0A 0A 08 FE FF FF FF FF FF FF FF 7F",
       First([](WireReader& r) { r.ReadDateTime(); }), 12, "outside"},
  };
  for (const BadRow& row : rows) {
    const std::vector<std::uint8_t> bytes = WireHex::Bytes(row.hex);
    WireReader reader(bytes);
    try {
      row.read(reader);
      ADD_FAILURE() << row.name << ": no failure";
    } catch (const Formats::WireDataException& e) {
      const std::string message = e.what();
      // The closing bracket belongs to the searched text: without it, an expected offset of 1
      // would also match 11.
      EXPECT_NE(message.find("byte offset " + std::to_string(row.offset) + ")"), std::string::npos)
          << row.name << ": " << message;
      if (row.message) {
        EXPECT_NE(message.find(row.message), std::string::npos) << row.name << ": " << message;
      }
      // The wire type must be named in every failure, whatever its cause.
      EXPECT_NE(message.find("wire type"), std::string::npos) << row.name;
    }
  }
  // A wrong-kind read of the floats names the wire type that was found.
  const std::vector<std::uint8_t> varint = WireHex::Bytes("10 01");
  WireReader reader(varint);
  reader.ReadFieldHeader();
  try {
    reader.ReadDouble();
  } catch (const Formats::WireDataException& e) {
    EXPECT_NE(std::string(e.what()).find("(field 2, wire type Varint, byte offset 1)"), std::string::npos)
        << e.what();
  }
}

// Nested sub-items (or groups) of field 1, `depth` deep, with a varint field at the bottom.
std::vector<std::uint8_t> Nested(int depth, bool groups) {
  // Field 2 holding 1 is the innermost content. Each round wraps what is built so far, from the
  // inside out, so a length prefix can be taken from finished contents.
  std::vector<std::uint8_t> bytes = {0x10, 0x01};
  for (int i = 0; i < depth; ++i) {
    if (groups) {
      bytes.insert(bytes.begin(), 0x0B);
      bytes.push_back(0x0C);
    } else {
      std::vector<std::uint8_t> prefix = {0x0A};
      // Writes the length as a varint, low seven bits first, with the high bit set while more
      // follows: 130 becomes 82 01. The test for the end comes after the push, so a single byte is
      // written for lengths below 128.
      for (std::size_t n = bytes.size(); ; n >>= 7) {
        prefix.push_back(static_cast<std::uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
        if (n < 0x80) break;
      }
      bytes.insert(bytes.begin(), prefix.begin(), prefix.end());
    }
  }
  return bytes;
}

TEST(WireReaderTest, NestingIsBoundedForSubItemsAndGroupsAlike) {
  for (bool groups : {false, true}) {
    // The limit is inclusive: exactly DEFAULT_MAX_DEPTH levels pass, and one more fails below.
    const auto fits = Nested(WireReader::DEFAULT_MAX_DEPTH, groups);
    WireReader reading(fits);
    EXPECT_NO_THROW(ReadAll(reading)) << groups;
    // A fresh reader is needed because the one above has consumed its input. SkipField then has to
    // pass over the whole nest in one call.
    WireReader skipping(fits);
    skipping.ReadFieldHeader();
    EXPECT_NO_THROW(skipping.SkipField()) << groups;

    const auto deep = Nested(WireReader::DEFAULT_MAX_DEPTH + 1, groups);
    WireReader tooDeep(deep);
    EXPECT_THROW(ReadAll(tooDeep), Formats::WireDataException) << groups;
    // Skipping groups nests too, so a hostile file of a million open groups cannot exhaust the stack.
    if (groups) {
      const std::vector<std::uint8_t> hostile(1'000'000, 0x0B);
      WireReader skipper(hostile);
      skipper.ReadFieldHeader();
      EXPECT_THROW(skipper.SkipField(), Formats::WireDataException);
    }
  }
}

TEST(WireReaderTest, TheBudgetBoundsWhatAReadMayBuild) {
  const std::vector<std::uint8_t> bytes(100, 0);
  WireReader reader(bytes);
  // Without explicit limits the budget grows with the input size. Only the size of the bytes
  // matters here, as none of them is read.
  const std::uint64_t budget = WireReader::BUDGET_BASE + WireReader::BUDGET_PER_INPUT_BYTE * bytes.size();
  reader.Charge(budget - 10);
  // Charge and NoteRecord draw on the same budget. The 10 left over can be used up exactly, and
  // one more must fail.
  reader.NoteRecord(10);
  try {
    reader.NoteRecord(1);
    FAIL() << "no budget failure";
  } catch (const Formats::WireDataException& e) {
    EXPECT_NE(std::string(e.what()).find("Input needs more memory than its size allows"), std::string::npos);
  }
  WireReader small(bytes, {.maxDepth = 4, .budget = 64});
  EXPECT_THROW(small.Charge(65), Formats::WireDataException);
  // Adding the largest 64-bit value to what is already used would wrap round to a small number, so
  // this checks that a huge charge is still refused.
  EXPECT_THROW(small.Charge(std::numeric_limits<std::uint64_t>::max()), Formats::WireDataException);
}

TEST(WireValuesTest, DecimalAndDateTimeRefuseOutOfRangeParts) {
  EXPECT_THROW(Formats::Decimal(1, 0, 29, false), VornEngine::ArgumentOutOfRangeException);
  EXPECT_TRUE(Formats::Decimal(0, 0, 3, true).IsZero());
  // 1.5 and 1.50 are equal as numbers, but the comparison includes the scale.
  EXPECT_NE(Formats::Decimal(15, 0, 1, false), Formats::Decimal(150, 0, 2, false));
  EXPECT_EQ(Formats::DateTime(1970, 1, 1).Ticks(), Formats::DateTime::UNIX_EPOCH_TICKS);
  // A millisecond is 10,000 ticks and MAX_TICKS is the last tick of year 9999, so the last whole
  // millisecond begins 9999 ticks before it.
  EXPECT_EQ(Formats::DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), Formats::DateTime::MAX_TICKS - 9999);
  // 2024 is a leap year, so 29 February is followed directly by 1 March. The same day in 2023 is
  // refused below.
  EXPECT_EQ(Formats::DateTime(2024, 2, 29).Ticks() + Formats::DateTime::TICKS_PER_DAY,
            Formats::DateTime(2024, 3, 1).Ticks());
  EXPECT_EQ(Formats::DateTime::UnixEpoch(), Formats::DateTime(1970, 1, 1));
  EXPECT_THROW(Formats::DateTime(2023, 2, 29), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(Formats::DateTime(0, 1, 1), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(Formats::DateTime(1, 1, 1, 24), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(Formats::DateTime(-1), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(Formats::DateTime(Formats::DateTime::MAX_TICKS + 1), VornEngine::ArgumentOutOfRangeException);
}

}  // namespace

namespace {

TEST(WireRoundTripTest, DateTimesAndDecimalsReadBackAsWritten) {
  // Both ends of the range, single ticks on either side of whole units, and values that are whole
  // in milliseconds, hours or minutes. Several lie before the Unix epoch, so their stored counts
  // are negative.
  const std::vector<std::int64_t> ticks = {0,
                                           1,
                                           Formats::DateTime::UNIX_EPOCH_TICKS - 1,
                                           Formats::DateTime::UNIX_EPOCH_TICKS + 10'000,
                                           Formats::DateTime(2024, 7, 1, 13).Ticks(),
                                           Formats::DateTime(1601, 1, 1, 0, 1).Ticks(),
                                           Formats::DateTime::MAX_TICKS - 1,
                                           Formats::DateTime::MAX_TICKS};
  // Zero, a negative whole number, the largest 96-bit value with the highest scale of 28, and a
  // value that uses all four parts.
  const std::vector<Formats::Decimal> decimals = {
      {}, {1, 0, 0, true}, {~std::uint64_t{0}, 0xFFFFFFFF, 28, false}, {12345, 7, 14, true}};
  std::vector<std::uint8_t> bytes;
  Formats::WireWriter writer(bytes);
  for (std::int64_t t : ticks) {
    writer.WriteFieldHeader(1, WireType::LengthDelimited);
    writer.WriteDateTime(Formats::DateTime(t, Formats::DateTimeKind::Utc));
  }
  for (const Formats::Decimal& d : decimals) {
    writer.WriteFieldHeader(2, WireType::LengthDelimited);
    writer.WriteDecimal(d);
  }
  // Fields must be read in the order written: all date-times as field 1, then all decimals as
  // field 2, and then the end.
  WireReader reader(bytes);
  for (std::int64_t t : ticks) {
    ASSERT_EQ(reader.ReadFieldHeader(), 1);
    const Formats::DateTime read = reader.ReadDateTime();
    EXPECT_EQ(read.Ticks(), t);
    EXPECT_EQ(read.Kind(), Formats::DateTimeKind::Unspecified);  // the kind is not stored
  }
  for (const Formats::Decimal& d : decimals) {
    ASSERT_EQ(reader.ReadFieldHeader(), 2);
    EXPECT_EQ(reader.ReadDecimal(), d);
  }
  EXPECT_EQ(reader.ReadFieldHeader(), 0);
}

}  // namespace

namespace {

// Reads whatever the bytes hold, choosing a kind of read by field number, as a record routine would.
void Walk(WireReader& reader) {
  for (int number = reader.ReadFieldHeader(); number != 0; number = reader.ReadFieldHeader()) {
    // Inside the sub-items that the damage test writes, fields 8, 9, 10, 13 and 14 give 0, 1, 2, 5
    // and 6, so each one meets the read for the kind it was written as. Where number and wire type
    // do not fit, the reader is expected to raise its own exception.
    switch (number % 8) {
      case 0: reader.ReadGuid(); break;
      case 1: reader.ReadDecimal(); break;
      case 2: reader.ReadDateTime(); break;
      case 3: {
        // Each level of nesting in the data adds a level of recursion here, so the reader's depth
        // limit also bounds this function.
        const auto token = reader.StartSubItem();
        Walk(reader);
        reader.EndSubItem(token);
        break;
      }
      case 4: reader.SkipField(); break;
      case 5: reader.ReadFloat(); break;
      case 6: reader.ReadInt16(); break;
      default:
        if (reader.CurrentWireType() == WireType::LengthDelimited) {
          std::optional<std::vector<std::uint8_t>> bytes;
          reader.AppendBytes(bytes);
        } else {
          reader.ReadBool();
        }
        break;
    }
  }
}

// Damaged copies of well-formed bytes: every failure must be the reader's own, never a crash or another error.
TEST(WireReaderTest, RandomDamageOnlyEverRaisesWireDataException) {
  std::vector<std::uint8_t> valid;
  Formats::WireWriter writer(valid);
  for (int i = 1; i <= 40; ++i) {
    writer.WriteFieldHeader(i, WireType::LengthDelimited);
    const auto token = writer.StartSubItem(nullptr);
    writer.WriteFieldHeader(8, WireType::LengthDelimited);
    writer.WriteGuid(Formats::Guid::NewGuid());
    writer.WriteFieldHeader(9, WireType::LengthDelimited);
    // i % 29 keeps the scale between 0 and 28, the range the Decimal constructor accepts.
    writer.WriteDecimal({static_cast<std::uint64_t>(i), 0, i % 29, i % 2 == 0});
    writer.WriteFieldHeader(10, WireType::LengthDelimited);
    writer.WriteDateTime(Formats::DateTime(2000 + i, 1, 1));
    writer.WriteFieldHeader(13, WireType::Fixed32);
    writer.WriteFloat(static_cast<float>(i));
    writer.WriteFieldHeader(14, WireType::Varint);
    writer.WriteInt32(-i);
    writer.EndSubItem(token);
  }
  // The fixed seed gives the same sequence of random numbers in every run.
  std::mt19937 random(1234);
  for (int round = 0; round < 20000; ++round) {
    std::vector<std::uint8_t> damaged = valid;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
      const std::size_t at = random() % damaged.size();
      // Overwrites a byte, removes one so that all later bytes shift, or cuts the rest off.
      switch (random() % 3) {
        case 0: damaged[at] = static_cast<std::uint8_t>(random()); break;
        case 1: damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(at)); break;
        default: damaged.resize(at); break;
      }
      // Another change would take a remainder by a size of 0, so an emptied buffer ends the
      // changes. It is still read below.
      if (damaged.empty()) break;
    }
    WireReader reader(damaged);
    // Returning normally is also accepted, since a changed byte may still form a readable value.
    // Any other exception type leaves the catch unmatched and fails the test.
    try {
      Walk(reader);
    } catch (const Formats::WireDataException&) {
    }
  }
}

}  // namespace
