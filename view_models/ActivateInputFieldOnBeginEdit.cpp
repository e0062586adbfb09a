#include "view_models/ActivateInputFieldOnBeginEdit.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::Views {

void ActivateInputFieldOnBeginEdit::OnEnable() {
  m_inputField = SceneObject()->GetComponent<VornEngine::UI::Vesk_InputField>();
  m_itemContainer = SceneObject()->GetComponentInParent<UIControls::VirtualizingItemContainer>();
  m_beginEdit = VornEngine::ScopedConnection(UIControls::VirtualizingItemContainer::BeginEdit.Subscribe(
      [this](VornEngine::Object* sender) { OnBeginEdit(sender); }));
}

void ActivateInputFieldOnBeginEdit::OnDisable() { m_beginEdit = VornEngine::ScopedConnection(); }

void ActivateInputFieldOnBeginEdit::OnBeginEdit(VornEngine::Object* sender) {
  VornEngine::UI::Vesk_InputField* field = m_inputField.Get();
  if (!field || !m_itemContainer || sender != m_itemContainer.Get()) return;
  field->ActivateInputField();
  field->Select();
}

}  // namespace Arbelt::DaRevadi::Views
