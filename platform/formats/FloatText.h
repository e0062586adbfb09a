#pragma once
// The one text form of a float in saved files: the shortest decimal that reads back to the same float, always with a
// "." or an exponent so that readers see a float. Decimal exponents -4..14 are written in fixed notation ("0.0001",
// "65472.0", "100000000000000.0"); beyond them in exponent form with an upper-case "E", a sign and at least two
// exponent digits, and a "." only when there are several digits ("1E-05", "1.5E+20", "3.4028235E+38").
// Negative zero writes "-0.0". Reading the text back with std::from_chars to float gives the same bits.

#include <string>

namespace Formats::FloatText {

// The value must be finite; callers decide what stands in for infinities and NaN.
void AppendTo(std::string& out, float value);
std::string Format(float value);

}  // namespace Formats::FloatText
