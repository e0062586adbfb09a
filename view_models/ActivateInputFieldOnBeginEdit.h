#pragma once
// Puts a row's input field into text entry, selected, when that row enters edit mode, so typing starts at once, and
// ends the row's edit when the field's edit ends (Return, Escape, focus lost), so that the row's end-of-edit
// handlers take what was typed: nothing else ends a row's edit. Every row raises the same class-wide event: only
// this component's own row counts.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::DaRevadi::Views {

class ActivateInputFieldOnBeginEdit : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene data (taken at every enable) ----
  VornEngine::Ref<UIControls::VirtualizingItemContainer> m_itemContainer;
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_inputField;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBeginEdit(VornEngine::Object* sender);
  void OnFieldEndEdit(std::string text);

  VornEngine::ScopedConnection m_beginEdit;
};

}  // namespace Arbelt::DaRevadi::Views
