#pragma once
// A switch: one click writes the value as one undo step.

#include "inspector/PropertyEditorOf.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class BoolEditor : public PropertyEditorOf<bool> {
 public:
  VornEngine::Ref<VornEngine::UI::Toggle> m_input;

 protected:
  void StartOverride() override;
  void OnDestroyOverride() override;
  void SetInputField(const bool& value) override;

 private:
  void OnValueChanged(bool value);
  VornEngine::Delegate<void(bool)> ValueChangedHandler();
};

}  // namespace Arbelt::DaRevadi
