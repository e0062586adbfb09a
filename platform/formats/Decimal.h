#pragma once
// A decimal number as the record files store it: a 96-bit unsigned mantissa, a sign and a power of ten (0 to 28)
// dividing the mantissa. Equality compares the representation, so 1.5 and 1.50 differ; IsZero holds for every zero.

#include <cstdint>

namespace Formats {

class Decimal {
 public:
  static constexpr int MAX_SCALE = 28;

  Decimal() = default;
  // A scale outside 0 to 28 throws ArgumentOutOfRangeException.
  Decimal(std::uint64_t low64, std::uint32_t high32, int scale, bool negative);

  std::uint64_t Low64() const { return m_low64; }
  std::uint32_t High32() const { return m_high32; }
  int Scale() const { return m_scale; }
  bool IsNegative() const { return m_negative; }
  bool IsZero() const { return m_low64 == 0 && m_high32 == 0; }

  bool operator==(const Decimal&) const = default;

 private:
  std::uint64_t m_low64 = 0;
  std::uint32_t m_high32 = 0;
  int m_scale = 0;
  bool m_negative = false;
};

}  // namespace Formats
