#pragma once
// Text rules of the one neutral culture the app uses everywhere ("." decimal point, "," grouping), so that a
// sort order or a stored number never changes with the machine's locale. Text is UTF-8 and is kept exact: these
// functions never normalise or replace what they do not change (ill-formed bytes pass through as they are).

#include <string>
#include <string_view>

#include "platform/formats/DateTime.h"

namespace Formats::CultureText {

// Root collation at tertiary strength: case is ignored first and ties put lower case before upper ("a" < "A" <
// "b"). Negative, zero or positive like strcmp. Callers sort stably.
int CompareCulture(std::string_view a, std::string_view b);

// Simple per-code-point lower case, the same on every machine.
std::string ToLowerInvariant(std::string_view text);
// Compare or search under simple case folding.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

// The neutral culture's short date, "MM/dd/yyyy" ("03/07/2025"), and general date and time,
// "MM/dd/yyyy HH:mm:ss" on a 24-hour clock.
std::string ShortDate(const DateTime& time);
std::string GeneralDateTime(const DateTime& time);

// Whether the code point is a letter in any script (the Unicode L categories).
bool IsLetter(char32_t codePoint);

// A number typed by the user: blanks (space, tab) around it allowed, a leading "+" allowed, nothing else. NaN and
// infinities are refused, so no typed text can slip past a clamp. On failure value is left as it was.
bool TryParseFloat(std::string_view text, float& value);
// The same for a whole 32-bit number; a text out of range is refused.
bool TryParseInt(std::string_view text, int& value);

// Fixed decimals with "," between thousands ("n2", "n4"): the binary value rounded exactly, halves to even
// (0.125 -> "0.12"). A value that went out of range still reads as text: "NaN", "Infinity", "-Infinity".
std::string FormatGrouped(double value, int decimals);

}  // namespace Formats::CultureText
