#pragma once
// Number texts as both JSON readers and the writer take them. A number too large for the type asked for throws
// OverflowException naming its path; a float too small for its type reads as zero of its sign.

#include <cstdint>
#include <string_view>

#include "platform/formats/JsonErrors.h"

namespace Formats::JsonNumber {

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsValid(std::string_view text);

// Parsed straight from the text to float (never through double), so a written float reads back bit-exact.
float ToFloat(std::string_view text, JsonErrors::PathOf where);
// The float of a number in the form most texts hold (up to 19 digits, a power of ten within 22 of them, a normal
// float), checked and parsed in one pass, bit for bit as ToFloat; false, with value untouched, for any other text,
// which IsValid and ToFloat then take.
bool TryShortFloat(std::string_view text, float& value);
double ToDouble(std::string_view text, JsonErrors::PathOf where);
// An integral number (3, -7, 3.0, 1E+02) in the type's range; a fraction throws FormatException.
std::int64_t ToInt64(std::string_view text, JsonErrors::PathOf where);
std::int32_t ToInt32(std::string_view text, JsonErrors::PathOf where);
// The integer of a text of at most nine digits and no fraction or exponent, checked and parsed in one pass as
// ToInt32 reads it; false, with value untouched, for any other text.
bool TryShortInt32(std::string_view text, std::int32_t& value);

}  // namespace Formats::JsonNumber
