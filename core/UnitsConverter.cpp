/*
 * Splits a length in metres into whole feet and inches, ignoring its sign and truncating instead
 * of rounding: 1.75 gives 5.74 feet, so 5 feet 8 inches.
 */
#include "core/UnitsConverter.h"

#include <cmath>

#include <fmt/format.h>

namespace Arbelt::QvCommon {

void UnitsConverter::MetersToFeetInches(float meters, int& feet, int& inches) {
  float f = std::fabs(meters) / 0.3048f;
  float whole = std::trunc(f);
  feet = static_cast<int>(whole);
  inches = static_cast<int>(std::trunc(static_cast<double>(f - whole) / 0.08333));
  // The divisor is slightly under a twelfth, so a fraction such as 0.99998 yields 12 inches,
  // carried here into the next foot.
  if (inches == 12) {
    inches = 0;
    feet += 1;
  }
}

std::string UnitsConverter::MetersToFeetInches(float meters) {
  int feet = 0;
  int inches = 0;
  MetersToFeetInches(meters, feet, inches);
  // Three characters with the double prime: two digits at least.
  return fmt::format("{}′ {:02}″", feet, inches);
}

}  // namespace Arbelt::QvCommon
