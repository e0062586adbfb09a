#pragma once
// Two floats in two text fields: a change of either that parses replaces that component of the stored value; the
// end of a text edit shows the stored value again and closes the edit. Least form: no unit conversion, no drag
// handles.

#include <string>

#include "inspector/PropertyEditorOf.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

class Vector2Editor : public PropertyEditorOf<VornEngine::Vector2> {
 public:
  VornEngine::Ref<VornEngine::UI::InputField> m_xInput;
  VornEngine::Ref<VornEngine::UI::InputField> m_yInput;

 protected:
  void StartOverride() override;
  void OnDestroyOverride() override;
  void SetInputField(const VornEngine::Vector2& value) override;

 private:
  void OnXChanged(std::string text) { OnComponentChanged(0, text); }
  void OnYChanged(std::string text) { OnComponentChanged(1, text); }
  void OnComponentChanged(int component, const std::string& text);
  void OnEndEdit(std::string text);
  VornEngine::Delegate<void(std::string)> XHandler();
  VornEngine::Delegate<void(std::string)> YHandler();
  VornEngine::Delegate<void(std::string)> EndEditHandler();
};

}  // namespace Arbelt::DaRevadi
