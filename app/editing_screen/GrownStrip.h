#pragma once
// A strip of controls in one row that scrolls sideways (the sculpt and paint strips) where the canvas's units are too
// small for its labels to be read (a phone, a small window): its labels at the readable size, each label and each
// control whose caption grew as much wider as its words need on one line, clear of a swatch drawn on the control, so
// the row only scrolls further. Tablets and desktop windows keep it as built.

#include "app/editing_screen/BuiltLook.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

class GrownStrip {
 public:
  // Keeps the strip (its scrolling row's controls, and what opens over it) as it is now, as built.
  explicit GrownStrip(VornEngine::UI::RectTransform& strip);

  // Lays the strip out for labels of this size: as built at `ScreenLayout::kLabelSize` or less; larger, from its built
  // look, each label at least that large on one line and as wide as it needs, groups of controls as wide as their
  // parts.
  void LayOut(float labelSize);
  const VornEngine::UI::RectTransform* Strip() const { return m_strip.Get(); }

 private:
  VornEngine::Ref<VornEngine::UI::RectTransform> m_strip;
  BuiltLook m_built;
};

}  // namespace Tavrin
