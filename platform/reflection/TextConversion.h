#pragma once
// Invariant text conversion: the per-type readers TryConvert uses, and the number formats the whole program
// shares. Malformed text throws FormatException, a number out of range OverflowException.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/Value.h"

namespace Reflection {

class TypeInfo;

// ---- Reading ----
// Surrounding white space, a leading sign, "." and an exponent "e"/"E"; "," separates thousands in the integer
// part ("1,000"). A value too small for the type reads as zero.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
// Plain decimal with surrounding white space and a leading sign.
template <class I>
I ParseInteger(std::string_view text);
// "true" or "false" in any case, with surrounding white space.
bool ParseBool(std::string_view text);
// Exactly one character of the basic plane, as UTF-8; anything else throws FormatException.
char16_t ParseChar(std::string_view text);
// A name in any case, or an integer; a flags enum also takes names separated by ",".
Value ParseEnum(std::string_view text, const TypeInfo& type);

// ---- Writing ----
// The character as UTF-8; a lone surrogate half becomes U+FFFD.
std::string FormatChar(char16_t value);
// The shortest text that reads back to the same number.
std::string FormatFloat(float value);
std::string FormatDouble(double value);
// The invariant text of a built-in: shortest round-trip floats, decimal integers, "true"/"false", strings as they
// are.
template <class T>
std::string InvariantText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, float>) {
    return FormatFloat(value);
  } else if constexpr (std::is_same_v<T, double>) {
    return FormatDouble(value);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    return FormatChar(value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else {
    return std::string(value);
  }
}

// ---- Conversion by type ----
// True with the converted value on success. A type without a text converter, or whose converter cannot read text
// (NotSupportedException), gives false and the type's default. FormatException and OverflowException reach the
// caller.
bool TryConvert(std::string_view text, const TypeInfo& type, Value& out);

}  // namespace Reflection
