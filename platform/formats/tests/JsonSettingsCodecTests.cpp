// The settings file's JSON form: the exact bytes written, values that come back bit for bit, and text that is
// refused as not being settings.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "platform/engine/Exceptions.h"
#include "platform/formats/JsonSettingsCodec.h"

namespace {

using namespace std::string_literals;
using Formats::JsonSettingsCodec;
using Values = JsonSettingsCodec::Values;

TEST(JsonSettingsCodecTest, WritesCompactSortedTypedEntries) {
  const JsonSettingsCodec codec;
  EXPECT_EQ(codec.Write({}), "{}");
  // The entries are given out of order and must come out sorted by the bytes of their keys: B is
  // 0x42, before a at 0x61, and the Cyrillic key comes last because its UTF-8 starts with 0xD0.
  const Values values = {
      {"b", std::string("x")},
      {"a", 1},
      {"d", -std::numeric_limits<float>::infinity()},
      {"c", 0.1f},
      {"B", std::numeric_limits<float>::quiet_NaN()},
      {"e", std::numeric_limits<float>::infinity()},
      {"к\"\\", "tab\tnul\0\x1fé"s},
  };
  // JSON has no number for NaN or the infinities, so they are written as strings under the float
  // type. Control characters are escaped, and other characters beyond ASCII stay as UTF-8.
  EXPECT_EQ(codec.Write(values),
            R"({"B":{"float":"NaN"},"a":{"int":1},"b":{"string":"x"},"c":{"float":0.1},"d":{"float":"-Infinity"},)"
            R"("e":{"float":"Infinity"},"к\"\\":{"string":"tab\tnul\u0000\u001fé"}})");
}

// Settings files keep the float text they always had: std::to_chars' shortest form, which differs from the
// project's FloatText form for whole numbers, exponents and negative zero.
TEST(JsonSettingsCodecTest, FloatsKeepTheShortestToCharsText) {
  struct Case {
    float value;
    const char* text;
  };
  // to_chars takes the shorter of plain and exponent form: 1e10f becomes 1e+10, five characters
  // against eleven, while 16777216 stays plain.
  const Case cases[] = {
      {1.0f, "1"},
      {0.8f, "0.8"},
      {-90.0f, "-90"},
      {16777216.0f, "16777216"},
      {1e-5f, "1e-05"},
      {1e10f, "1e+10"},
      {-0.0f, "-0"},
      {0.0f, "0"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  const JsonSettingsCodec codec;
  for (const Case& c : cases) {
    EXPECT_EQ(codec.Write({{"f", c.value}}), std::string(R"({"f":{"float":)") + c.text + "}}") << c.text;
  }
}

TEST(JsonSettingsCodecTest, EveryValueReadsBackExactly) {
  // The fixed entries cover what random floats cannot: an empty key, a key that is only a line
  // break, an empty string and a text with a zero character inside.
  Values values = {
      {"", 0},
      {"min", std::numeric_limits<int>::min()},
      {"max", std::numeric_limits<int>::max()},
      {"text", "quote \" backslash \\ control \x01 nul \0 emoji \xF0\x9F\x98\x80"s},
      {"\n", std::string()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"-inf", -std::numeric_limits<float>::infinity()},
  };
  // Finite floats of every magnitude, subnormals included.
  std::mt19937 random(7);
  // The fixed seed gives the same bit patterns on each run. Patterns that are NaN or infinite are
  // dropped.
  for (int i = 0; i < 2000; ++i) {
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) values.insert_or_assign("f" + std::to_string(i), value);
  }

  const JsonSettingsCodec codec;
  const std::string text = codec.Write(values);
  const JsonSettingsCodec::Reading reading = codec.Read(text);
  EXPECT_TRUE(reading.refusedEntries.empty());
  const Values& read = reading.values;
  ASSERT_EQ(read.size(), values.size());
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(read.contains(key));
    const auto& back = read.at(key);
    // Comparing the held type first makes an int that came back as a float fail, even where the
    // numbers agree.
    ASSERT_EQ(back.index(), value.index());
    if (const float* f = std::get_if<float>(&value)) {
      // NaN does not equal itself, so it needs its own check. The other floats are compared by
      // their bits, because == would accept 0 for -0.
      if (std::isnan(*f)) {
        EXPECT_TRUE(std::isnan(std::get<float>(back)));
      } else {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(back)), std::bit_cast<std::uint32_t>(*f));
      }
    } else {
      EXPECT_EQ(back, value);
    }
  }
  // Writing the values again must give the same text, so reading and saving leaves a settings file
  // unchanged.
  EXPECT_EQ(codec.Write(read), text);
}

TEST(JsonSettingsCodecTest, ReadsWhatJsonAllowsAroundTheForm) {
  const JsonSettingsCodec codec;
  // The writer produces none of this: a byte order mark, spaces, a line break, -0 as an int and an
  // exponent with a capital E. The repeated key also changes its type from int to string.
  const Values read =
      codec.Read("\xEF\xBB\xBF { \"a\" : { \"int\" : -0 } ,\n\"b\":{\"float\":1E+2},\"a\":{\"string\":\"last\"} }")
          .values;
  EXPECT_EQ(read.at("a"), JsonSettingsCodec::Value(std::string("last")));  // a key given twice keeps its last value
  EXPECT_EQ(read.at("b"), JsonSettingsCodec::Value(100.0f));
}

TEST(JsonSettingsCodecTest, RefusesTextThatIsNotSettings) {
  // These fail as a whole, with no values returned. JsonReader takes empty text as null, but
  // settings need an object, so both are refused here.
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", R"({"a":{"int":1})"},
      {"empty", ""},
      {"null", "null"},
      {"not an object", R"([1,2])"},
      {"text after the object", R"({"a":{"int":1}} x)"},
      {"not UTF-8", "{\"a\":{\"string\":\"\xFF\"}}"},
  };
  const JsonSettingsCodec codec;
  for (const auto& [name, text] : cases) {
    EXPECT_THROW(codec.Read(text), VornEngine::Exception) << name;
  }
}

// Each value sits between two good entries, which still read.
TEST(JsonSettingsCodecTest, AnEntryThatDoesNotReadIsLeftOutAndNamed) {
  // An entry must be an object with exactly one member, named int, float or string in lower case.
  // The codec is stricter than JsonReader's own conversions: AsInt32 reads 3.0 as 3 and AsFloat
  // reads 1e-50 as zero, but both are refused here so that no value is changed silently.
  const std::pair<const char*, std::string> cases[] = {
      {"untyped value", "1"},
      {"unknown type", R"({"double":1})"},
      {"type in another case", R"({"Int":1})"},
      {"two types", R"({"int":1,"float":2})"},
      {"no type", "{}"},
      {"int out of range", R"({"int":2147483648})"},
      {"int written as float", R"({"int":1.5})"},
      {"int with a fraction", R"({"int":3.0})"},
      {"int as text", R"({"int":"3"})"},
      {"float too large", R"({"float":1e39})"},
      {"float too small", R"({"float":1e-50})"},
      {"unknown float tag", R"({"float":"inf"})"},
      {"float as true", R"({"float":true})"},
      {"string as number", R"({"string":1})"},
  };
  const JsonSettingsCodec codec;
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(name);
    const JsonSettingsCodec::Reading reading =
        codec.Read(R"({"before":{"int":1},"bad":)" + value + R"(,"after":{"string":"kept"}})");
    // The entry behind the bad one proves that reading goes on after a refusal.
    EXPECT_EQ(reading.values, (Values{{"before", 1}, {"after", "kept"s}}));
    ASSERT_EQ(reading.refusedEntries.size(), 1u);
    EXPECT_NE(reading.refusedEntries[0].find("\"bad\""), std::string::npos) << reading.refusedEntries[0];
  }
}

}  // namespace
