/*
 * Expects a Tooltip on the same object and leaves all display to it.
 */
#pragma once
// Switches its object's tooltip between two texts with the state of a toggle.

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/Tooltip.h"

namespace Arbelt::UIControls {

class ToggleTooltip : public VornEngine::UI::UIBehaviour {
 public:
  ToggleTooltip& operator=(const ToggleTooltip& other);

  // Call it before the first frame, when the listener is attached. If none is set by then, the
  // object's own toggle is used.
  void SetToggle(VornEngine::UI::Toggle* toggle) { m_toggle = toggle; }
  void SetTexts(std::string onText, std::string offText);
  void OnValueChanged(bool value);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  std::string m_onText = "On Tooltip";
  std::string m_offText = "Off Tooltip";
  // Found on the first frame, so it is not copied on assignment.
  VornEngine::Ref<Tooltip> m_tooltip;
};

}  // namespace Arbelt::UIControls
