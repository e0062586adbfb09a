#pragma once

namespace Arbelt::DeDudaziv {

// The smoothing group a row's toggle stands for, 1 to 23.
struct SmoothGroupArgs {
  int Index = 0;
};

}  // namespace Arbelt::DeDudaziv
