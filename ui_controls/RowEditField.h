#pragma once
// A row's editor field: puts the field into text entry, selected, when its row enters edit mode, so typing starts at
// once, and ends the row's edit when the field's edit ends (Return, Escape, focus lost), so that the row's
// end-of-edit handlers take what was typed: nothing else ends a row's edit. Escape cancels: the field shows again
// the text it had when the row's edit began, and only Return or leaving the field raises onCommit, which is what a
// binding of the typed name listens to. Every row raises the same class-wide event: only this component's own row
// counts. Over either kind of input field; the toolkit's is RowEditInputField.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::UIControls {

template <class Field>
class RowEditField : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene data (taken at every enable) ----
  VornEngine::Ref<VirtualizingItemContainer> m_itemContainer;
  VornEngine::Ref<Field> m_inputField;

  // The typed text, before the row's edit ends.
  typename Field::SubmitEvent& OnCommit() { return m_onCommit; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBeginEdit(VornEngine::Object* sender);
  void OnFieldEndEdit(std::string text);

  VornEngine::ScopedConnection m_beginEdit;
  typename Field::SubmitEvent m_onCommit;
  std::string m_textBeforeEdit;
};

extern template class RowEditField<VornEngine::UI::InputField>;
extern template class RowEditField<VornEngine::UI::Vesk_InputField>;

class RowEditInputField : public RowEditField<VornEngine::UI::InputField> {};

}  // namespace Arbelt::UIControls
