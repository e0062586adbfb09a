/*
 * Checks the protobuf bytes that a WireWriter appends to a caller's vector, comparing them with
 * hex text and, as a second opinion, parsing them with the protobuf library. The calls follow a
 * strict order: a field header announces a number and a wire type, then one matching value uses it
 * up. A length-delimited header can instead open a sub-item, whose token is handed back to close
 * it, innermost first. The later tests break that order on purpose and nest sub-items up to and
 * past the depth limits.
 */
#include <gtest/gtest.h>
#include <google/protobuf/unknown_field_set.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireWriter.h"
#include "platform/formats/tests/WireHex.h"

namespace {

using Formats::WireType;
using Formats::WireWriter;

// The library's own parser as an independent check of the framing: every byte belongs to a whole field.
bool FramesCleanly(const std::vector<std::uint8_t>& bytes) {
  // Unknown fields need no schema, so the parse fails only on framing, such as a length that runs
  // past the end. An empty buffer parses too, which lets the rows expecting no bytes pass.
  google::protobuf::UnknownFieldSet fields;
  return fields.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

// One table case: `write` drives a fresh writer, `hex` is the whole expected output, headers
// included, and `name` labels a failure.
struct Row {
  const char* name;
  std::function<void(WireWriter&)> write;
  const char* hex;
};

TEST(WireWriterTest, WritesEachKindInItsEncoding) {
  const Formats::Guid counting = Formats::Guid::FromBytes(
      std::array<std::uint8_t, 16>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  // Puts a header in front of a single value. The returned lambda copies number, type and value,
  // because it runs long after these parameters are gone.
  auto field = [](int number, WireType type, std::function<void(WireWriter&)> value) {
    return [=](WireWriter& w) {
      w.WriteFieldHeader(number, type);
      value(w);
    };
  };
  const WireType V = WireType::Varint;
  const WireType L = WireType::LengthDelimited;
  // A header is number << 3 | wire type, so field 1 as a varint is 08. Varints carry seven bits a
  // byte, lowest first: 150 becomes 96 01. A negative int32 is sign-extended to 64 bits, hence ten
  // bytes. The Guid is two fixed64 fields, 2 * (1 + 8) = 18 = 0x12 bytes. In decimal -1.5, the
  // last 03 is scale 1 << 1 plus a sign bit of 1. Dates zigzag their count, so one day later is 02
  // and one earlier is 01; zero parts are left out.
  const std::vector<Row> rows = {
      {"int32 150", field(1, V, [](WireWriter& w) { w.WriteInt32(150); }), "08 96 01"},
      {"int32 -1 takes ten bytes", field(1, V, [](WireWriter& w) { w.WriteInt32(-1); }),
       "08 FF FF FF FF FF FF FF FF FF 01"},
      {"int64 min", field(2, V, [](WireWriter& w) { w.WriteInt64(std::numeric_limits<std::int64_t>::min()); }),
       "10 80 80 80 80 80 80 80 80 80 01"},
      {"uint32 max", field(1, V, [](WireWriter& w) { w.WriteUInt32(0xFFFFFFFF); }), "08 FF FF FF FF 0F"},
      {"uint64 max", field(1, V, [](WireWriter& w) { w.WriteUInt64(~std::uint64_t{0}); }),
       "08 FF FF FF FF FF FF FF FF FF 01"},
      {"bool", field(1, V, [](WireWriter& w) { w.WriteBool(true); }), "08 01"},
      {"largest two-byte varint", field(1, V, [](WireWriter& w) { w.WriteUInt32(0x3FFF); }), "08 FF 7F"},
      {"smallest three-byte varint", field(1, V, [](WireWriter& w) { w.WriteUInt32(0x4000); }), "08 80 80 01"},
      {"two-byte header", field(256, WireType::Fixed32, [](WireWriter& w) { w.WriteFloat(1.0f); }),
       "85 10 00 00 80 3F"},
      {"three-byte header", field(2048, V, [](WireWriter& w) { w.WriteInt32(0); }), "80 80 01 00"},
      {"float 1", field(1, WireType::Fixed32, [](WireWriter& w) { w.WriteFloat(1.0f); }), "0D 00 00 80 3F"},
      {"double -2", field(1, WireType::Fixed64, [](WireWriter& w) { w.WriteDouble(-2.0); }),
       "09 00 00 00 00 00 00 00 C0"},
      {"empty text", field(1, L, [](WireWriter& w) { w.WriteString(""); }), "0A 00"},
      {"text", field(1, L, [](WireWriter& w) { w.WriteString("ab"); }), "0A 02 61 62"},
      {"bytes", field(3, L, [](WireWriter& w) { w.WriteBytes(std::vector<std::uint8_t>{0, 255}); }),
       "1A 02 00 FF"},
      {"empty Guid", field(1, L, [](WireWriter& w) { w.WriteGuid({}); }), "0A 00"},
      {"Guid", field(1, L, [&](WireWriter& w) { w.WriteGuid(counting); }),
       "0A 12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F"},
      {"decimal 1.5", field(1, L, [](WireWriter& w) { w.WriteDecimal({15, 0, 1, false}); }), "0A 04 08 0F 18 02"},
      {"decimal -1.5", field(1, L, [](WireWriter& w) { w.WriteDecimal({15, 0, 1, true}); }), "0A 04 08 0F 18 03"},
      {"decimal high bits", field(1, L, [](WireWriter& w) { w.WriteDecimal({0, 1, 0, false}); }), "0A 02 10 01"},
      {"epoch", field(1, L, [](WireWriter& w) { w.WriteDateTime(Formats::DateTime(1970, 1, 1)); }), "0A 00"},
      {"a day later", field(1, L, [](WireWriter& w) { w.WriteDateTime(Formats::DateTime(1970, 1, 2)); }),
       "0A 02 08 02"},
      {"a second later",
       field(1, L, [](WireWriter& w) { w.WriteDateTime(Formats::DateTime(1970, 1, 1, 0, 0, 1)); }),
       "0A 04 08 02 10 03"},
      {"a day earlier", field(1, L, [](WireWriter& w) { w.WriteDateTime(Formats::DateTime(1969, 12, 31)); }),
       "0A 02 08 01"},
      {"a fractional millisecond",
       field(1, L,
             [](WireWriter& w) { w.WriteDateTime(Formats::DateTime(Formats::DateTime::UNIX_EPOCH_TICKS + 3)); }),
       "0A 04 08 06 10 05"},
      {"largest date-time", field(1, L, [](WireWriter& w) { w.WriteDateTime(Formats::DateTime::MaxValue()); }),
       "0A 04 08 02 10 0F"},
      {"smallest date-time", field(1, L, [](WireWriter& w) { w.WriteDateTime(Formats::DateTime::MinValue()); }),
       "0A 04 08 01 10 0F"},
      {"empty sub-item",
       field(5, L, [](WireWriter& w) { w.EndSubItem(w.StartSubItem(nullptr)); }), "2A 00"},
      // Runs give the bytes of one header and value per element; a float run across the one-byte header limit
      // leaves out both zeros but not a NaN.
      {"float run",
       [](WireWriter& w) {
         // Element i belongs to field 15 + i, and a skipped zero still uses up its number. 1.0
         // gets 15 << 3 | 5 = 7D, -0.0 would be field 16, and the NaN is field 17: 17 << 3 | 5 =
         // 141, written 8D 01.
         const float values[] = {1.0f, -0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f};
         w.WriteFloatFields(15, values);
       },
       "7D 00 00 80 3F 8D 01 00 00 C0 7F"},
      {"float run of zeros", [](WireWriter& w) { w.WriteFloatFields(1, std::vector<float>{0.0f, -0.0f}); }, ""},
      // A same-number run writes every value, zeros included, past the one-byte header limit too.
      {"same-number fixed32 run",
       [](WireWriter& w) { w.WriteFixed32Fields(264, std::vector<float>{0.0f, 2.5f}); },
       "C5 10 00 00 00 00 C5 10 00 00 20 40"},
      {"empty same-number fixed32 run", [](WireWriter& w) { w.WriteFixed32Fields(1, std::vector<float>{}); }, ""},
      {"signed varint run",
       [](WireWriter& w) { w.WriteVarintFields<std::int16_t>(1, std::vector<std::int16_t>{-1, 150, 0}); },
       "08 FF FF FF FF FF FF FF FF FF 01 08 96 01 08 00"},
      {"unsigned varint run",
       [](WireWriter& w) { w.WriteVarintFields<std::uint32_t>(16, std::vector<std::uint32_t>{0xFFFFFFFF, 1}); },
       "80 01 FF FF FF FF 0F 80 01 01"},
  };
  // A new vector and writer for each row keep a failed row from leaving a pending header or stray
  // bytes for the next one.
  for (const Row& row : rows) {
    std::vector<std::uint8_t> out;
    WireWriter writer(out);
    row.write(writer);
    EXPECT_EQ(WireHex::Text(out), row.hex) << row.name;
    EXPECT_TRUE(FramesCleanly(out)) << row.name;
  }
}

// Callers may look at their vector between any two calls: it never holds more or fewer bytes than were written,
// and what it held before the writer came stays in front.
TEST(WireWriterTest, TheOutputHoldsExactlyTheBytesWrittenAfterEachCall) {
  // The leading byte was there before the writer. Position() counts it too, as the comparison with
  // out.size() below shows.
  std::vector<std::uint8_t> out = {0xAA};
  WireWriter writer(out);
  // Filled by the StartSubItem step and read by the later EndSubItem step. The steps capture it by
  // reference, so it has to outlive them and they must run in order.
  Formats::WireWriter::SubItemToken token{};
  struct Step {
    std::function<void()> write;
    const char* hex;
  };
  // Each hex text repeats the whole buffer, not just the new bytes. Opening the sub-item appends a
  // length of 00; closing it turns that byte into 09, one header byte plus eight for the double,
  // without moving the rest. Header 300 as Fixed32 is 300 << 3 | 5 = 2405, written E5 12.
  const std::vector<Step> steps = {
      {[&] { writer.WriteFieldHeader(1, WireType::Varint); }, "AA 08"},
      {[&] { writer.WriteUInt64(300); }, "AA 08 AC 02"},
      {[&] { writer.WriteFieldHeader(300, WireType::Fixed32); }, "AA 08 AC 02 E5 12"},
      {[&] { writer.WriteFloat(1.0f); }, "AA 08 AC 02 E5 12 00 00 80 3F"},
      {[&] { writer.WriteFieldHeader(2, WireType::LengthDelimited); }, "AA 08 AC 02 E5 12 00 00 80 3F 12"},
      {[&] { token = writer.StartSubItem(nullptr); }, "AA 08 AC 02 E5 12 00 00 80 3F 12 00"},
      {[&] { writer.WriteFieldHeader(3, WireType::Fixed64); }, "AA 08 AC 02 E5 12 00 00 80 3F 12 00 19"},
      {[&] { writer.WriteDouble(-2.0); }, "AA 08 AC 02 E5 12 00 00 80 3F 12 00 19 00 00 00 00 00 00 00 C0"},
      {[&] { writer.EndSubItem(token); }, "AA 08 AC 02 E5 12 00 00 80 3F 12 09 19 00 00 00 00 00 00 00 C0"},
      {[&] { writer.WriteFieldHeader(4, WireType::Varint); },
       "AA 08 AC 02 E5 12 00 00 80 3F 12 09 19 00 00 00 00 00 00 00 C0 20"},
      {[&] { writer.WriteInt32(-1); },
       "AA 08 AC 02 E5 12 00 00 80 3F 12 09 19 00 00 00 00 00 00 00 C0 20 FF FF FF FF FF FF FF FF FF 01"},
  };
  // The steps build on one another's bytes, so the first mismatch ends the test instead of
  // repeating itself in the steps after it.
  for (const Step& step : steps) {
    step.write();
    ASSERT_EQ(WireHex::Text(out), step.hex);
    ASSERT_EQ(writer.Position(), out.size());
  }
}

// Closing a sub-item may need a longer length than the single byte put down on opening, which
// pushes the content back. The sizes sit on both sides of the varint borders at 127 and 16383.
// With 127 bytes the innermost length still fits one byte, but the inner sub-item holds 1 + 1 +
// 127 = 129 and needs two.
TEST(WireWriterTest, SubItemLengthsGrowWhenTheContentNeedsThem) {
  for (std::size_t size : {0u, 1u, 127u, 128u, 16383u, 16384u, 70000u}) {
    std::vector<std::uint8_t> out;
    WireWriter writer(out);
    writer.WriteFieldHeader(1, WireType::LengthDelimited);
    const auto outer = writer.StartSubItem(nullptr);
    writer.WriteFieldHeader(2, WireType::LengthDelimited);
    const auto inner = writer.StartSubItem(nullptr);
    writer.WriteFieldHeader(3, WireType::LengthDelimited);
    writer.WriteBytes(std::vector<std::uint8_t>(size, 7));
    // Inner closes first: its length may grow, and the outer length has to count those extra
    // bytes.
    writer.EndSubItem(inner);
    writer.EndSubItem(outer);
    ASSERT_TRUE(FramesCleanly(out)) << size;
    // The parser keeps a length-delimited field as raw bytes, so each level is parsed from the
    // bytes of the one around it until the payload appears.
    google::protobuf::UnknownFieldSet fields;
    fields.ParseFromArray(out.data(), static_cast<int>(out.size()));
    google::protobuf::UnknownFieldSet middle;
    middle.ParseFromString(fields.field(0).length_delimited());
    google::protobuf::UnknownFieldSet innermost;
    innermost.ParseFromString(middle.field(0).length_delimited());
    EXPECT_EQ(innermost.field(0).length_delimited(), std::string(size, '\7')) << size;
  }
}

TEST(WireWriterTest, RefusesValuesThatDoNotFollowTheirHeader) {
  std::vector<std::uint8_t> out;
  WireWriter writer(out);
  EXPECT_THROW(writer.WriteInt32(1), VornEngine::InvalidOperationException);
  // This header stays pending through the refused calls below. WriteInt32(1) can still complete
  // it, which shows that a refusal leaves the writer's state alone; the second value then finds no
  // header.
  writer.WriteFieldHeader(1, WireType::Varint);
  EXPECT_THROW(writer.WriteFieldHeader(2, WireType::Varint), VornEngine::InvalidOperationException);
  EXPECT_THROW(writer.WriteFloat(1), VornEngine::InvalidOperationException);
  EXPECT_THROW(writer.WriteString("x"), VornEngine::InvalidOperationException);
  EXPECT_THROW(writer.StartSubItem(nullptr), VornEngine::InvalidOperationException);
  writer.WriteInt32(1);
  EXPECT_THROW(writer.WriteInt32(2), VornEngine::InvalidOperationException);
  EXPECT_THROW(writer.WriteFieldHeader(0, WireType::Varint), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(writer.WriteFieldHeader(1, WireType::StartGroup), VornEngine::ArgumentException);
  const float floats[] = {1.0f, 2.0f};
  EXPECT_THROW(writer.WriteFloatFields(0, floats), VornEngine::ArgumentOutOfRangeException);
  // (1 << 29) - 1 is the highest field number. A float run numbers its elements upwards, so the
  // second value would need 1 << 29. The fixed32 run keeps one number, and is therefore tested
  // with a start that is itself too high.
  EXPECT_THROW(writer.WriteFloatFields((1 << 29) - 1, floats), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(writer.WriteVarintFields<int>(0, std::vector<int>{1}), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(writer.WriteFixed32Fields(1 << 29, floats), VornEngine::ArgumentOutOfRangeException);
  // A run writes its own headers, so it is refused while another header still waits for its value.
  writer.WriteFieldHeader(5, WireType::Varint);
  EXPECT_THROW(writer.WriteFloatFields(1, floats), VornEngine::InvalidOperationException);
  EXPECT_THROW(writer.WriteFixed32Fields(1, floats), VornEngine::InvalidOperationException);
  EXPECT_THROW(writer.WriteVarintFields<int>(1, std::vector<int>{1}), VornEngine::InvalidOperationException);
  writer.WriteInt32(1);

  writer.WriteFieldHeader(2, WireType::LengthDelimited);
  const auto outer = writer.StartSubItem(nullptr);
  writer.WriteFieldHeader(3, WireType::LengthDelimited);
  const auto inner = writer.StartSubItem(nullptr);
  // The outer item cannot close while the inner one is open.
  EXPECT_THROW(writer.EndSubItem(outer), VornEngine::InvalidOperationException);
  writer.WriteFieldHeader(4, WireType::Varint);
  // Even the innermost item cannot close here, since field 4 has a header and no value yet.
  EXPECT_THROW(writer.EndSubItem(inner), VornEngine::InvalidOperationException);
}

// Opens `depth` nested sub-items, the owner of each chosen by ownerAt(level), level counted from 1.
void Nest(WireWriter& writer, int depth, const std::function<const void*(int)>& ownerAt) {
  // Tokens are closed from the back, the order EndSubItem demands. If StartSubItem throws, the
  // closing loop is never reached and the levels opened so far stay open, so a failing call has to
  // be the last use of its writer.
  std::vector<WireWriter::SubItemToken> open;
  for (int level = 1; level <= depth; ++level) {
    writer.WriteFieldHeader(1, WireType::LengthDelimited);
    open.push_back(writer.StartSubItem(ownerAt(level)));
  }
  while (!open.empty()) {
    writer.EndSubItem(open.back());
    open.pop_back();
  }
}

TEST(WireWriterTest, ARecordContainingItselfFailsAtDepth26) {
  // Owners are told apart by address; the values do not matter. The array gives each level an
  // address of its own, so `depth` must stay below 300 where it is indexed.
  const int self = 0;
  const int other[300] = {};
  std::vector<std::uint8_t> out;
  WireWriter writer(out);
  // Owners repeated only above depth 26, or no owner at all, pass.
  Nest(writer, 40, [&](int level) -> const void* { return level < 26 ? &self : &other[level]; });
  Nest(writer, 200, [](int) -> const void* { return nullptr; });
  EXPECT_TRUE(FramesCleanly(out));
  try {
    // The same owner stands at levels 25, 26 and 27, yet the message names 27. Level 25 is thus
    // not remembered: owners are recorded from 26 on, and the first repeat among those fails.
    Nest(writer, 30, [&](int level) -> const void* { return level >= 25 ? &self : &other[level]; });
    FAIL() << "no recursion failure";
  } catch (const Formats::WireDataException& e) {
    EXPECT_NE(std::string(e.what()).find("A record contains itself at nesting depth 27"), std::string::npos)
        << e.what();
  }
}

TEST(WireWriterTest, RefusesToNestDeeperThanTheReaderReads) {
  // The default limit, and limits on either side of the depth where the recursion check begins.
  for (int limit : {WireWriter::DEFAULT_MAX_DEPTH, WireWriter::RECURSION_CHECK_DEPTH,
                    WireWriter::RECURSION_CHECK_DEPTH - 1, 3, 1}) {
    std::vector<std::uint8_t> out;
    WireWriter writer(out, limit);
    // Reaching the limit exactly must pass. This call also closes its levels again, so the next
    // one starts from depth zero on the same writer and fails on its own last level. Null owners
    // keep the recursion check out of it.
    Nest(writer, limit, [](int) -> const void* { return nullptr; });
    EXPECT_THROW(Nest(writer, limit + 1, [](int) -> const void* { return nullptr; }), Formats::WireDataException)
        << limit;
  }
}

}  // namespace
