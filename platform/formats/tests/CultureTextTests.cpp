/*
 * Pins the text rules for sorting, case, typed numbers, number formatting, letters and dates with
 * literal expected results. Most tests run a table of inputs in a loop and print the failing
 * input. Non-ASCII text is spelled as UTF-8 bytes, so the expectations don't depend on the
 * encoding of the source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "platform/formats/CultureText.h"

namespace {

using namespace Formats::CultureText;

TEST(CultureTextTest, CollationIgnoresCaseFirstAndPutsLowerCaseFirstOnTies) {
  std::vector<std::string> names = {"b", "B", "A", "a", "\xC3\xA9t\xC3\xA9", "ete", "Zebra", "apple", "10", "9"};
  // The input holds A before a. As stable_sort keeps equal items in their order, a comparison that
  // called the two equal would leave A first and fail.
  std::stable_sort(names.begin(), names.end(), [](const std::string& x, const std::string& y) {
    return CompareCulture(x, y) < 0;
  });
  // Digits compare as characters, so 10 comes before 9. An accent, like case, only breaks a tie.
  EXPECT_EQ(names, (std::vector<std::string>{"10", "9", "a", "A", "apple", "b", "B", "ete", "\xC3\xA9t\xC3\xA9",
                                             "Zebra"}));
  EXPECT_EQ(CompareCulture("abc", "abc"), 0);
  // The third letter decides before case is looked at.
  EXPECT_LT(CompareCulture("abc", "ABD"), 0);
}

TEST(CultureTextTest, CaseRulesKeepOtherTextExact) {
  EXPECT_EQ(ToLowerInvariant("Hello \xC3\x89T\xC3\x89 \xCE\xA3 I"), "hello \xC3\xA9t\xC3\xA9 \xCF\x83 i");
  EXPECT_EQ(ToLowerInvariant("it\xE2\x80\x99s \xFF ok"), "it\xE2\x80\x99s \xFF ok");  // U+2019 and a stray byte
  EXPECT_TRUE(EqualsIgnoreCase("Cube", "cUBE"));
  EXPECT_TRUE(EqualsIgnoreCase("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"));
  EXPECT_FALSE(EqualsIgnoreCase("Cube", "Cubes"));
  EXPECT_TRUE(ContainsIgnoreCase("Main Camera", "CAM"));
  EXPECT_TRUE(ContainsIgnoreCase("anything", ""));
  EXPECT_FALSE(ContainsIgnoreCase("Main Camera", "light"));
}

TEST(CultureTextTest, TypedNumbersParseInvariantAndFiniteOnly) {
  const std::pair<const char*, std::optional<float>> floats[] = {
      {"1.5", 1.5f},   {"  -2 ", -2.0f}, {"\t+0.25", 0.25f}, {"1e3", 1000.0f}, {"", std::nullopt},
      {"   ", std::nullopt}, {"1,5", std::nullopt}, {"1.5x", std::nullopt}, {"NaN", std::nullopt},
      {"nan", std::nullopt}, {"Infinity", std::nullopt}, {"-inf", std::nullopt}, {"1e39", std::nullopt},
      {"++1", std::nullopt}};
  for (const auto& [text, expected] : floats) {
    // No text in the table parses to 7, so a 7 left afterwards shows that the value was not
    // written.
    float value = 7.0f;
    EXPECT_EQ(TryParseFloat(text, value), expected.has_value()) << text;
    EXPECT_EQ(value, expected.value_or(7.0f)) << text;  // a refused text leaves the value alone
  }
  // The pair around 2147483647 marks the edge of int: one more is refused, not wrapped or clamped.
  const std::pair<const char*, std::optional<int>> ints[] = {
      {"12", 12}, {" -3 ", -3}, {"+4", 4}, {"2147483647", 2147483647}, {"2147483648", std::nullopt},
      {"1.5", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}};
  for (const auto& [text, expected] : ints) {
    int value = 7;
    EXPECT_EQ(TryParseInt(text, value), expected.has_value()) << text;
    EXPECT_EQ(value, expected.value_or(7)) << text;
  }
}

TEST(CultureTextTest, GroupedFixedDecimals) {
  // Exact ties go to the even digit: 0.125 gives 0.12, 2.5 gives 2 and 3.5 gives 4. Rounding comes
  // before grouping, as 999.99995 carries into a fourth whole digit and then needs a comma.
  const std::tuple<double, int, const char*> cases[] = {
      {1234567.5, 2, "1,234,567.50"}, {-1234.0, 4, "-1,234.0000"}, {0.125, 2, "0.12"}, {2.5, 0, "2"}, {3.5, 0, "4"},
      {0.00015, 4, "0.0001"},  // the double below 0.00015
      {999.99995, 4, "1,000.0000"}, {100, 0, "100"}, {1000, 0, "1,000"}, {-0.5, 4, "-0.5000"},
      {std::numeric_limits<double>::infinity(), 4, "Infinity"}, {std::nan(""), 2, "NaN"}};
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FormatGrouped(value, decimals), text) << value;
}

TEST(CultureTextTest, LettersOfEveryScript) {
  // The last entry, U+0301, is a combining accent: a mark, not a letter, though the composed
  // U+00E9 counts as one.
  const std::pair<char32_t, bool> cases[] = {
      {U'a', true},  {U'Z', true},  {U'\u00E9', true}, {U'\u03A9', true}, {U'\u0416', true}, {U'\u05D0', true},
      {U'\u4E2D', true}, {U'\u3042', true}, {U'1', false}, {U' ', false}, {U'_', false}, {U'\u2019', false},
      {U'\U0001F600', false}, {U'\u0301', false},
  };
  for (const auto& [c, letter] : cases) EXPECT_EQ(IsLetter(c), letter) << static_cast<std::uint32_t>(c);
}

TEST(CultureTextTest, DatesInTheNeutralCulture) {
  EXPECT_EQ(ShortDate(Formats::DateTime(2025, 3, 7, 9, 5, 4)), "03/07/2025");
  EXPECT_EQ(GeneralDateTime(Formats::DateTime(2025, 3, 7, 9, 5, 4)), "03/07/2025 09:05:04");
  // The 999 milliseconds are dropped; rounding them up would carry the time into March 1.
  EXPECT_EQ(GeneralDateTime(Formats::DateTime(2024, 2, 29, 23, 59, 59, 999)), "02/29/2024 23:59:59");
  EXPECT_EQ(ShortDate(Formats::DateTime(1, 1, 1)), "01/01/0001");
  const auto instant = std::chrono::sys_days(std::chrono::year(2024) / 12 / 31) + std::chrono::hours(13) +
                       std::chrono::milliseconds(7);
  const Formats::DateTime read = Formats::DateTime::FromSystemTime(instant, Formats::DateTimeKind::Utc);
  EXPECT_EQ(GeneralDateTime(read), "12/31/2024 13:00:00");
  // The formatted text shows no milliseconds, so they are checked apart.
  EXPECT_EQ(read.Millisecond(), 7);
}

}  // namespace

