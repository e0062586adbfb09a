/*
 * Ties an input field to the list row around it: when the row begins editing the field takes the
 * text entry, and when the field's edit ends so does the row's. Both links are made in OnEnable
 * and undone in OnDisable.
 */
#include "view_models/ActivateInputFieldOnBeginEdit.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::Views {

namespace {

VornEngine::Delegate<void(std::string)> FieldEndEditListener(ActivateInputFieldOnBeginEdit* owner,
                                                             void (ActivateInputFieldOnBeginEdit::*handler)(std::string)) {
  // Bound to owner and method rather than a lambda, so that OnDisable can build an equal delegate
  // to remove.
  return VornEngine::Delegate<void(std::string)>::Bind(owner, handler);
}

}  // namespace

void ActivateInputFieldOnBeginEdit::OnEnable() {
  m_inputField = SceneObject()->GetComponent<VornEngine::UI::Vesk_InputField>();
  m_itemContainer = SceneObject()->GetComponentInParent<UIControls::VirtualizingItemContainer>();
  m_beginEdit = VornEngine::ScopedConnection(UIControls::VirtualizingItemContainer::BeginEdit.Subscribe(
      [this](VornEngine::Object* sender) { OnBeginEdit(sender); }));
  // Added after the field's bindings connected, so they have written the text before the row's edit ends.
  if (VornEngine::UI::Vesk_InputField* field = m_inputField.Get())
    field->OnEndEdit().AddListener(FieldEndEditListener(this, &ActivateInputFieldOnBeginEdit::OnFieldEndEdit));
}

void ActivateInputFieldOnBeginEdit::OnDisable() {
  // Assigning an empty connection drops the old subscription.
  m_beginEdit = VornEngine::ScopedConnection();
  if (VornEngine::UI::Vesk_InputField* field = m_inputField.Get())
    field->OnEndEdit().RemoveListener(FieldEndEditListener(this, &ActivateInputFieldOnBeginEdit::OnFieldEndEdit));
}

void ActivateInputFieldOnBeginEdit::OnBeginEdit(VornEngine::Object* sender) {
  VornEngine::UI::Vesk_InputField* field = m_inputField.Get();
  // BeginEdit is shared by all containers, so rows other than this one's are filtered out here.
  if (!field || !m_itemContainer || sender != m_itemContainer.Get()) return;
  field->ActivateInputField();
  field->Select();
}

void ActivateInputFieldOnBeginEdit::OnFieldEndEdit(std::string) {
  // The check avoids ending an edit that is already over.
  if (UIControls::VirtualizingItemContainer* row = m_itemContainer.Get(); row && row->IsEditing())
    row->SetIsEditing(false);
}

}  // namespace Arbelt::DaRevadi::Views
