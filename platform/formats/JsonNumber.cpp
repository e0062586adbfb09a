#include "platform/formats/JsonNumber.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Exceptions.h"

namespace Formats::JsonNumber {

namespace {

// The wider long double tells a number too large apart from one too small; past its range too, only a negative
// exponent can mean "small".
template <class F>
F ParseFloating(std::string_view text, JsonErrors::PathOf where) {
  const char* end = text.data() + text.size();
  F value{};
  if (std::from_chars(text.data(), end, value).ec != std::errc::result_out_of_range) return value;
  long double wide = 0;
  bool tiny = std::from_chars(text.data(), end, wide).ec == std::errc::result_out_of_range
                  ? text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos
                  : std::fabs(wide) < 1;
  if (tiny) return text.front() == '-' ? -F{0} : F{0};
  throw VornEngine::OverflowException("The number " + std::string(text) + " at " + JsonErrors::Where(where()) +
                                      " is too large.");
}

}  // namespace

bool IsValid(std::string_view t) {
  std::size_t i = 0, n = t.size();
  auto digits = [&] {
    std::size_t start = i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    return i > start;
  };
  if (i < n && t[i] == '-') ++i;
  if (i < n && t[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < n && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == n;
}

bool TryShortFloat(std::string_view text, float& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  auto isDigit = [&] { return p != end && static_cast<unsigned>(*p - '0') < 10; };
  std::uint64_t digits = 0;
  std::size_t count = 0;
  auto take = [&] {
    for (; isDigit(); ++p, ++count) digits = digits * 10 + static_cast<unsigned>(*p - '0');
  };
  if (!isDigit()) return false;
  if (*p == '0') {
    ++p;
  } else {
    take();
  }
  int exponent = 0;
  if (p != end && *p == '.') {
    ++p;
    const char* const fraction = p;
    take();
    // Past 19 digits the sum may have wrapped (and the fraction's length need not fit an int).
    if (p == fraction || count > 19) return false;
    exponent = -static_cast<int>(p - fraction);
  }
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool down = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    const char* const power = p;
    int stated = 0;
    for (; isDigit() && p - power < 4; ++p) stated = stated * 10 + (*p - '0');
    if (p == power || isDigit()) return false;
    exponent += down ? -stated : stated;
  }
  // Past 2^53 or 10^22 the double below would not be exact.
  if (p != end || count > 19 || digits > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) return false;
  static constexpr double POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (digits == 0) {
    value = negative ? -0.0f : 0.0f;
    return true;
  }
  // Both operands are exact, so one multiply or divide rounds once, to the double nearest the text. Rounding that
  // double to float again gives the float nearest the text unless the double fell on the midpoint of two floats,
  // the one place where the second rounding can go the wrong way: those, and results outside normal floats (whose
  // precision is not 24 bits), take the full parse.
  const double exact = static_cast<double>(digits);
  const double nearest = exponent < 0 ? exact / POWERS[-exponent] : exact * POWERS[exponent];
  if (!(nearest >= std::numeric_limits<float>::min() && nearest <= std::numeric_limits<float>::max())) return false;
  constexpr std::uint64_t BELOW_FLOAT = (std::uint64_t{1} << 29) - 1;
  if ((std::bit_cast<std::uint64_t>(nearest) & BELOW_FLOAT) == std::uint64_t{1} << 28) return false;
  const float rounded = static_cast<float>(nearest);
  value = negative ? -rounded : rounded;
  return true;
}

float ToFloat(std::string_view text, JsonErrors::PathOf where) { return ParseFloating<float>(text, where); }
double ToDouble(std::string_view text, JsonErrors::PathOf where) { return ParseFloating<double>(text, where); }

std::int64_t ToInt64(std::string_view text, JsonErrors::PathOf where) {
  std::int64_t value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc{} && result.ptr == text.data() + text.size()) return value;
  double wide = ParseFloating<double>(text, where);
  if (wide != std::trunc(wide)) {
    throw VornEngine::FormatException("Expected an integer at " + JsonErrors::Where(where()) + ", found " +
                                      std::string(text) + ".");
  }
  if (result.ec == std::errc::result_out_of_range || !(wide >= -0x1p63 && wide < 0x1p63)) {
    throw VornEngine::OverflowException("The number " + std::string(text) + " at " + JsonErrors::Where(where()) +
                                        " is out of range for a 64-bit integer.");
  }
  return static_cast<std::int64_t>(wide);
}

std::int32_t ToInt32(std::string_view text, JsonErrors::PathOf where) {
  std::int64_t value = ToInt64(text, where);
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    throw VornEngine::OverflowException("The number " + std::string(text) + " at " + JsonErrors::Where(where()) +
                                        " is out of range for a 32-bit integer.");
  }
  return static_cast<std::int32_t>(value);
}

bool TryShortInt32(std::string_view text, std::int32_t& value) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > 9 || (text.front() == '0' && text.size() > 1)) return false;
  std::int32_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace Formats::JsonNumber
