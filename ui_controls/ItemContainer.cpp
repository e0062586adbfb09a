/*
 * Runs one row of an items control, turning pointer input into row events and keeping the selected
 * and editing state. Pointer down records whether editing may follow, pointer up starts a delayed
 * step that opens the editor, and a left double click or a drag of the row cancels that step. The
 * state setters store the new value before they raise the event, so handlers read it already
 * changed.
 */
#include "ui_controls/ItemContainer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/ExecuteEvents.h"
#include "ui_controls/ItemsControl.h"

namespace Arbelt::UIControls {

using VornEngine::UI::PointerEventData;

void ItemContainer::ResetClassEvents() {
  for (RowEvent* event : {&Selected, &Unselected, &BeginEdit, &EndEdit}) event->Clear();
  for (RowPointerEvent* event : {&PointerDown, &PointerUp, &ContextMenu, &DoubleClick, &PointerEnter, &PointerExit,
                                 &BeginDrag, &Drag, &Drop, &EndDrag}) {
    event->Clear();
  }
}

ItemContainer& ItemContainer::operator=(const ItemContainer& other) {
  UIBehaviour::operator=(other);
  CanDrag = other.CanDrag;
  CanEdit = other.CanEdit;
  CanDrop = other.CanDrop;
  ItemPresenter = other.ItemPresenter;
  EditorPresenter = other.EditorPresenter;
  return *this;
}

void ItemContainer::OnCreate() {
  m_rectTransform = dynamic_cast<VornEngine::UI::RectTransform*>(Transform());
  m_layoutElement = GetComponent<VornEngine::UI::LayoutElement>();
  OnCreateOverride();
}

void ItemContainer::OnDestroy() {
  StopAllRoutines();
  m_beginEditStep = {};
  OnDestroyOverride();
}

UIControls::ItemsControl* ItemContainer::ItemsControl() const {
  // Looked up on first use and kept; while no control is found, each call searches again.
  if (!m_itemsControl) m_itemsControl = SceneObject()->GetComponentInParent<UIControls::ItemsControl>(true);
  return m_itemsControl.Get();
}

void ItemContainer::SetIsSelected(bool value) {
  if (m_isSelected == value) return;
  m_isSelected = value;
  (value ? Selected : Unselected).Raise(this);
}

void ItemContainer::SetIsEditing(bool value) {
  // Only a selected row can enter editing, but leaving it needs no selection.
  if (value == m_isEditing || (value && !m_isSelected)) return;
  m_isEditing = value;
  VornEngine::SceneObject* item = ItemPresenterObject();
  VornEngine::SceneObject* editor = EditorPresenterObject();
  // With one object in both roles, entering editing would activate it and then hide it again.
  if (item != editor) {
    editor->SetActive(value);
    item->SetActive(!value);
  }
  (value ? BeginEdit : EndEdit).Raise(this);
}

// Sets the fields directly, so neither Unselected nor EndEdit is raised.
void ItemContainer::Clear() {
  Item = {};
  m_isEditing = false;
  m_isSelected = false;
}

void ItemContainer::OnPointerDown(PointerEventData& eventData) {
  const UIControls::ItemsControl* control = ItemsControl();
  // Read before PointerDown is raised, as its handlers may change the selection: a press on an
  // unselected row gives false, a later press on the only selected row gives true.
  m_canBeginEdit = m_isSelected && control && control->SelectedItemsCount() == 1 && control->CanEdit;
  PointerDown.Raise(this, eventData);
}

void ItemContainer::OnPointerUp(PointerEventData& eventData) {
  const bool left = eventData.Button() == PointerEventData::InputButton::Left;
  // A second click ends here without PointerUp; the left one also cancels the step the first click
  // may have started.
  if (eventData.ClickCount() == 2) {
    if (!left) return;
    DoubleClick.Raise(this, eventData);
    StopRoutine(m_beginEditStep);
    m_beginEditStep = {};
    return;
  }
  if (m_canBeginEdit && !m_beginEditStep.IsRunning()) m_beginEditStep = StartRoutine(BeginEditStep());
  PointerUp.Raise(this, eventData);
  if (eventData.Button() == PointerEventData::InputButton::Right) ContextMenu.Raise(this, eventData);
}

VornEngine::Routine ItemContainer::BeginEditStep() {
  // The wait lets a second click or a drag cancel; if the row lost its selection meanwhile,
  // SetIsEditing refuses.
  co_yield VornEngine::WaitForSeconds{0.5f};
  m_beginEditStep = {};
  SetIsEditing(true);
}

// Drags with other buttons are ignored; a row that cannot drag passes them to its parent, so the view scrolls.
template <class Handler>
void ItemContainer::DragOrPass(PointerEventData& eventData, RowPointerEvent& event,
                               void (Handler::*function)(PointerEventData&)) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  if (CanDrag) {
    event.Raise(this, eventData);
  } else if (VornEngine::Transform* parent = Transform()->Parent()) {
    // Starts at the parent, since from this row the search would come back to this same handler.
    VornEngine::UI::ExecuteEvents::ExecuteHierarchy(parent->SceneObject(), eventData, function);
  }
}

void ItemContainer::OnBeginDrag(PointerEventData& eventData) {
  // A drag passed on to the parent leaves a waiting edit step alone.
  if (CanDrag && eventData.Button() == PointerEventData::InputButton::Left) {
    StopRoutine(m_beginEditStep);
    m_beginEditStep = {};
  }
  DragOrPass(eventData, BeginDrag, &VornEngine::UI::IBeginDragHandler::OnBeginDrag);
}

void ItemContainer::OnDrag(PointerEventData& eventData) {
  DragOrPass(eventData, Drag, &VornEngine::UI::IDragHandler::OnDrag);
}

void ItemContainer::OnEndDrag(PointerEventData& eventData) {
  DragOrPass(eventData, EndDrag, &VornEngine::UI::IEndDragHandler::OnEndDrag);
}

}  // namespace Arbelt::UIControls
