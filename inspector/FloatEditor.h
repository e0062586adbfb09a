#pragma once
// A float in a text field: every change of the text that parses writes the value (the first opens the edit), the
// end of the text edit shows the stored value again and closes the edit. Least form: no unit conversion, no drag
// handle.

#include <optional>
#include <string>

#include "inspector/PropertyEditorOf.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

class FloatEditor : public PropertyEditorOf<float> {
 public:
  VornEngine::Ref<VornEngine::UI::InputField> m_input;

  // The invariant number in the text, or none.
  static std::optional<float> Parse(const std::string& text);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void SetInputField(const float& value) override;
  virtual void OnValueChanged(const std::string& text);
  virtual void OnEndEdit(const std::string& text);

 private:
  VornEngine::Delegate<void(std::string)> ValueChangedHandler();
  VornEngine::Delegate<void(std::string)> EndEditHandler();
};

}  // namespace Arbelt::DaRevadi
