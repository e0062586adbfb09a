#pragma once
// The faces of one submesh of a subdivision mesh, each a list of vertex indexes.

#include <vector>

namespace Arbelt::DeDudaziv::Wenvik {

struct Submesh {
  std::vector<std::vector<int>> faces;
};

}  // namespace Arbelt::DeDudaziv::Wenvik
