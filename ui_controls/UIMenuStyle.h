#pragma once
// Appliers for the menu controls. Each does nothing when the style's object lacks the control it colours.

#include "platform/engine/Color.h"

namespace Arbelt::UIControls {

class UIStyle;

class UIMenuStyle {
 public:
  static void ApplyMainButtonColor(const UIStyle& style, const VornEngine::Color& normal,
                                   const VornEngine::Color& pointerOver, const VornEngine::Color& focused);
  static void ApplyMenuItemColor(const UIStyle& style, const VornEngine::Color& selection,
                                 const VornEngine::Color& text, const VornEngine::Color& disabledSelection,
                                 const VornEngine::Color& disabledText);
};

}  // namespace Arbelt::UIControls
