#pragma once
// How a half edge meets its opposite half. The seam values are bits: 1 when the start vertices differ, 2 when the
// end vertices differ, 3 for both.

namespace Arbelt::DeDudaziv::Wenvik {

enum class EdgeType : int {
  boundary = -1,
  back = -2,
  solid = 0,
  seam0 = 1,
  seam1 = 2,
};

}  // namespace Arbelt::DeDudaziv::Wenvik
