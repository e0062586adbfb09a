#pragma once
// Numbers in the sculpting package's progress texts: one decimal ("0.0"), halves to even.

#include <string>

namespace Carvix {

std::string FormatTenths(float value);

}  // namespace Carvix
