#pragma once
// A colour as its four components r, g, b, a in text fields, and a swatch beside the label showing the colour
// (nothing while the targets' colours differ). A press on the swatch opens the colour picker dialog on the colour;
// its OK writes the pick to every target as one undo step, its Cancel writes nothing.

#include "inspector/FourFloatEditor.h"
#include "platform/engine/Color.h"
#include "platform/engine/Delegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace Arbelt::DaRevadi {

class ColorEditor : public FourFloatEditor<VornEngine::Color> {
 public:
  VornEngine::Ref<VornEngine::UI::Button> m_swatch;
  // Shows the colour; hidden for mixed colours.
  VornEngine::Ref<VornEngine::UI::Graphic> m_swatchColor;

  // Opens the picker dialog on the current colour.
  void OpenPicker();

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

  void StartOverride() override;
  void OnDestroyOverride() override;
  void SetInputField(const C& value) override;

 private:
  void WriteToAll(const C& color);
  VornEngine::Delegate<void()> PressHandler() {
    return VornEngine::Delegate<void()>::Bind(this, &ColorEditor::OpenPicker);
  }
};

}  // namespace Arbelt::DaRevadi
