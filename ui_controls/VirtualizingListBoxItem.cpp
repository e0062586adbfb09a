/*
 * Keeps a row's toggle in step with the selection state that the base container holds, and decides
 * whether a pointer release counts as a click. Selection changes write the toggle silently, while
 * a change made on the toggle itself comes back through its listener and is overwritten. Pointer
 * down arms the click flag, the start of a drag disarms it, and the click handler reads it.
 */
#include "ui_controls/VirtualizingListBoxItem.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::UIControls {

using Listener = VornEngine::UI::Toggle::ToggleEvent::Listener;

void VirtualizingListBoxItem::OnCreateOverride() {
  VornEngine::UI::Toggle* toggle = SceneObject()->GetComponentInChildren<VornEngine::UI::Toggle>(true);
  m_toggle = toggle;
  // A row without a toggle still works, as the other methods check m_toggle before use.
  if (!toggle) return;
  toggle->OnValueChanged().AddListener(Listener::Bind(this, &VirtualizingListBoxItem::OnToggleValueChanged));
  toggle->SetIsOn(false);
}

void VirtualizingListBoxItem::OnDestroyOverride() {
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) {
    toggle->OnValueChanged().RemoveListener(Listener::Bind(this, &VirtualizingListBoxItem::OnToggleValueChanged));
  }
  m_toggle = nullptr;
}

void VirtualizingListBoxItem::SetIsSelected(bool value) {
  if (IsSelected() == value) return;
  // Must not notify: the listener would run while IsSelected still has the old value and would put
  // the toggle back.
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOnWithoutNotify(value);
  VirtualizingItemContainer::SetIsSelected(value);
}

void VirtualizingListBoxItem::OnToggleValueChanged(bool) {
  // The reported value is ignored in favour of the row's own state. Writing silently keeps this
  // method from calling itself, and a row that cannot be selected shows as off.
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOnWithoutNotify(CanSelect() && IsSelected());
}

void VirtualizingListBoxItem::SetCanSelect(bool value) {
  if (CanSelect() == value) return;
  VirtualizingItemContainer::SetCanSelect(value);
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get(); toggle && value) toggle->SetIsOn(false);
}

void VirtualizingListBoxItem::SetItem(const Reflection::Value& item) {
  VirtualizingItemContainer::SetItem(item);
  SceneObject()->SetName(item.IsEmpty() ? "Null" : item.ToText());
}

void VirtualizingListBoxItem::OnPointerDownOverride(VornEngine::UI::PointerEventData& eventData) {
  VirtualizingItemContainer::OnPointerDownOverride(eventData);
  m_canHandlePointerClick = true;
}

void VirtualizingListBoxItem::OnBeginDragOverride(VornEngine::UI::PointerEventData& eventData) {
  VirtualizingItemContainer::OnBeginDragOverride(eventData);
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) {
    // Remembered so that a toggle already non-interactable before the drag stays that way after
    // it.
    m_wasInteractable = toggle->Interactable();
    toggle->SetInteractable(false);
  }
  m_canHandlePointerClick = false;
}

void VirtualizingListBoxItem::OnEndDragOverride(VornEngine::UI::PointerEventData& eventData) {
  VirtualizingItemContainer::OnEndDragOverride(eventData);
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetInteractable(m_wasInteractable);
}

void VirtualizingListBoxItem::OnPointerClickOverride(VornEngine::UI::PointerEventData& eventData) {
  // After a drag the flag stays false until the next pointer down, so the release that ends the
  // drag is dropped here.
  if (m_canHandlePointerClick) VirtualizingItemContainer::OnPointerClickOverride(eventData);
}

}  // namespace Arbelt::UIControls
