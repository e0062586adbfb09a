#pragma once
// A colour as its four components r, g, b, a in text fields; the least form until the colour picker comes.

#include "inspector/FourFloatEditor.h"
#include "platform/engine/Color.h"

namespace Arbelt::DaRevadi {

class ColorEditor : public FourFloatEditor<VornEngine::Color> {
 protected:
  using C = VornEngine::Color;
  C SetX(const C& c, float r) const override { return C{r, c.g, c.b, c.a}; }
  C SetY(const C& c, float g) const override { return C{c.r, g, c.b, c.a}; }
  C SetZ(const C& c, float b) const override { return C{c.r, c.g, b, c.a}; }
  C SetW(const C& c, float a) const override { return C{c.r, c.g, c.b, a}; }
  float GetX(const C& c) const override { return c.r; }
  float GetY(const C& c) const override { return c.g; }
  float GetZ(const C& c) const override { return c.b; }
  float GetW(const C& c) const override { return c.a; }
};

}  // namespace Arbelt::DaRevadi
