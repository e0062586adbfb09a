#pragma once
// Row metadata for numbers: the limits of a slider. A RangeInt is a Range whose limits are whole numbers.

namespace Arbelt::DaRevadi {

struct Range {
  float Min = 0;
  float Max = 0;

  friend bool operator==(const Range&, const Range&) = default;
};

struct RangeInt : Range {
  RangeInt() = default;
  RangeInt(int min, int max) : Range{static_cast<float>(min), static_cast<float>(max)} {}
};

}  // namespace Arbelt::DaRevadi
