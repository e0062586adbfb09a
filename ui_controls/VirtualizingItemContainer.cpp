/*
 * Turns the engine's pointer callbacks into row gestures and keeps the state behind selecting,
 * editing and dragging. A press records whether the row may enter edit mode and starts the hold
 * wait; the release stops that wait, then reports a double click or schedules the edit. Delayed
 * work runs in three routines whose handles are kept, so that a later gesture or the row's
 * destruction can stop them. State is stored before its event is raised, so handlers read the new
 * value. Drags the row does not take travel up to its parents.
 */
#include "ui_controls/VirtualizingItemContainer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/ExecuteEvents.h"
#include "ui_controls/InputProvider.h"
#include "ui_controls/VirtualizingItemsControl.h"

namespace Arbelt::UIControls {

using Reflection::Value;
using VornEngine::UI::PointerEventData;

namespace {
constexpr float kRowDelay = 0.5f;  // hold, delayed edit and the edit cool-down
}

void VirtualizingItemContainer::ResetClassEvents() {
  for (RowEvent* event : {&Selected, &Unselected, &BeginEdit, &EndEdit}) event->Clear();
  for (VirtualizingItemEventHandler* event : {&PointerDown, &Hold, &PointerUp, &DoubleClick, &Click, &PointerEnter,
                                              &PointerExit, &BeginDrag, &Drag, &Drop, &EndDrag}) {
    event->Clear();
  }
}

// Copies the presenters and switches only; the item, the selected and editing states and the
// running routines stay the row's own.
VirtualizingItemContainer& VirtualizingItemContainer::operator=(const VirtualizingItemContainer& other) {
  UIBehaviour::operator=(other);
  ItemPresenter = other.ItemPresenter;
  EditorPresenter = other.EditorPresenter;
  m_canDrag = other.m_canDrag;
  m_canBeParent = other.m_canBeParent;
  m_canChangeParent = other.m_canChangeParent;
  m_canEdit = other.m_canEdit;
  m_canSelect = other.m_canSelect;
  return *this;
}

// ---- Lifecycle ----

void VirtualizingItemContainer::OnCreate() {
  m_rectTransform = dynamic_cast<VornEngine::UI::RectTransform*>(Transform());
  m_layoutElement = GetComponent<VornEngine::UI::LayoutElement>();
  // With neither presenter set, both become the row's own object, which ShowPresenters then leaves
  // alone instead of hiding the row.
  if (!ItemPresenter) ItemPresenter = SceneObject();
  if (!EditorPresenter) EditorPresenter = SceneObject();
  OnCreateOverride();
}

void VirtualizingItemContainer::OnFirstFrame() {
  OnFirstFrameOverride();
  // The control may have measured its viewport before this row existed, so the row asks for its
  // size here.
  if (VirtualizingItemsControl* control = ItemsControl()) control->UpdateContainerSize(this);
}

void VirtualizingItemContainer::OnFirstFrameOverride() { ShowPresenters(); }

void VirtualizingItemContainer::OnDestroy() {
  StopAllRoutines();
  m_holdStep = {};
  m_beginEditStep = {};
  m_wasEditingResetStep = {};
  OnDestroyOverride();
}

VornEngine::SceneObject* VirtualizingItemContainer::ItemPresenterObject() const {
  return ItemPresenter ? ItemPresenter.Get() : SceneObject();
}

VornEngine::SceneObject* VirtualizingItemContainer::EditorPresenterObject() const {
  return EditorPresenter ? EditorPresenter.Get() : SceneObject();
}

VirtualizingItemsControl* VirtualizingItemContainer::ItemsControl() const {
  if (!m_itemsControl) m_itemsControl = SceneObject()->GetComponentInParent<VirtualizingItemsControl>(true);
  return m_itemsControl.Get();
}

// Two parts switch with the editing state; a row whose parts are one object leaves it alone.
void VirtualizingItemContainer::ShowPresenters() {
  VornEngine::SceneObject* item = ItemPresenterObject();
  VornEngine::SceneObject* editor = EditorPresenterObject();
  if (item == editor) return;
  const bool hasItem = !m_item.IsEmpty();
  if (editor) editor->SetActive(hasItem && m_isEditing);
  if (item) item->SetActive(hasItem && !m_isEditing);
}

// ---- State ----

void VirtualizingItemContainer::SetIsSelected(bool value) {
  if (m_isSelected == value) return;
  m_isSelected = value;
  (value ? Selected : Unselected).Raise(this);
}

void VirtualizingItemContainer::SetItem(const Value& item) {
  if (!(m_item == item)) {
    m_item = item;
    ItemChanged.Raise(this);
  }
  // Runs even when the item did not change, so setting null twice still leaves the row unselected.
  if (item.IsEmpty()) SetIsSelected(false);
}

void VirtualizingItemContainer::Clear() {
  m_isEditing = false;
  if (m_item.IsEmpty()) SetIsSelected(false);
}

void VirtualizingItemContainer::SetIsEditing(bool value) {
  if (m_item.IsEmpty() || value == m_isEditing || !m_isSelected) return;
  // True only when an edit is ending: it keeps the tap that ended the edit from scheduling a new
  // one for the next 0.5 s.
  m_wasEditing = m_isEditing;
  if (m_isEditing) {
    StopRoutine(m_wasEditingResetStep);
    m_wasEditingResetStep = {};
    if (SceneObject()->ActiveInHierarchy()) {
      m_wasEditingResetStep = StartRoutine(WasEditingResetStep());
    } else {
      // No routine is started on an inactive object, so the flag is dropped at once rather than
      // staying set.
      m_wasEditing = false;
    }
  }
  m_isEditing = value;
  ShowPresenters();
  (value ? BeginEdit : EndEdit).Raise(this);
}

// ---- Steps resumed later ----

VornEngine::Routine VirtualizingItemContainer::HoldStep(std::shared_ptr<PointerEventData> eventData) {
  // A release within this wait stops the routine, so neither the flag nor the event is set off.
  // After it, m_hold makes the coming release skip the edit.
  co_yield VornEngine::WaitForSeconds{kRowDelay};
  m_holdStep = {};
  m_hold = true;
  if (Hold.HasSubscribers()) Hold.Raise(this, *eventData);
}

VornEngine::Routine VirtualizingItemContainer::BeginEditStep() {
  co_yield VornEngine::WaitForSeconds{kRowDelay};
  m_beginEditStep = {};
  const VirtualizingItemsControl* control = ItemsControl();
  // Checked after the wait, since focus may have moved meanwhile. SetIsEditing itself refuses if
  // the row has lost its item or selection.
  if (control && control->IsSelected() && control->IsFocused()) SetIsEditing(CanEdit());
}

VornEngine::Routine VirtualizingItemContainer::WasEditingResetStep() {
  co_yield VornEngine::WaitForSeconds{kRowDelay};
  m_wasEditing = false;
  m_wasEditingResetStep = {};
}

// ---- Pointer ----

void VirtualizingItemContainer::OnPointerDownOverride(PointerEventData& eventData) {
  const VirtualizingItemsControl* control = ItemsControl();
  // Must be read before PointerDown is raised, because its handlers may select this row. So the
  // first tap on an unselected row only selects it, and a second, later tap can start the edit.
  m_canBeginEdit =
      m_isSelected && control && control->SelectedItems() && control->SelectedItemsCount() == 1 && control->CanEdit;
  if (!CanSelect()) return;
  PointerDown.Raise(this, eventData);
  StopRoutine(m_holdStep);
  // The routine outlives this call, so it gets its own copy of the event data.
  m_holdStep = StartRoutine(HoldStep(std::make_shared<PointerEventData>(eventData)));
}

void VirtualizingItemContainer::OnPointerUpOverride(PointerEventData& eventData) {
  const bool held = m_hold;
  m_hold = false;
  StopRoutine(m_holdStep);
  m_holdStep = {};
  if (eventData.ClickCount() == 2) {
    OnDoubleClick(eventData);
    // Returns without raising PointerUp; the touch double tap below does raise it.
    return;
  }
  const VirtualizingItemsControl* control = ItemsControl();
  const InputProvider* input = control ? control->InputProvider() : nullptr;
  if (input && input->TouchCount() == 1 && input->GetTouch(0).tapCount == 2) {
    OnDoubleClick(eventData);
  } else {
    const bool primary = eventData.Button() == PointerEventData::InputButton::Left;
    // A press that was held, that became a drag, or that came from another button starts no edit,
    // nor does one while an edit is already scheduled.
    if (!held && m_canBeginEdit && primary && !m_wasEditing && !m_beginEditStep.IsRunning()) {
      m_beginEditStep = StartRoutine(BeginEditStep());
    }
    m_wasEditing = false;
    StopRoutine(m_wasEditingResetStep);
    m_wasEditingResetStep = {};
  }
  if (CanSelect()) PointerUp.Raise(this, eventData);
}

// A double click never enters edit mode.
void VirtualizingItemContainer::OnDoubleClick(PointerEventData& eventData) {
  DoubleClick.Raise(this, eventData);
  if (CanEdit() && eventData.Button() == PointerEventData::InputButton::Left) {
    // The first tap of the pair may have scheduled an edit less than 0.5 s ago; it is called off
    // here.
    StopRoutine(m_beginEditStep);
    m_beginEditStep = {};
  }
}

void VirtualizingItemContainer::OnPointerClickOverride(PointerEventData& eventData) {
  // The second click of a double click is dropped, as the release has already reported it.
  if (eventData.ClickCount() == 1) Click.Raise(this, eventData);
}

void VirtualizingItemContainer::OnPointerEnter(PointerEventData& eventData) { PointerEnter.Raise(this, eventData); }
void VirtualizingItemContainer::OnPointerExit(PointerEventData& eventData) { PointerExit.Raise(this, eventData); }

// ---- Drag ----

template <class Handler>
void VirtualizingItemContainer::PassToParent(PointerEventData& eventData,
                                             void (Handler::*function)(PointerEventData&)) {
  VornEngine::Transform* parent = Transform()->Parent();
  if (parent) VornEngine::UI::ExecuteEvents::ExecuteHierarchy(parent->SceneObject(), eventData, function);
}

void VirtualizingItemContainer::OnBeginDragOverride(PointerEventData& eventData) {
  if (!CanDrag()) {
    PassToParent(eventData, &VornEngine::UI::IBeginDragHandler::OnBeginDrag);
    return;
  }
  // The release that ends this drag must not count as a tap that starts editing.
  m_canBeginEdit = false;
  m_isDragInProgress = true;
  BeginDrag.Raise(this, eventData);
}

void VirtualizingItemContainer::OnDrag(PointerEventData& eventData) {
  if (!m_isDragInProgress) {
    PassToParent(eventData, &VornEngine::UI::IDragHandler::OnDrag);
    return;
  }
  Drag.Raise(this, eventData);
}

void VirtualizingItemContainer::OnEndDragOverride(PointerEventData& eventData) {
  // Tests the running drag rather than CanDrag, so switching CanDrag off halfway does not send the
  // end notice to the parent.
  if (!m_isDragInProgress) {
    PassToParent(eventData, &VornEngine::UI::IEndDragHandler::OnEndDrag);
    return;
  }
  m_isDragInProgress = false;
  EndDrag.Raise(this, eventData);
}

void VirtualizingItemContainer::OnDrop(PointerEventData& eventData) {
  m_isDragInProgress = false;
  Drop.Raise(this, eventData);
}

}  // namespace Arbelt::UIControls
