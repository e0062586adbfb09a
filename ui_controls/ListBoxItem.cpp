/*
 * Mirrors the row's selection onto a toggle found among its children at creation.
 */
#include "ui_controls/ListBoxItem.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::UIControls {

void ListBoxItem::OnCreateOverride() {
  m_toggle = SceneObject()->GetComponentInChildren<VornEngine::UI::Toggle>(true);
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) {
    toggle->SetInteractable(false);
    // Takes over a selection made before the toggle was found; SetIsSelected skips a missing
    // toggle.
    toggle->SetIsOnWithoutNotify(IsSelected());
  }
}

void ListBoxItem::SetIsSelected(bool value) {
  ItemContainer::SetIsSelected(value);
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOnWithoutNotify(value);
}

}  // namespace Arbelt::UIControls
