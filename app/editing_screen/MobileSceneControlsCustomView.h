#pragma once
// Builds the scene window's bar: a row along the window's lower edge with "Orbit" and "Free Look" (the one of the
// current mode shows), "Pan", "Box Select", "Cancel", "Select Hidden" (its "Image" and "Text (Vesk)" children are
// the shell's to rewrite, its click the shell's), "Focus" and "Reset View", each with its icon, and the bar wired to
// them.

#include "app/editing_screen/MobileSceneControlsCustom.h"
#include "app/editing_screen/ScreenLayout.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

class MobileSceneControlsCustomView {
 public:
  // Touch targets are this tall and wide in canvas units: the screen's square bar buttons.
  static constexpr float kButtonSize = ScreenLayout::kButton;
  // The select-hidden button is two wide, its caption longer than the others'.
  static constexpr float kSelectHiddenWidth = 2 * kButtonSize;
  static Arbelt::QvHandles::MobileSceneControlsCustom* Build(VornEngine::UI::RectTransform& parent);
};

}  // namespace Tavrin
