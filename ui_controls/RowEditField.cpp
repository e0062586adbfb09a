#include "ui_controls/RowEditField.h"

#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::UIControls {

namespace {

template <class Field>
VornEngine::Delegate<void(std::string)> RowFieldEndEditListener(RowEditField<Field>* owner,
                                                                void (RowEditField<Field>::*handler)(std::string)) {
  return VornEngine::Delegate<void(std::string)>::Bind(owner, handler);
}

}  // namespace

template <class Field>
void RowEditField<Field>::OnEnable() {
  m_inputField = SceneObject()->template GetComponent<Field>();
  m_itemContainer = SceneObject()->template GetComponentInParent<VirtualizingItemContainer>();
  m_beginEdit = VornEngine::ScopedConnection(
      VirtualizingItemContainer::BeginEdit.Subscribe([this](VornEngine::Object* sender) { OnBeginEdit(sender); }));
  // A binding of the typed name listens to onCommit, raised here before the row's edit ends, not to the field.
  if (Field* field = m_inputField.Get())
    field->OnEndEdit().AddListener(RowFieldEndEditListener(this, &RowEditField::OnFieldEndEdit));
}

template <class Field>
void RowEditField<Field>::OnDisable() {
  m_beginEdit = VornEngine::ScopedConnection();
  if (Field* field = m_inputField.Get())
    field->OnEndEdit().RemoveListener(RowFieldEndEditListener(this, &RowEditField::OnFieldEndEdit));
}

template <class Field>
void RowEditField<Field>::OnBeginEdit(VornEngine::Object* sender) {
  Field* field = m_inputField.Get();
  if (!field || !m_itemContainer || sender != m_itemContainer.Get()) return;
  m_textBeforeEdit = field->Text();
  field->ActivateInputField();
  field->Select();
}

// The field ends its edit in the frame the key went down, so an Escape that ended it is still down.
template <class Field>
void RowEditField<Field>::OnFieldEndEdit(std::string text) {
  VirtualizingItemContainer* row = m_itemContainer.Get();
  if (!row || !row->IsEditing()) return;
  if (VornEngine::Input::GetKeyDown(VornEngine::KeyCode::Escape)) {
    if (Field* field = m_inputField.Get()) field->SetText(m_textBeforeEdit);
  } else {
    m_onCommit.Invoke(std::move(text));
  }
  // The commit's listeners may have ended the edit or disabled this row.
  if (row->IsEditing()) row->SetIsEditing(false);
}

template class RowEditField<VornEngine::UI::InputField>;
template class RowEditField<VornEngine::UI::Vesk_InputField>;

}  // namespace Arbelt::UIControls
