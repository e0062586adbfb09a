#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "platform/formats/FloatText.h"
#include "platform/formats/JsonNumber.h"

namespace {

using Formats::JsonNumber::IsValid;
using Formats::JsonNumber::TryShortFloat;

// What the full parse reads, as bits: the one-pass read must give these exactly.
std::uint32_t FullParseBits(const std::string& text) {
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return std::bit_cast<std::uint32_t>(value);
}

// Checks one text: a text the one pass takes is valid JSON and reads as the full parse does.
void ExpectShortFloatAsFullParse(const std::string& text) {
  float value = 0;
  if (!TryShortFloat(text, value)) return;
  ASSERT_TRUE(IsValid(text)) << text;
  ASSERT_EQ(std::bit_cast<std::uint32_t>(value), FullParseBits(text)) << text;
}

TEST(JsonNumberTest, TheOnePassFloatReadTakesTheCommonFormsAndLeavesTheRest) {
  struct Case {
    const char* text;
    bool taken;
  };
  const Case cases[] = {
      {"0", true},           {"-0", true},          {"-0.0", true},        {"12.5", true},
      {"-23.456789", true},  {"1e22", true},        {"1E+02", true},       {"2.5e-3", true},
      {"16777217", false},   // the midpoint of two floats, exact as a double: left to the full parse
      {"16777219", false},   {"16777217.5", true},  // just past the midpoint
      {"3.4028235e38", false},  // its power is past 22
      {"1e23", false},       {"1e-39", false},      {"12345678901234567890", false},
      {"0.1234567890123456", true},    // 16 digits: still exact
      {"0.3333333333333333333", false},  // 19 digits past 2^53
      {"1.00000005960464477539", false},  // 21 digits
      // not JSON numbers: always left to the check
      {"", false},   {"-", false},   {"01", false},  {"1.", false},  {".5", false},  {"+1", false},
      {"1e", false}, {"1e+", false}, {"1x", false},  {"--1", false}, {"1e00001", false}, {"0x1", false},
  };
  for (const Case& c : cases) {
    float value = 7;
    EXPECT_EQ(TryShortFloat(c.text, value), c.taken) << c.text;
    if (c.taken) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(value), FullParseBits(c.text)) << c.text;
    } else {
      EXPECT_EQ(value, 7) << c.text;
    }
  }
}

TEST(JsonNumberTest, TheOnePassIntegerReadTakesShortIntegersAndLeavesTheRest) {
  struct Case {
    const char* text;
    bool taken;
    std::int32_t value;
  };
  const Case cases[] = {
      {"0", true, 0},           {"-0", true, 0},       {"7", true, 7},     {"-123456789", true, -123456789},
      {"999999999", true, 999999999},
      {"1234567890", false, 0},  // ten digits: left to the full parse and its range check
      {"", false, 0},  {"-", false, 0},  {"01", false, 0},  {"-01", false, 0},  {"1.0", false, 0},
      {"1e2", false, 0},  {"+1", false, 0},  {"1a", false, 0},  {" 1", false, 0},
  };
  for (const Case& c : cases) {
    std::int32_t value = 42;
    EXPECT_EQ(Formats::JsonNumber::TryShortInt32(c.text, value), c.taken) << c.text;
    EXPECT_EQ(value, c.taken ? c.value : 42) << c.text;
  }
}

// Random floats as the writer prints them and with more or fewer digits, and random strings of number characters.
TEST(JsonNumberTest, TheOnePassFloatReadIsBitForBitTheFullParse) {
  std::mt19937 random(11);
  std::uniform_int_distribution<std::uint32_t> bits;
  char text[64];
  for (int i = 0; i < 200'000; ++i) {
    const float f = std::bit_cast<float>(bits(random));
    if (!std::isfinite(f)) continue;
    std::string shortest;
    Formats::FloatText::AppendTo(shortest, f);
    ExpectShortFloatAsFullParse(shortest);
    for (const char* format : {"%.6g", "%.9g", "%.12f", "%.17g"}) {
      std::snprintf(text, sizeof text, format, static_cast<double>(f));
      ExpectShortFloatAsFullParse(text);
    }
  }
  static constexpr char ALPHABET[] = "0123456789.-eE+";
  std::uniform_int_distribution<int> letter(0, sizeof ALPHABET - 2);
  std::uniform_int_distribution<int> length(1, 10);
  for (int i = 0; i < 200'000; ++i) {
    std::string junk(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : junk) c = ALPHABET[letter(random)];
    ExpectShortFloatAsFullParse(junk);
  }
}

}  // namespace
