#pragma once
// The text-field half shared by the number editors: every change of the text that parses writes the value (the
// first opens the edit); the end of the text edit, or of a drag on the optional drag handle, shows the stored value
// again and closes the edit. Mixed values show an empty field. Text that does not parse is ignored.

#include <optional>
#include <string>

#include "inspector/DragField.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

template <class T, class Base>
class NumberFieldEditor : public Base {
 public:
  VornEngine::Ref<VornEngine::UI::InputField> m_input;
  VornEngine::Ref<DragField> m_dragField;

  // A copy of a template takes the controls; the drag subscription is made when the copy starts.
  NumberFieldEditor& operator=(const NumberFieldEditor& other) {
    Base::operator=(other);
    m_input = other.m_input;
    m_dragField = other.m_dragField;
    return *this;
  }

 protected:
  // ---- Text ----
  virtual std::optional<T> ParseText(const std::string& text) const = 0;
  virtual std::string FormatValue(const T& value) const = 0;
  // The stored value of a typed one (lengths: metres of shown feet).
  virtual T ToStored(const T& shown) const { return shown; }

  void StartOverride() override {
    if (m_input) {
      m_input->OnValueChanged().AddListener(ValueChangedHandler());
      m_input->OnEndEdit().AddListener(EndEditHandler());
    }
    if (m_dragField) m_dragEnd = m_dragField->EndDrag().Subscribe([this] { this->EndEdit(true); });
  }
  void OnDestroyOverride() override {
    if (m_input) {
      m_input->OnValueChanged().RemoveListener(ValueChangedHandler());
      m_input->OnEndEdit().RemoveListener(EndEditHandler());
    }
    m_dragEnd.Reset();
  }
  void SetInputField(const T& value) override {
    if (m_input) m_input->SetTextWithoutNotify(this->HasMixedValues() ? std::string() : FormatValue(value));
  }
  virtual void OnValueChanged(const std::string& text) {
    const std::optional<T> value = ParseText(text);
    if (!value) return;
    this->BeginEdit(true);
    this->SetValue(ToStored(*value));
  }
  virtual void OnEndEdit(const std::string&) {
    SetInputField(this->GetValue());
    this->EndEdit(true);
  }

 private:
  VornEngine::Delegate<void(std::string)> ValueChangedHandler() {
    return VornEngine::Delegate<void(std::string)>::Bind(this, &NumberFieldEditor::OnValueChanged);
  }
  VornEngine::Delegate<void(std::string)> EndEditHandler() {
    return VornEngine::Delegate<void(std::string)>::Bind(this, &NumberFieldEditor::OnEndEdit);
  }
  VornEngine::ScopedConnection m_dragEnd;
};

}  // namespace Arbelt::DaRevadi
