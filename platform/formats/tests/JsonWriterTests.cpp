/*
 * Pins the text that FloatText::Format and JsonWriter produce, against literal JSON, the standard
 * library's float conversions, or a second pass through JsonReader. Each case drives its own
 * writer through a sequence of calls: Begin and End calls must nest, an object takes a Key before
 * each value, and the top level takes one value. Calls that break this order throw
 * InvalidOperationException, and text that cannot be written throws ArgumentException. Non-finite
 * floats do neither: they are replaced and logged, so their test runs on the engine fixture that
 * can expect log entries.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/formats/FloatText.h"
#include "platform/formats/JsonReader.h"
#include "platform/formats/JsonWriter.h"
#include "testing/EngineTest.h"

namespace {

using Formats::FloatText::Format;
using Formats::JsonWriter;

TEST(FloatTextTest, WritesTheShortestRoundTripTextWithAPointOrAnExponent) {
  struct Case {
    float value;
    const char* text;
  };
  // The comparison is on text, so the rows for 0.0 and -0.0 are told apart, which comparing floats
  // would not do.
  const Case cases[] = {
      {1.0f, "1.0"},
      {0.5f, "0.5"},
      {-90.0f, "-90.0"},
      {65472.0f, "65472.0"},
      {0.1f, "0.1"},
      {1e-5f, "1E-05"},
      {0.0001f, "0.0001"},              // exponent -4: still fixed
      {0.00012345f, "0.00012345"},
      {1e14f, "100000000000000.0"},     // exponent 14: still fixed
      {1.5e14f, "150000000000000.0"},
      {1e15f, "1E+15"},                 // exponent 15: exponent form
      {1.5e20f, "1.5E+20"},
      {-2.5e-7f, "-2.5E-07"},
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::lowest(), "-3.4028235E+38"},
      {std::numeric_limits<float>::min(), "1.1754944E-38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {123.456f, "123.456"},
      {16777216.0f, "16777216.0"},
      {3.0e9f, "3000000000.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.value), c.text) << c.text;
}

// Sends random bit patterns through writer and reader together. The fixed seed gives the same
// patterns on each run, so a failure can be repeated.
TEST(FloatTextTest, EveryFloatReadsBackBitExact) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::uint32_t> bits;
  Formats::JsonWriter writer;
  writer.BeginArray();
  std::vector<float> written;
  for (int i = 0; i < 200000; ++i) {
    float value = std::bit_cast<float>(bits(random));
    // NaN and the infinities are written as 0.0 with a warning, so they could not read back.
    // Skipping them here also keeps written in step with the array's items.
    if (!std::isfinite(value)) continue;
    written.push_back(value);
    writer.Float(value);
  }
  writer.EndArray();
  auto document = Formats::JsonReader::Read(writer.Text());
  auto root = document.Root();
  // Must stop the test on a mismatch, because the loop below indexes root by positions in written.
  ASSERT_EQ(root.Size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Comparing bits rather than floats catches a lost sign on zero, since -0.0f == 0.0f holds.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(root[i].AsFloat()), std::bit_cast<std::uint32_t>(written[i]))
        << root[i].RawNumber();
  }
}

// The significant digits of a float text, without sign, point, exponent or the zeros that only place them.
std::string SignificantDigits(std::string_view text) {
  std::string digits;
  // Cutting at the exponent keeps its digits out: "1.5E+20" gives "15", not "1520". Without an
  // exponent find_first_of returns npos and the whole text is used.
  for (char c : text.substr(0, text.find_first_of("eE")))
    if (c >= '0' && c <= '9') digits += c;
  const std::size_t first = digits.find_first_not_of('0');
  // Zero has no other digit to find, so "0.0" and "0e+00" both become "0".
  if (first == std::string::npos) return "0";
  digits.erase(0, first);
  // Zeros at the end only place the point: "65472.0" is "654720" here and becomes "65472", the
  // same as from "6.5472e+04".
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits;
}

// The digits must be the library's shortest ones: the closest of the shortest, ties to even. Powers of two, where
// the lower neighbour is half as far, subnormals and integers are where a shortest-digit method goes wrong.
TEST(FloatTextTest, GivesTheLibrarysShortestDigits) {
  std::vector<std::uint32_t> patterns;
  // Stops before exponent 255, which holds the infinities and NaN. Exponent 0 gives zero and
  // subnormals, and mantissa 0 with any other exponent is a power of two, tested with values close
  // to it on either side.
  for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
    for (std::uint32_t mantissa : {0u, 1u, 2u, 0x7FFFFEu, 0x7FFFFFu}) patterns.push_back(exponent << 23 | mantissa);
  }
  for (std::uint32_t subnormal = 1; subnormal < 0x800000u; subnormal += 977) patterns.push_back(subnormal);
  // Integers this small are below 2^24, so the conversion to float is exact.
  for (int integer = 1; integer <= 100000; integer += 7) patterns.push_back(std::bit_cast<std::uint32_t>(float(integer)));
  std::mt19937 random(99);
  // The upper bound is the bit pattern of the largest finite float, so no draw needs to be
  // filtered out. The sign bit is left clear and added in the loop below.
  std::uniform_int_distribution<std::uint32_t> bits(0, 0x7F7FFFFFu);
  for (int i = 0; i < 300000; ++i) patterns.push_back(bits(random));
  for (std::uint32_t pattern : patterns) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      const float value = std::bit_cast<float>(pattern | sign);
      char buffer[32];
      // Without a precision to_chars gives the shortest text that reads back. It writes no
      // terminator, so the length comes from the returned pointer.
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
      const std::string text = Format(value);
      float back = 0;
      std::from_chars(text.data(), text.data() + text.size(), back);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(back), pattern | sign) << text;
      // The two texts may place the point differently, so only digits are compared; the bit check
      // above already covers sign and magnitude.
      ASSERT_EQ(SignificantDigits(text), SignificantDigits(std::string_view(buffer, end - buffer))) << text;
    }
  }
}

TEST(JsonWriterTest, WritesCompactMembersInCallerOrder) {
  JsonWriter w;
  w.BeginObject();
  w.Key("Layers");
  w.BeginArray();
  for (int i = 0; i < 2; ++i) {
    w.BeginObject();
    w.Key("Name");
    w.String(i == 0 ? "Default" : "Ignore Raycast");
    w.Key("Index");
    w.Int(i);
    w.EndObject();
  }
  w.EndArray();
  w.Key("Visible");
  w.Bool(true);
  w.Key("Hidden");
  w.Bool(false);
  w.Key("Nothing");
  w.Null();
  w.Key("Empty");
  w.BeginObject();
  w.EndObject();
  w.Key("None");
  w.BeginArray();
  w.EndArray();
  w.Key("Big");
  // This is -(2^53 + 1), which a double cannot hold: a writer that went through double would end
  // in 992 instead of 993.
  w.Int(-9007199254740993);
  w.EndObject();
  EXPECT_TRUE(w.IsComplete());
  EXPECT_EQ(w.Text(),
            R"({"Layers":[{"Name":"Default","Index":0},{"Name":"Ignore Raycast","Index":1}],"Visible":true,)"
            R"("Hidden":false,"Nothing":null,"Empty":{},"None":[],"Big":-9007199254740993})");
}

// A large document is written into the room reserved for it: a text of exactly that length does not move.
TEST(JsonWriterTest, ATextOfTheReservedLengthStaysInItsBuffer) {
  // A first pass measures the exact length, so the second writer has no spare room asked for
  // beyond it.
  JsonWriter sizing;
  const auto write = [](JsonWriter& w) {
    w.BeginArray();
    for (int i = 0; i < 10000; ++i) w.Float(static_cast<float>(i) * 0.37f);
    w.EndArray();
  };
  write(sizing);
  JsonWriter w;
  w.Reserve(sizing.Text().size());
  // Taken after Reserve and before the first write. If the text outgrew its buffer on the way, the
  // address compared at the end would differ.
  const char* buffer = w.Text().data();
  write(w);
  EXPECT_EQ(w.Text(), sizing.Text());
  EXPECT_EQ(w.Text().data(), buffer);
}

TEST(JsonWriterTest, EscapesOnlyQuotesBackslashesAndControlCharacters) {
  JsonWriter w;
  w.String("q\" b\\ \b\f\n\r\t \x01\x1f / \xC3\xA9 \xE2\x80\x99 \xF0\x9F\x98\x80 \x7f");
  EXPECT_EQ(w.Text(), "\"q\\\" b\\\\ \\b\\f\\n\\r\\t \\u0001\\u001f / \xC3\xA9 \xE2\x80\x99 \xF0\x9F\x98\x80 \x7f\"");
}

TEST(JsonWriterTest, WritesBytesAsPaddedBase64) {
  JsonWriter w;
  w.BeginArray();
  const std::uint8_t bytes[] = {'f', 'o', 'o', 'b'};
  w.Bytes(bytes);
  w.Bytes({});
  w.EndArray();
  // Four bytes are 32 bits, which need six base64 digits and two padding signs. An empty span is
  // still a value and gives an empty string.
  EXPECT_EQ(w.Text(), R"(["Zm9vYg==",""])");
}

TEST(JsonWriterTest, RefusesInvalidUtf8InKeysAndStrings) {
  // In order: a byte UTF-8 never uses, an overlong slash, a surrogate, a code point above
  // U+10FFFF, and a three-byte sequence cut after two.
  const char* bad[] = {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "abc\xE2\x82"};
  for (const char* text : bad) {
    JsonWriter w;
    EXPECT_THROW(w.String(text), VornEngine::ArgumentException) << text;
    JsonWriter k;
    // A key is legal only inside an object, so one is opened first; otherwise the call would be
    // refused for its place and not its text.
    k.BeginObject();
    EXPECT_THROW(k.Key(text), VornEngine::ArgumentException) << text;
  }
}

// A caller that skips what was refused and goes on must still get valid JSON.
TEST(JsonWriterTest, ARefusedKeyOrStringLeavesTheDocumentAsItWas) {
  JsonWriter w;
  w.BeginObject();
  w.Key("a");
  w.BeginArray();
  w.Int(1);
  // The refused item must leave no comma or quote behind, or the next Int would not give [1,2].
  EXPECT_THROW(w.String("\xFF"), VornEngine::ArgumentException);
  w.Int(2);
  w.EndArray();
  // A refused key must not count as pending, or the Key after it would throw as a second key in a
  // row.
  EXPECT_THROW(w.Key("\xFF"), VornEngine::ArgumentException);
  w.Key("b\n");
  // The path holds the name as given, with a real line feed, while the text holds it escaped.
  EXPECT_EQ(w.Path(), "b\n");
  // The key stays pending after its value is refused, so the next String still belongs to it.
  EXPECT_THROW(w.String("\xC0\xAF"), VornEngine::ArgumentException);
  w.String("ok");
  w.EndObject();
  EXPECT_TRUE(w.IsComplete());
  EXPECT_EQ(w.Text(), R"({"a":[1,2],"b\n":"ok"})");
  JsonWriter top;
  // The refused string must not use up the single top-level value, or Int(3) would throw.
  EXPECT_THROW(top.String("\xFF"), VornEngine::ArgumentException);
  top.Int(3);
  EXPECT_EQ(top.Text(), "3");
}

TEST(JsonWriterTest, RefusesMisuse) {
  using Step = void (*)(JsonWriter&);
  // Each step is a lambda without captures, so it converts to a plain function pointer. The calls
  // before the last one bring the writer into the state that the last one misuses.
  const std::pair<const char*, Step> cases[] = {
      {"end object without begin", [](JsonWriter& w) { w.EndObject(); }},
      {"end array inside object", [](JsonWriter& w) { w.BeginObject(); w.EndArray(); }},
      {"end object inside array", [](JsonWriter& w) { w.BeginArray(); w.EndObject(); }},
      {"value where a key belongs", [](JsonWriter& w) { w.BeginObject(); w.Int(1); }},
      {"key in an array", [](JsonWriter& w) { w.BeginArray(); w.Key("a"); }},
      {"key at the top", [](JsonWriter& w) { w.Key("a"); }},
      {"two keys", [](JsonWriter& w) { w.BeginObject(); w.Key("a"); w.Key("b"); }},
      {"end with a pending key", [](JsonWriter& w) { w.BeginObject(); w.Key("a"); w.EndObject(); }},
      {"second top-level value", [](JsonWriter& w) { w.Int(1); w.Int(2); }},
  };
  for (const auto& [name, step] : cases) {
    JsonWriter w;
    EXPECT_THROW(step(w), VornEngine::InvalidOperationException) << name;
  }
}

class JsonWriterLogTest : public Tavrin::Testing::EngineTest {};

TEST_F(JsonWriterLogTest, WritesNonFiniteFloatsAsZeroAndNamesThePath) {
  JsonWriter w;
  w.BeginObject();
  w.Key("State");
  w.BeginObject();
  w.Key("Cube~1");
  w.BeginObject();
  w.Key("Positions");
  w.BeginArray();
  w.Float(1.0f);
  w.BeginObject();
  w.Key("x");
  w.Float(std::numeric_limits<float>::quiet_NaN());
  w.EndObject();
  w.Float(-std::numeric_limits<float>::infinity());
  w.EndArray();
  w.EndObject();
  w.EndObject();
  w.EndObject();
  // JSON has no text for NaN or infinity, so 0.0 stands in their place and the document stays
  // valid.
  EXPECT_EQ(w.Text(), R"({"State":{"Cube~1":{"Positions":[1.0,{"x":0.0},0.0]}}})");
  // Array positions in the path count from zero: 1.0 is item 0, the object holding x is item 1 and
  // the infinity is item 2.
  ExpectLog(VornEngine::LogType::Warning, "State.Cube~1.Positions[1].x");
  ExpectLog(VornEngine::LogType::Warning, "State.Cube~1.Positions[2]");
}

}  // namespace

TEST(JsonWriterNumber, WritesAJsonNumberAsGivenAndRefusesOtherText) {
  Formats::JsonWriter json;
  json.BeginArray();
  // Numbers given as text are copied as they stand, so "1e-05" and "-0" are not brought into the
  // form that Float would write.
  for (const char* number : {"1", "-0", "0.8", "1e-05", "1E+10", "-12.5e3"}) json.Number(number);
  json.EndArray();
  EXPECT_EQ(json.Text(), "[1,-0,0.8,1e-05,1E+10,-12.5e3]");
  // Some of these are accepted by common number parsers but are outside JSON's grammar, such as
  // "+1", ".5" and "01". "1,2" would turn one value into two items.
  for (const char* text : {"", "01", "1.", ".5", "+1", "1e", "inf", "NaN", "1,2", "0x10", "1 "}) {
    Formats::JsonWriter other;
    EXPECT_THROW(other.Number(text), VornEngine::ArgumentException) << text;
  }
}
