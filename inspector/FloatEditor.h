#pragma once
// A float in a text field: every change of the text that parses writes the value (the first opens the edit), the
// end of the text edit shows the stored value again and closes the edit. A length is shown in feet under the
// imperial system. Mixed values show an empty field.

#include <optional>
#include <string>

#include "inspector/ConvertablePropertyEditor.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

class FloatEditor : public ConvertablePropertyEditor<float> {
 public:
  VornEngine::Ref<VornEngine::UI::InputField> m_input;

  // The invariant number in the text, or none; a number beyond float range is none as well, so that it never
  // reaches the document as infinity.
  static std::optional<float> Parse(const std::string& text);

 protected:
  void StartOverride() override;
  void OnDestroyOverride() override;
  void SetInputField(const float& value) override;
  virtual void OnValueChanged(const std::string& text);
  virtual void OnEndEdit(const std::string& text);

 private:
  VornEngine::Delegate<void(std::string)> ValueChangedHandler();
  VornEngine::Delegate<void(std::string)> EndEditHandler();
};

}  // namespace Arbelt::DaRevadi
