/*
 * Converts between text and the built-in value types: numbers, booleans, single characters and
 * enums. Readers for numbers, booleans and enums trim white space first, and failures are reported
 * by exception, with malformed text kept apart from values out of range. Floating-point text is
 * checked and cleaned here before std::from_chars sees it, and is written from the shortest digits
 * that read back to the same value. TryConvert sits on top and uses whatever converter a type
 * carries.
 */
#include "platform/reflection/TextConversion.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"

namespace Reflection {

using VornEngine::FormatException;

namespace {

// Returns a view into the caller's text, valid only as long as that text; blank input gives an
// empty view.
std::string_view TrimValueText(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\v\f");
  return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ThrowFormat(std::string_view text, const char* what) {
  throw FormatException("The input string '" + std::string(text) + "' was not in a correct format for " + what + ".");
}

[[noreturn]] void ThrowOverflow(std::string_view text, const char* what) {
  throw VornEngine::OverflowException("The value '" + std::string(text) + "' was either too large or too small for " + what + ".");
}

// Checks the number grammar and gives the text from_chars reads: no "+", no thousands separators. `magnitude`
// is the decimal exponent of the first significant digit, to tell an underflow from an overflow.
std::string CleanFloatText(std::string_view text, const char* what, long& magnitude) {
  std::string clean;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean += '-';
    ++i;
  }
  long integerDigits = 0, leadingFractionZeros = 0;
  bool anyDigit = false, significant = false;
  for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i) {
    if (text[i] == ',') {
      // A comma needs a digit somewhere before it, but group sizes are not checked: ",5" is
      // refused, while "1,2,3" reads as 123.
      if (!anyDigit) ThrowFormat(text, what);
      continue;
    }
    anyDigit = true;
    // Leading zeros are copied but not counted, so "007" has one integer digit for the magnitude.
    if (text[i] != '0' || significant) {
      significant = true;
      ++integerDigits;
    }
    clean += text[i];
  }
  if (i < text.size() && text[i] == '.') {
    clean += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      anyDigit = true;
      if (!significant && text[i] == '0') ++leadingFractionZeros;
      if (text[i] != '0') significant = true;
      clean += text[i];
    }
  }
  if (!anyDigit) ThrowFormat(text, what);
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    clean += 'e';
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negative = text[i] == '-';
      if (negative) clean += '-';
      ++i;
    }
    // An exponent mark must be followed by at least one digit, so "1e" and "1e+" are format
    // errors.
    if (i == text.size() || !IsDigit(text[i])) ThrowFormat(text, what);
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      clean += text[i];
      // Stops growing at six digits, so that a very long exponent cannot overflow the long; the
      // text itself keeps all its digits.
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  if (i != text.size()) ThrowFormat(text, what);
  // "1,250.5" has 4 integer digits and gives 3; "0.005" has 2 zeros after the point and gives -3.
  // A written exponent is added, so "1e-400" gives -400.
  magnitude = (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
  return clean;
}

template <class F>
F ParseFloating(std::string_view raw, const char* what) {
  const std::string_view text = TrimValueText(raw);
  long magnitude = 0;
  const std::string clean = CleanFloatText(text, what, magnitude);
  F value{};
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  // from_chars reports too large and too small with the same code. A negative magnitude means the
  // value was too close to zero, which becomes a zero of the same sign; otherwise it was too large
  // and throws.
  if (error == std::errc::result_out_of_range) {
    if (magnitude < 0) return clean[0] == '-' ? -F(0) : F(0);
    ThrowOverflow(text, what);
  }
  if (error != std::errc() || end != clean.data() + clean.size()) ThrowFormat(text, what);
  return value;
}

// Shortest round-trip digits, laid out in fixed notation for decimal exponents -4..14 and as "1.5E+20" outside.
template <class F>
std::string FormatFloating(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  // to_chars writes no terminating zero, so the length comes from the returned pointer.
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto e = scientific.find('e');
  std::string_view mantissa = scientific.substr(0, e);
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  std::string sign;
  if (mantissa.front() == '-') {
    sign = "-";
    mantissa.remove_prefix(1);
  }
  // The digits without the point, together with the exponent, are all the layouts below need: 1500
  // arrives as "1.5e+03" and becomes "15" and 3.
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  // The exponent gets at least two digits: 0.00001 is written as "1E-05".
  if (exponent < -4 || exponent >= 15) {
    std::string text = sign + digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    return text + (exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  }
  // For 0.00012 the exponent is -4, so three zeros go between "0." and "12".
  if (exponent < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  // Fewer digits than integer places are filled up with zeros: "15" with exponent 3 needs 4 places
  // and becomes "1500". Otherwise the point goes inside: "12345" with exponent 2 becomes "123.45".
  if (digits.size() <= integerDigits) return sign + digits + std::string(integerDigits - digits.size(), '0');
  return sign + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// ---- Reading ----

float ParseFloat(std::string_view text) { return ParseFloating<float>(text, "a float"); }
double ParseDouble(std::string_view text) { return ParseFloating<double>(text, "a double"); }

// Accepts an optional sign and decimal digits only; unlike the floating-point reader it refuses
// thousands separators.
template <class I>
I ParseInteger(std::string_view raw) {
  const std::string_view text = TrimValueText(raw);
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) ThrowFormat(text, "an integer");
  for (char c : digits)
    if (!IsDigit(c)) ThrowFormat(text, "an integer");
  // Rebuilt without a leading "+", which from_chars does not accept.
  const std::string clean = (negative ? "-" : "") + std::string(digits);
  if constexpr (std::is_unsigned_v<I>) {
    if (negative) {
      // "-0" is still zero for an unsigned type; any other negative number counts as an overflow,
      // not as a format error.
      if (digits.find_first_not_of('0') == std::string_view::npos) return 0;
      ThrowOverflow(text, "an unsigned integer");
    }
  }
  I value{};
  const char* begin = clean.data();
  const auto [end, error] = std::from_chars(begin, begin + clean.size(), value);
  if (error == std::errc::result_out_of_range) ThrowOverflow(text, "the integer type");
  if (error != std::errc() || end != begin + clean.size()) ThrowFormat(text, "an integer");
  return value;
}

// The template's body is visible only in this source file, so other files can link just the
// integer types instantiated here.
template std::int8_t ParseInteger<std::int8_t>(std::string_view);
template std::uint8_t ParseInteger<std::uint8_t>(std::string_view);
template std::int16_t ParseInteger<std::int16_t>(std::string_view);
template std::uint16_t ParseInteger<std::uint16_t>(std::string_view);
template std::int32_t ParseInteger<std::int32_t>(std::string_view);
template std::uint32_t ParseInteger<std::uint32_t>(std::string_view);
template std::int64_t ParseInteger<std::int64_t>(std::string_view);
template std::uint64_t ParseInteger<std::uint64_t>(std::string_view);

bool ParseBool(std::string_view raw) {
  const std::string_view text = TrimValueText(raw);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  throw FormatException("String '" + std::string(raw) + "' was not recognized as a valid Boolean.");
}

// Decodes one UTF-8 sequence of one to three bytes; "é" (C3 A9) gives 0x03 << 6 | 0x29 = 0xE9.
// Four-byte sequences are refused because their code would not fit a char16_t. Text is not
// trimmed, since a space is itself a valid character.
char16_t ParseChar(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  char32_t code = 0;
  std::size_t length = 0;
  if (!text.empty() && byte(0) < 0x80) {
    code = byte(0), length = 1;
  } else if (!text.empty() && (byte(0) & 0xE0) == 0xC0 && continuation(1)) {
    // Length 0 marks an overlong form, a code that would fit in fewer bytes; the three-byte case
    // also refuses surrogates this way.
    code = (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu), length = code >= 0x80 ? 2 : 0;
  } else if (!text.empty() && (byte(0) & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    code = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    length = code >= 0x800 && (code < 0xD800 || code > 0xDFFF) ? 3 : 0;
  }
  if (length == 0 || length != text.size()) throw FormatException("String must be exactly one character long.");
  return static_cast<char16_t>(code);
}

// Reads either a number or a comma-separated list of entry names, whose values are combined with
// OR: names worth 1 and 4 give 5. The first entry that matches wins, and a single unknown name
// rejects the whole text.
Value ParseEnum(std::string_view raw, const TypeInfo& type) {
  const std::string_view text = TrimValueText(raw);
  if (!text.empty() && (IsDigit(text[0]) || text[0] == '-' || text[0] == '+')) {
    return type.EnumFromInteger(ParseInteger<std::int64_t>(text));
  }
  std::int64_t value = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view name = TrimValueText(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    bool found = false;
    for (const EnumEntry& entry : type.EnumEntries()) {
      if (EqualsIgnoreCase(entry.name, name)) {
        value |= entry.value;
        found = true;
        break;
      }
    }
    if (!found) {
      throw FormatException("'" + std::string(raw) + "' is not a valid value for the enum '" + type.FullName() + "'.");
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return type.EnumFromInteger(value);
}

// ---- Writing ----

std::string FormatChar(char16_t value) {
  // Half of a surrogate pair has no UTF-8 form of its own, so the replacement character U+FFFD is
  // written for it.
  const char32_t code = value >= 0xD800 && value <= 0xDFFF ? 0xFFFD : value;
  std::string text;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

std::string FormatFloat(float value) { return FormatFloating(value); }
std::string FormatDouble(double value) { return FormatFloating(value); }

// ---- Conversion by type ----

bool TryConvert(std::string_view text, const TypeInfo& type, Value& out) {
  const auto& converter = type.TextConverter();
  if (!converter) {
    out = type.GetDefault();
    return false;
  }
  try {
    out = converter(text);
    return true;
  } catch (const VornEngine::NotSupportedException&) {
    out = type.GetDefault();
    return false;
  }
}

}  // namespace Reflection
