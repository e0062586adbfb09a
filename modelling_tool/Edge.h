#pragma once
// A half edge of a subdivision mesh: it runs from corner `index` of its face to the next corner, cyclic.

#include "modelling_tool/Face.h"

namespace Arbelt::DeDudaziv::Wenvik {

struct Edge {
  Face face;
  int index = -1;

  static constexpr Edge Invalid() { return Edge{Face{0, 0}, -1}; }
  constexpr bool IsValid() const { return index != -1; }

  friend bool operator==(const Edge&, const Edge&) = default;
};

}  // namespace Arbelt::DeDudaziv::Wenvik
