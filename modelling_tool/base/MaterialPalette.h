#pragma once
// The material palette, as far as the element editors read it.

namespace Arbelt::DeDudaziv {

class MaterialPalette {
 public:
  // True while the x-ray display is on: hidden elements show through and the face-centre dots are drawn.
  static bool Xray;
};

}  // namespace Arbelt::DeDudaziv
