#pragma once
// One way two consecutive triangles (six indexes) can share an edge: the indexes at both pairs of v0 and of v1 are
// equal, and vs are the four corners of the quad they then form.

#include <array>

namespace Arbelt::DeDudaziv::Wenvik {

struct QuadVariant {
  std::array<int, 2> v0;
  std::array<int, 2> v1;
  std::array<int, 4> vs;
};

}  // namespace Arbelt::DeDudaziv::Wenvik
