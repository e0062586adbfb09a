#include "handles/FormatN2.h"

#include <cmath>

#include <fmt/format.h>

namespace Arbelt::QvHandles {

std::string FormatN2(float value) {
  // A value that went out of range still reads as text instead of ending the frame.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::string digits = fmt::format("{:.2f}", static_cast<double>(value));
  const int start = digits.front() == '-' ? 1 : 0;
  const int point = static_cast<int>(digits.find('.'));
  std::string grouped = digits.substr(0, static_cast<std::size_t>(start));
  for (int i = start; i < point; ++i) {
    if (i > start && (point - i) % 3 == 0) grouped += ',';
    grouped += digits[static_cast<std::size_t>(i)];
  }
  return grouped + digits.substr(static_cast<std::size_t>(point));
}

}  // namespace Arbelt::QvHandles
