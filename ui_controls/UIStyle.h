#pragma once
// The marker under whose name the theme finds a UI object, and the appliers it colours such objects with. Each
// applier does nothing when the object lacks the component it colours.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace Arbelt::UIControls {

class UIStyle : public VornEngine::ScriptBehaviour {
 public:
  std::string Name;

  // ---- Appliers ----
  void ApplyImageColor(const VornEngine::Color& color) const;
  // The outline effect's colour; its graphic is then redrawn.
  void ApplyOutlineColor(const VornEngine::Color& color) const;
  // Package text first, else toolkit text.
  void ApplyTextColor(const VornEngine::Color& color) const;
  // The colour block's five states; multiplier and fade kept.
  void ApplySelectableColor(const VornEngine::Color& normal, const VornEngine::Color& highlighted,
                            const VornEngine::Color& pressed, const VornEngine::Color& disabled,
                            const VornEngine::Color& selected) const;
  // Package field first, else toolkit field. The selected state takes the highlighted colour; the fifth colour
  // becomes the text-selection colour.
  void ApplyInputFieldColor(const VornEngine::Color& normal, const VornEngine::Color& highlighted,
                            const VornEngine::Color& pressed, const VornEngine::Color& disabled,
                            const VornEngine::Color& selected) const;
};

}  // namespace Arbelt::UIControls
