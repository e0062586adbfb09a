#pragma once
// Numbers in the handles' toasts: two decimals, halves to even, "," between thousands, the English form everywhere
// so that texts read the same on every device.

#include <string>

namespace Arbelt::QvHandles {

std::string FormatN2(float value);

}  // namespace Arbelt::QvHandles
