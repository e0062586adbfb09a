#pragma once
// A float that a switch turns off: switched off, every target holds DisabledValue; switched on, they start from
// EnabledValue. The number field shows only while the switch is on. Mixed means some target is below EnabledValue
// and another at or above it: the switch is off and the indicator shows "-".

#include "inspector/FloatEditor.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class BoolFloatEditor : public FloatEditor {
 public:
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  VornEngine::Ref<VornEngine::UI::Text> m_mixedValuesIndicator;
  float DisabledValue = -1;
  float EnabledValue = 0;

 protected:
  void StartOverride() override;
  void OnDestroyOverride() override;
  void SetInputField(const float& value) override;
  void OnValueChanged(const std::string& text) override;

 private:
  void OnToggleChanged(bool value);
  // Sets the switch without its event; the number field follows it when it changed.
  void ShowSwitch(bool on, bool mixed);
  VornEngine::Delegate<void(bool)> ToggleHandler();
};

}  // namespace Arbelt::DaRevadi
