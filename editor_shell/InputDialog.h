#pragma once
// A dialog frame's content holding one text input, focused on its first frame. Its window type is its template's.

#include <string>

#include "core/RuntimeWindow.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Vesk_InputField.h"

namespace Arbelt::DaRevadi {

class InputDialog : public QvCommon::RuntimeWindow {
 public:
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_inputField;

  // The field's text; empty without a field.
  std::string Text() const { return m_inputField ? m_inputField->Text() : std::string(); }
  void SetText(const std::string& text) {
    if (m_inputField) m_inputField->SetText(text);
  }

 protected:
  void OnFirstFrame() override {
    if (m_inputField) m_inputField->Select();
  }
};

}  // namespace Arbelt::DaRevadi
