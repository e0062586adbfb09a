#include "platform/formats/FloatText.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Formats::FloatText {

namespace {
constexpr int FIXED_MIN_EXPONENT = -4;
constexpr int FIXED_MAX_EXPONENT = 14;

// ---- Shortest digits ----
// Documents hold millions of floats, and the library's general shortest conversion costs several times what a
// float needs, so the digits come from the float-sized form of the shortest round-trip method: the value and the
// two halfway points to its neighbours are scaled by a power of ten through 64-bit multipliers, and digits are
// dropped while the scaled interval still holds a shorter number. It gives exactly the digits of
// std::to_chars's shortest form (the digits closest to the value, ties to even).

constexpr int MANTISSA_BITS = 23;
constexpr int EXPONENT_BIAS = 127;
constexpr int POW5_INV_BITS = 59;
constexpr int POW5_BITS = 61;

// Bits of 5^e, for 0 <= e <= 3528; 1 for e = 0.
constexpr int Pow5Bits(int e) { return static_cast<int>((static_cast<std::uint32_t>(e) * 1217359u) >> 19) + 1; }
// floor(log10(2^e)) and floor(log10(5^e)), for small e.
constexpr std::uint32_t Log10Pow2(int e) { return (static_cast<std::uint32_t>(e) * 78913u) >> 18; }
constexpr std::uint32_t Log10Pow5(int e) { return (static_cast<std::uint32_t>(e) * 732923u) >> 20; }

constexpr unsigned __int128 Pow5(int e) {
  unsigned __int128 p = 1;
  for (int i = 0; i < e; ++i) p *= 5;
  return p;
}

// 5^i to POW5_BITS bits, for the negative binary exponents.
constexpr std::array<std::uint64_t, 48> POW5_SPLIT = [] {
  std::array<std::uint64_t, 48> table{};
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    const unsigned __int128 p = Pow5(i);
    const int shift = Pow5Bits(i) - POW5_BITS;
    table[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(shift >= 0 ? p >> shift : p << -shift);
  }
  return table;
}();

// floor(2^(Pow5Bits(q) - 1 + POW5_INV_BITS) / 5^q) + 1, for the positive binary exponents, by long division: the
// dividend is too wide for 128 bits.
constexpr std::array<std::uint64_t, 32> POW5_INV_SPLIT = [] {
  std::array<std::uint64_t, 32> table{};
  for (int q = 0; q < static_cast<int>(table.size()); ++q) {
    const unsigned __int128 divisor = Pow5(q);
    const int power = Pow5Bits(q) - 1 + POW5_INV_BITS;
    unsigned __int128 remainder = 0;
    unsigned __int128 quotient = 0;
    for (int bit = power; bit >= 0; --bit) {
      remainder = remainder * 2 + (bit == power ? 1 : 0);
      quotient *= 2;
      if (remainder >= divisor) {
        remainder -= divisor;
        quotient += 1;
      }
    }
    table[static_cast<std::size_t>(q)] = static_cast<std::uint64_t>(quotient) + 1;
  }
  return table;
}();

// floor(m * factor / 2^shift), for shift > 32.
std::uint32_t MulShift(std::uint32_t m, std::uint64_t factor, int shift) {
  const std::uint64_t low = static_cast<std::uint64_t>(m) * static_cast<std::uint32_t>(factor);
  const std::uint64_t high = static_cast<std::uint64_t>(m) * static_cast<std::uint32_t>(factor >> 32);
  return static_cast<std::uint32_t>(((low >> 32) + high) >> (shift - 32));
}

std::uint32_t Pow5Factor(std::uint32_t value) {
  std::uint32_t count = 0;
  for (; value % 5 == 0; value /= 5) ++count;
  return count;
}

bool MultipleOfPow5(std::uint32_t value, std::uint32_t p) { return Pow5Factor(value) >= p; }
bool MultipleOfPow2(std::uint32_t value, std::uint32_t p) { return (value & ((1u << p) - 1)) == 0; }

struct Decimal {
  std::uint32_t digits;  // without trailing zeros beyond what the shortest form needs
  int exponent;          // of the last digit
};

// A finite, non-zero magnitude.
Decimal Shortest(std::uint32_t bits) {
  const std::uint32_t ieeeMantissa = bits & ((1u << MANTISSA_BITS) - 1);
  const std::uint32_t ieeeExponent = (bits >> MANTISSA_BITS) & 0xFFu;
  int e2;
  std::uint32_t m2;
  if (ieeeExponent == 0) {
    e2 = 1 - EXPONENT_BIAS - MANTISSA_BITS - 2;
    m2 = ieeeMantissa;
  } else {
    e2 = static_cast<int>(ieeeExponent) - EXPONENT_BIAS - MANTISSA_BITS - 2;
    m2 = (1u << MANTISSA_BITS) | ieeeMantissa;
  }
  // Halfway points count as the value's own when its mantissa is even, as round-to-even reading takes them.
  const bool acceptBounds = (m2 & 1) == 0;
  const std::uint32_t mv = 4 * m2;
  const std::uint32_t mp = 4 * m2 + 2;
  // At a power of two the lower neighbour is half as far.
  const std::uint32_t mmShift = ieeeMantissa != 0 || ieeeExponent <= 1 ? 1 : 0;
  const std::uint32_t mm = 4 * m2 - 1 - mmShift;

  std::uint32_t vr, vp, vm;
  int e10;
  bool vmIsTrailingZeros = false;
  bool vrIsTrailingZeros = false;
  std::uint32_t lastRemovedDigit = 0;
  if (e2 >= 0) {
    const std::uint32_t q = Log10Pow2(e2);
    e10 = static_cast<int>(q);
    const int k = POW5_INV_BITS + Pow5Bits(static_cast<int>(q)) - 1;
    const int i = -e2 + static_cast<int>(q) + k;
    vr = MulShift(mv, POW5_INV_SPLIT[q], i);
    vp = MulShift(mp, POW5_INV_SPLIT[q], i);
    vm = MulShift(mm, POW5_INV_SPLIT[q], i);
    if (q != 0 && (vp - 1) / 10 <= vm / 10) {
      const int l = POW5_INV_BITS + Pow5Bits(static_cast<int>(q) - 1) - 1;
      lastRemovedDigit = MulShift(mv, POW5_INV_SPLIT[q - 1], -e2 + static_cast<int>(q) - 1 + l) % 10;
    }
    if (q <= 9) {
      if (mv % 5 == 0) {
        vrIsTrailingZeros = MultipleOfPow5(mv, q);
      } else if (acceptBounds) {
        vmIsTrailingZeros = MultipleOfPow5(mm, q);
      } else {
        vp -= MultipleOfPow5(mp, q) ? 1 : 0;
      }
    }
  } else {
    const std::uint32_t q = Log10Pow5(-e2);
    e10 = static_cast<int>(q) + e2;
    const int i = -e2 - static_cast<int>(q);
    const int k = Pow5Bits(i) - POW5_BITS;
    int j = static_cast<int>(q) - k;
    vr = MulShift(mv, POW5_SPLIT[static_cast<std::size_t>(i)], j);
    vp = MulShift(mp, POW5_SPLIT[static_cast<std::size_t>(i)], j);
    vm = MulShift(mm, POW5_SPLIT[static_cast<std::size_t>(i)], j);
    if (q != 0 && (vp - 1) / 10 <= vm / 10) {
      j = static_cast<int>(q) - 1 - (Pow5Bits(i + 1) - POW5_BITS);
      lastRemovedDigit = MulShift(mv, POW5_SPLIT[static_cast<std::size_t>(i + 1)], j) % 10;
    }
    if (q <= 1) {
      vrIsTrailingZeros = true;
      if (acceptBounds) {
        vmIsTrailingZeros = mmShift == 1;
      } else {
        --vp;
      }
    } else if (q < 31) {
      vrIsTrailingZeros = MultipleOfPow2(mv, q - 1);
    }
  }

  int removed = 0;
  std::uint32_t output;
  if (vmIsTrailingZeros || vrIsTrailingZeros) {
    // The rare exact cases: the interval's ends or the value itself sit on the digits being dropped.
    while (vp / 10 > vm / 10) {
      vmIsTrailingZeros &= vm % 10 == 0;
      vrIsTrailingZeros &= lastRemovedDigit == 0;
      lastRemovedDigit = vr % 10;
      vr /= 10;
      vp /= 10;
      vm /= 10;
      ++removed;
    }
    if (vmIsTrailingZeros) {
      while (vm % 10 == 0) {
        vrIsTrailingZeros &= lastRemovedDigit == 0;
        lastRemovedDigit = vr % 10;
        vr /= 10;
        vp /= 10;
        vm /= 10;
        ++removed;
      }
    }
    if (vrIsTrailingZeros && lastRemovedDigit == 5 && vr % 2 == 0) lastRemovedDigit = 4;  // a tie rounds to even
    output = vr + (((vr == vm && (!acceptBounds || !vmIsTrailingZeros)) || lastRemovedDigit >= 5) ? 1 : 0);
  } else {
    while (vp / 10 > vm / 10) {
      lastRemovedDigit = vr % 10;
      vr /= 10;
      vp /= 10;
      vm /= 10;
      ++removed;
    }
    output = vr + ((vr == vm || lastRemovedDigit >= 5) ? 1 : 0);
  }
  return {output, e10 + removed};
}

// "00" to "99": digits are written two at a time, which halves the chain of divisions a number waits on.
constexpr std::array<char, 200> DIGIT_PAIRS = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

constexpr std::array<std::uint32_t, 10> POWERS_OF_TEN = {1,      10,      100,      1000,      10000,
                                                         100000, 1000000, 10000000, 100000000, 1000000000};

// Exactly count digits of value (leading zeros included), ending at end.
void PutPlainDigits(char* end, std::uint32_t value, std::size_t count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, &DIGIT_PAIRS[2 * (value % 100)], 2);
    value /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + value);
}

// The digits of value, count of them, written so that they end at end, with a "." before the digit at index point
// (at least 1) when point < count.
void PutDigits(char* end, std::uint32_t value, std::size_t count, std::size_t point) {
  if (point >= count) {
    PutPlainDigits(end, value, count);
    return;
  }
  const std::size_t fractionDigits = count - point;
  const std::uint32_t scale = POWERS_OF_TEN[fractionDigits];
  PutPlainDigits(end, value % scale, fractionDigits);
  end -= fractionDigits;
  *--end = '.';
  PutPlainDigits(end, value / scale, point);
}

std::size_t DigitCount(std::uint32_t value) {
  std::size_t count = 1;
  for (std::size_t i = 1; i < POWERS_OF_TEN.size(); ++i) count += value >= POWERS_OF_TEN[i] ? 1 : 0;
  return count;
}

}  // namespace

// The text is laid out in one small buffer, digit by digit in its final place, and appended once.
void AppendTo(std::string& out, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  char text[48];
  char* t = text;
  if (bits >> 31) *t++ = '-';
  // The significant digits and the decimal exponent of the first one; zero is the digit 0.
  std::uint32_t digits = 0;
  std::size_t count = 1;
  int exponent = 0;
  if ((bits & 0x7FFFFFFFu) != 0) {
    const Decimal decimal = Shortest(bits);
    digits = decimal.digits;
    count = DigitCount(digits);
    exponent = decimal.exponent + static_cast<int>(count) - 1;
  }
  const auto repeat = [&t](char c, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) *t++ = c;
  };

  if (exponent >= FIXED_MIN_EXPONENT && exponent <= FIXED_MAX_EXPONENT) {
    if (exponent < 0) {
      *t++ = '0';
      *t++ = '.';
      repeat('0', static_cast<std::size_t>(-exponent - 1));
      t += count;
      PutDigits(t, digits, count, count);
    } else if (const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1; count <= integerDigits) {
      t += count;
      PutDigits(t, digits, count, count);
      repeat('0', integerDigits - count);
      *t++ = '.';
      *t++ = '0';
    } else {
      t += count + 1;
      PutDigits(t, digits, count, integerDigits);
    }
  } else {
    t += count + (count > 1 ? 1 : 0);
    PutDigits(t, digits, count, 1);
    *t++ = 'E';
    *t++ = exponent < 0 ? '-' : '+';
    // A float's decimal exponent stays within two digits (|e| <= 45).
    const int magnitude = exponent < 0 ? -exponent : exponent;
    *t++ = static_cast<char>('0' + magnitude / 10);
    *t++ = static_cast<char>('0' + magnitude % 10);
  }
  out.append(text, static_cast<std::size_t>(t - text));
}

std::string Format(float value) {
  std::string out;
  AppendTo(out, value);
  return out;
}

}  // namespace Formats::FloatText
