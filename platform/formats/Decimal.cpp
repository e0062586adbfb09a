/*
 * Keeps the mantissa, scale and sign exactly as given, without reducing trailing zeros, and
 * refuses a scale the class cannot represent.
 */
#include "platform/formats/Decimal.h"

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"

namespace Formats {

Decimal::Decimal(std::uint64_t low64, std::uint32_t high32, int scale, bool negative)
    : m_low64(low64), m_high32(high32), m_scale(scale), m_negative(negative) {
  if (scale < 0 || scale > MAX_SCALE) {
    throw VornEngine::ArgumentOutOfRangeException(
        fmt::format("A decimal's scale lies between 0 and {0}, not {1}.", MAX_SCALE, scale), "scale");
  }
}

}  // namespace Formats
