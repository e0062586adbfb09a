#pragma once
// Typed text for binding, passed on only once typing has paused: Text and TextChanged follow the input field on the
// same object m_delay seconds (game time) after the last keystroke. Text written by the view model goes into the
// field without scheduling anything.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/VornEvent.h"
#include "platform/ui/Vesk_InputField.h"

namespace Arbelt::DaRevadi::Views {

class DelayedTextUpdater : public VornEngine::ScriptBehaviour {
 public:
  DelayedTextUpdater() = default;
  // A copy of a template takes the settings only; the field, the text and the pending update are each instance's.
  DelayedTextUpdater& operator=(const DelayedTextUpdater& other);

  // ---- Bindable ----
  const std::string& Text() const { return m_text; }
  void SetText(const std::string& value);

  // ---- Scene data ----
  float m_delay = 0.3f;
  VornEngine::UI::VornEvent<> TextChanged;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFieldChanged(std::string text);
  VornEngine::Routine CoUpdate();
  VornEngine::Delegate<void(std::string)> FieldChangedHandler();

  std::string m_text;
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_inputField;
  VornEngine::RoutineHandle m_pending;
  VornEngine::WaitForSeconds m_wait;
};

}  // namespace Arbelt::DaRevadi::Views
