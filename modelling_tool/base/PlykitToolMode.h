#pragma once
// The modelling tool's editing modes. PolyShape is Custom under another name: the two are one mode.

#include <cstdint>

namespace Arbelt::DeDudaziv {

enum class PlykitToolMode : std::int32_t {
  Object = 0,
  Vertex = 1,
  Edge = 2,
  Face = 3,
  Custom = 4,
  PolyShape = 4,
};

}  // namespace Arbelt::DeDudaziv
