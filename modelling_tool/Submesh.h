#pragma once
// The faces of one submesh of a subdivision mesh, each its vertex indexes.

#include <vector>

#include "modelling_tool/FaceCorners.h"

namespace Arbelt::DeDudaziv::Wenvik {

struct Submesh {
  std::vector<FaceCorners> faces;
};

}  // namespace Arbelt::DeDudaziv::Wenvik
