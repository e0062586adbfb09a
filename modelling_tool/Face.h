#pragma once
// A face of a subdivision mesh: its submesh and its index there.

namespace Arbelt::DeDudaziv::Wenvik {

struct Face {
  int submesh = 0;
  int index = 0;

  friend bool operator==(const Face&, const Face&) = default;
};

}  // namespace Arbelt::DeDudaziv::Wenvik
