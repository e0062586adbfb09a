/*
 * Passes typed text on after a pause. Each change of the field stops the waiting routine and
 * starts a new one. Only a routine that waits to its end copies the field into m_text and raises
 * TextChanged.
 */
#include "view_models/DelayedTextUpdater.h"

#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::Views {

DelayedTextUpdater& DelayedTextUpdater::operator=(const DelayedTextUpdater& other) {
  ScriptBehaviour::operator=(other);
  m_delay = other.m_delay;
  TextChanged = other.TextChanged;
  return *this;
}

void DelayedTextUpdater::SetText(const std::string& value) {
  if (m_text == value) return;
  m_text = value;
  // Notifying here would reach OnFieldChanged and schedule an update for text that was not typed.
  if (VornEngine::UI::Vesk_InputField* field = m_inputField.Get()) field->SetTextWithoutNotify(value);
}

VornEngine::Delegate<void(std::string)> DelayedTextUpdater::FieldChangedHandler() {
  return VornEngine::Delegate<void(std::string)>::Bind(this, &DelayedTextUpdater::OnFieldChanged);
}

void DelayedTextUpdater::OnCreate() {
  m_inputField = SceneObject()->GetComponent<VornEngine::UI::Vesk_InputField>();
  VornEngine::UI::Vesk_InputField* field = m_inputField.Get();
  if (field) field->OnValueChanged().AddListener(FieldChangedHandler());
  // Taken once, so a later change of m_delay has no effect on this instance.
  m_wait = VornEngine::WaitForSeconds{m_delay};
  if (field) m_text = field->Text();
  TextChanged.Invoke();
}

// The engine stops the pending update with this component, so it never reads a field that is gone with it.
void DelayedTextUpdater::OnDestroy() {
  if (VornEngine::UI::Vesk_InputField* field = m_inputField.Get())
    field->OnValueChanged().RemoveListener(FieldChangedHandler());
}

void DelayedTextUpdater::OnFieldChanged(std::string) {
  // With a delay of 0.3, keys at 0 and 0.2 seconds give one update at 0.5.
  StopRoutine(m_pending);
  m_pending = StartRoutine(CoUpdate());
}

VornEngine::Routine DelayedTextUpdater::CoUpdate() {
  co_yield m_wait;
  m_pending = {};
  // The field may have been destroyed on its own meanwhile.
  VornEngine::UI::Vesk_InputField* field = m_inputField.Get();
  if (!field) co_return;
  m_text = field->Text();
  TextChanged.Invoke();
}

}  // namespace Arbelt::DaRevadi::Views
