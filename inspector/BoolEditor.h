#pragma once
// A switch: one click writes the value to every target as one undo step. Mixed values show the switch off and "-"
// in the optional indicator.

#include "inspector/PropertyEditorOf.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class BoolEditor : public PropertyEditorOf<bool> {
 public:
  VornEngine::Ref<VornEngine::UI::Toggle> m_input;
  VornEngine::Ref<VornEngine::UI::Text> m_mixedValuesIndicator;

 protected:
  void StartOverride() override;
  void OnDestroyOverride() override;
  void SetInputField(const bool& value) override;

 private:
  void OnValueChanged(bool value);
  VornEngine::Delegate<void(bool)> ValueChangedHandler();
};

}  // namespace Arbelt::DaRevadi
