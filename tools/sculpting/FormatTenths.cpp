/*
 * Turns a float into text by rounding to whole tenths and printing integers: -1.25 gives "-1.2",
 * -0.04 gives "0.0".
 */
#include "tools/sculpting/FormatTenths.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Carvix {

std::string FormatTenths(float value) {
  const long long tenths = static_cast<long long>(std::nearbyint(static_cast<double>(value) * 10.0));
  const long long magnitude = std::llabs(tenths);
  return fmt::format("{}{}.{}", tenths < 0 ? "-" : "", magnitude / 10, magnitude % 10);
}

}  // namespace Carvix
