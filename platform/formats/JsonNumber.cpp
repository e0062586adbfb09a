#include "platform/formats/JsonNumber.h"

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

}  // namespace Formats::JsonNumber
