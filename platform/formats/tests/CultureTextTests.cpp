#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/formats/CultureText.h"

namespace {

using namespace Formats::CultureText;

TEST(CultureTextTest, CollationIgnoresCaseFirstAndPutsLowerCaseFirstOnTies) {
  std::vector<std::string> names = {"b", "B", "A", "a", "\xC3\xA9t\xC3\xA9", "ete", "Zebra", "apple", "10", "9"};
  std::stable_sort(names.begin(), names.end(), [](const std::string& x, const std::string& y) {
    return CompareCulture(x, y) < 0;
  });
  EXPECT_EQ(names, (std::vector<std::string>{"10", "9", "a", "A", "apple", "b", "B", "ete", "\xC3\xA9t\xC3\xA9",
                                             "Zebra"}));
  EXPECT_EQ(CompareCulture("abc", "abc"), 0);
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

TEST(CultureTextTest, LettersOfEveryScript) {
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
  EXPECT_EQ(GeneralDateTime(Formats::DateTime(2024, 2, 29, 23, 59, 59, 999)), "02/29/2024 23:59:59");
  EXPECT_EQ(ShortDate(Formats::DateTime(1, 1, 1)), "01/01/0001");
  const auto instant = std::chrono::sys_days(std::chrono::year(2024) / 12 / 31) + std::chrono::hours(13) +
                       std::chrono::milliseconds(7);
  const Formats::DateTime read = Formats::DateTime::FromSystemTime(instant, Formats::DateTimeKind::Utc);
  EXPECT_EQ(GeneralDateTime(read), "12/31/2024 13:00:00");
  EXPECT_EQ(read.Millisecond(), 7);
}

}  // namespace

