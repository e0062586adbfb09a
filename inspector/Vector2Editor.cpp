/*
 * Connects two text fields to the two components of one vector. Typed text goes through
 * OnComponentChanged into the value, and SetInputField brings the value back as text. The first
 * accepted change opens the edit and OnEndEdit closes it.
 */
#include "inspector/Vector2Editor.h"

#include "inspector/FloatEditor.h"
#include "platform/reflection/TextConversion.h"

namespace Arbelt::DaRevadi {

using Handler = VornEngine::Delegate<void(std::string)>;

Handler Vector2Editor::XHandler() { return Handler::Bind(this, &Vector2Editor::OnXChanged); }
Handler Vector2Editor::YHandler() { return Handler::Bind(this, &Vector2Editor::OnYChanged); }
Handler Vector2Editor::EndEditHandler() { return Handler::Bind(this, &Vector2Editor::OnEndEdit); }

void Vector2Editor::StartOverride() {
  // Pairs each field with its own handler; a field the template lacks is skipped.
  for (auto [input, handler] : {std::pair{m_xInput.Get(), XHandler()}, std::pair{m_yInput.Get(), YHandler()}})
    if (input) {
      input->OnValueChanged().AddListener(handler);
      input->OnEndEdit().AddListener(EndEditHandler());
    }
}

void Vector2Editor::OnDestroyOverride() {
  // Delegates are built anew here, so removal relies on equal target and method, and the pairs
  // must match those in StartOverride.
  for (auto [input, handler] : {std::pair{m_xInput.Get(), XHandler()}, std::pair{m_yInput.Get(), YHandler()}})
    if (input) {
      input->OnValueChanged().RemoveListener(handler);
      input->OnEndEdit().RemoveListener(EndEditHandler());
    }
}

void Vector2Editor::SetInputField(const VornEngine::Vector2& value) {
  // Silent, or showing a value would count as typing and open an edit.
  if (m_xInput) m_xInput->SetTextWithoutNotify(Reflection::FormatFloat(value.x));
  if (m_yInput) m_yInput->SetTextWithoutNotify(Reflection::FormatFloat(value.y));
}

void Vector2Editor::OnComponentChanged(int component, const std::string& text) {
  const std::optional<float> parsed = FloatEditor::Parse(text);
  if (!parsed) return;
  BeginEdit(true);
  // Starts from the current value so the other component survives: with (1, 2) stored, typing 5
  // for y gives (1, 5).
  VornEngine::Vector2 value = GetValue();
  (component == 0 ? value.x : value.y) = *parsed;
  SetValue(value);
}

void Vector2Editor::OnEndEdit(std::string) {
  // Replaces text that did not parse with the stored value before the edit closes.
  SetInputField(GetValue());
  EndEdit(true);
}

}  // namespace Arbelt::DaRevadi
