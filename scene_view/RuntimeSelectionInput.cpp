/*
 * Adds a modifier key and a select-all key to the shared driver by overriding its late update,
 * pick and box hooks.
 */
#include "scene_view/RuntimeSelectionInput.h"

#include "core/IInput.h"
#include "core/Tapwell.h"
#include "scene_view/RuntimeSelectionComponent.h"

namespace Arbelt::QvCommon {

void RuntimeSelectionInput::OnLateUpdate() {
  // The base step goes first, so a pick released in this frame is applied before select all.
  RuntimeSelectionInputBase::OnLateUpdate();
  if (Component() && Editor() && SelectAllAction()) SelectAll();
}

void RuntimeSelectionInput::OnSelectGO() {
  if (RuntimeSelectionComponent* component = Component()) component->SelectGO(MultiselectAction(), true, true);
}

void RuntimeSelectionInput::OnBoxSelection(const std::vector<VornEngine::SceneObject*>& objects) {
  if (RuntimeSelectionComponent* component = Component()) component->BoxSelect(objects, MultiselectAction());
}

// The Editor check must come first: Input() reads through the editor reference without testing it.
bool RuntimeSelectionInput::MultiselectAction() const { return Editor() && Input()->GetKey(m_modifierKey); }

bool RuntimeSelectionInput::SelectAllAction() const {
  return Tapwell::GetKeyDown(SelectAllKey) && Tapwell::GetKey(m_modifierKey);
}

}  // namespace Arbelt::QvCommon
