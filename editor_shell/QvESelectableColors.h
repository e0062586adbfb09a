#pragma once
// The five state colours of a selectable control in the theme.

#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"

namespace Arbelt::DaRevadi {

struct QvESelectableColors {
  VornEngine::Color Normal;
  VornEngine::Color Highlight;
  VornEngine::Color Pressed;
  VornEngine::Color Disabled;
  VornEngine::Color Selected;

  QvESelectableColors() = default;
  // Selected is the accent blue (0, 151, 255, 255).
  QvESelectableColors(VornEngine::Color normal, VornEngine::Color highlight, VornEngine::Color pressed,
                      VornEngine::Color disabled)
      : QvESelectableColors(normal, highlight, pressed, disabled, VornEngine::Color32{0, 151, 255, 255}) {}
  QvESelectableColors(VornEngine::Color normal, VornEngine::Color highlight, VornEngine::Color pressed,
                      VornEngine::Color disabled, VornEngine::Color32 selected)
      : Normal(normal), Highlight(highlight), Pressed(pressed), Disabled(disabled), Selected(selected) {}

  // Colour by colour with the engine's tolerance.
  bool EqualTo(const QvESelectableColors &other) const {
    return Normal == other.Normal && Highlight == other.Highlight && Pressed == other.Pressed &&
           Disabled == other.Disabled && Selected == other.Selected;
  }
  bool operator==(const QvESelectableColors &other) const { return EqualTo(other); }
};

}  // namespace Arbelt::DaRevadi
