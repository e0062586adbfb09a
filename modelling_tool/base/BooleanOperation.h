#pragma once
// The three mesh boolean operations, by the values the toolbar passes.

#include <cstdint>

namespace Arbelt::DeDudaziv {

enum class BooleanOperation : std::int32_t { Union = 0, Intersection = 1, Subtract = 2 };

}  // namespace Arbelt::DeDudaziv
