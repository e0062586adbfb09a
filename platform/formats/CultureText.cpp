#include "platform/formats/CultureText.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf8.h>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "platform/engine/Exceptions.h"

namespace Formats::CultureText {

namespace {

// One root collator for the process. ICU allows concurrent comparisons on a collator that is not modified.
const UCollator* RootCollator() {
  static const std::unique_ptr<UCollator, decltype(&ucol_close)> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* root = ucol_open("", &status);
    if (U_FAILURE(status)) {
      throw VornEngine::InvalidOperationException(std::string("ICU has no root collation: ") + u_errorName(status));
    }
    ucol_setStrength(root, UCOL_TERTIARY);
    return std::unique_ptr<UCollator, decltype(&ucol_close)>(root, &ucol_close);
  }();
  return collator.get();
}

// Maps every well-formed code point through a case map and copies ill-formed bytes unchanged. Both case maps used
// here (lower case and case folding) change only 'A' to 'Z' among ASCII, so ASCII skips the lookup: names are
// mostly ASCII and the filters lower every name of a scene per keystroke.
template <class Map>
std::string MapCaseCodePoints(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    if (const std::uint8_t byte = bytes[i]; byte < 0x80) {
      out.push_back(static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte));
      ++i;
      continue;
    }
    int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) {
      out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
      continue;
    }
    UChar32 mapped = map(c);
    char buffer[U8_MAX_LENGTH];
    int32_t n = 0;
    U8_APPEND_UNSAFE(buffer, n, mapped);  // a mapped code point is well formed and fits the buffer
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

// The text between the blanks, with one leading "+" dropped: from_chars reads neither.
std::string_view NumberPart(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  text = text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
  if (text.front() == '+') text.remove_prefix(1);
  return text;
}

template <class Number>
bool TryParse(std::string_view text, Number& value) {
  const std::string_view part = NumberPart(text);
  if (part.empty()) return false;
  Number parsed{};
  const auto result = std::from_chars(part.data(), part.data() + part.size(), parsed);
  if (result.ec != std::errc() || result.ptr != part.data() + part.size()) return false;
  value = parsed;
  return true;
}

std::string Fold(std::string_view text) {
  return MapCaseCodePoints(text, [](UChar32 c) { return u_foldCase(c, U_FOLD_CASE_DEFAULT); });
}

}  // namespace

int CompareCulture(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  UCollationResult result = ucol_strcollUTF8(RootCollator(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                                             static_cast<int32_t>(b.size()), &status);
  if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
  return result == UCOL_LESS ? -1 : result == UCOL_EQUAL ? 0 : 1;
}

std::string ToLowerInvariant(std::string_view text) {
  return MapCaseCodePoints(text, [](UChar32 c) { return u_tolower(c); });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return Fold(a) == Fold(b); }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  return Fold(text).find(Fold(part)) != std::string::npos;
}

// u_isalpha is exactly the general category L (Lu, Ll, Lt, Lm, Lo).
bool IsLetter(char32_t codePoint) { return u_isalpha(static_cast<UChar32>(codePoint)); }

bool TryParseFloat(std::string_view text, float& value) {
  float parsed = 0.0f;
  if (!TryParse(text, parsed) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool TryParseInt(std::string_view text, int& value) { return TryParse(text, value); }

std::string FormatGrouped(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const std::string digits = fmt::format("{:.{}f}", value, decimals);
  const std::size_t start = digits.front() == '-' ? 1 : 0;
  const std::size_t point = std::min(digits.find('.'), digits.size());
  std::string grouped = digits.substr(0, start);
  for (std::size_t i = start; i < point; ++i) {
    if (i > start && (point - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped + digits.substr(point);
}

std::string ShortDate(const DateTime& time) {
  return fmt::format("{0:02}/{1:02}/{2:04}", time.Month(), time.Day(), time.Year());
}

std::string GeneralDateTime(const DateTime& time) {
  return fmt::format("{0} {1:02}:{2:02}:{3:02}", ShortDate(time), time.Hour(), time.Minute(), time.Second());
}

}  // namespace Formats::CultureText
