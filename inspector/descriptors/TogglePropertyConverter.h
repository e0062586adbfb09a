#pragma once
// What the toggle's Is On row edits: the stored on-state, written without raising the toggle's value-changed
// event, so editing it in the inspector never runs the user's listeners.

#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class TogglePropertyConverter {
 public:
  VornEngine::UI::Toggle* Toggle() const { return m_toggle.Get(); }
  void SetToggle(VornEngine::UI::Toggle* toggle) { m_toggle = toggle; }

  // Off without a toggle; writing without one does nothing.
  bool IsOn() const { return m_toggle && m_toggle->IsOn(); }
  void SetIsOn(bool value) {
    if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOnWithoutNotify(value);
  }

 private:
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
};

}  // namespace Arbelt::DaRevadi
