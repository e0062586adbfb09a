/*
 * Polls the input source once per Process call and turns what it finds into events for the
 * selected object and for the objects under the pointers. Navigation goes to the selection and is
 * held back by a repeat timer, while touches and mouse buttons share Press and Release. Press
 * stores the pressed object, the drag target and the click count in the pointer's event data;
 * Release reads them and then clears the press and drag targets. UpdateModule has to run between
 * activation checks, since mouse movement is the difference between its last two positions.
 */
#include "platform/ui/StandaloneInputModule.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

namespace VornEngine::UI {
namespace {
using InputButton = PointerEventData::InputButton;

// Presses on the same object closer together than this count as one more click.
constexpr float kMultiClickSeconds = 0.3f;
}  // namespace

// Copies settings only, leaving mouse positions and the repeat timer alone. A new setting has to
// be added here, or a clone keeps its own value for it.
StandaloneInputModule& StandaloneInputModule::operator=(const StandaloneInputModule& other) {
  PointerInputModule::operator=(other);
  m_HorizontalAxis = other.m_HorizontalAxis;
  m_VerticalAxis = other.m_VerticalAxis;
  m_SubmitButton = other.m_SubmitButton;
  m_CancelButton = other.m_CancelButton;
  m_InputActionsPerSecond = other.m_InputActionsPerSecond;
  m_RepeatDelay = other.m_RepeatDelay;
  m_ForceModuleActive = other.m_ForceModuleActive;
  return *this;
}

// ---- Running ----

void StandaloneInputModule::UpdateModule() {
  // The old position is saved first; the other way round the two would be equal and movement would
  // never be noticed.
  m_LastMousePosition = m_MousePosition;
  m_MousePosition = Input()->MousePosition();
}

bool StandaloneInputModule::IsModuleSupported() const { return true; }

// Const in the interface, but the input source is found (or added) on first use.
bool StandaloneInputModule::ShouldActivateModule() const {
  if (!PointerInputModule::ShouldActivateModule()) return false;
  BaseInput& input = *const_cast<StandaloneInputModule*>(this)->Input();
  return m_ForceModuleActive || input.GetButtonDown(m_SubmitButton) || input.GetButtonDown(m_CancelButton) ||
         !Mathf::Approximately(input.GetAxisRaw(m_HorizontalAxis), 0.0f) ||
         !Mathf::Approximately(input.GetAxisRaw(m_VerticalAxis), 0.0f) ||
         (m_MousePosition - m_LastMousePosition).SqrMagnitude() > 0.0f || input.GetMouseButtonDown(0) ||
         input.TouchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
  PointerInputModule::ActivateModule();
  m_MousePosition = Input()->MousePosition();
  // Equal positions make the movement zero, so a jump made while the module was inactive doesn't
  // count as movement.
  m_LastMousePosition = m_MousePosition;
  EventSystem* system = GetEventSystem();
  if (!system) return;
  VornEngine::SceneObject* toSelect = system->SelectedObject();
  if (!toSelect) toSelect = system->FirstSelectedObject();
  system->SetSelectedObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
  PointerInputModule::DeactivateModule();
  ClearSelection();
}

void StandaloneInputModule::Process() {
  EventSystem* system = GetEventSystem();
  if (!system) return;
  bool usedEvent = SendUpdateEventToSelectedObject();
  if (system->SendNavigationEvents()) {
    // A used update event, for instance one taken by a focused control, blocks both move and
    // submit; a used move blocks submit. Pointer handling below runs either way.
    if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
    if (!usedEvent) SendSubmitEventToSelectedObject();
  }
  if (!ProcessTouchEvents() && Input()->MousePresent()) ProcessMouseEvent();
}

// ---- Navigation ----

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
  VornEngine::SceneObject* selected = GetEventSystem()->SelectedObject();
  if (!selected) return false;
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
  return data.Used();
}

Vector2 StandaloneInputModule::GetRawMoveVector() {
  BaseInput& input = *Input();
  return {input.GetAxisRaw(m_HorizontalAxis), input.GetAxisRaw(m_VerticalAxis)};
}

// A held direction moves once, again after the repeat delay, then at the action rate; a new direction at once
// (no faster than the action rate).
bool StandaloneInputModule::SendMoveEventToSelectedObject() {
  const float time = Time::SinceStart();
  const Vector2 movement = GetRawMoveVector();
  if (Mathf::Approximately(movement.x, 0.0f) && Mathf::Approximately(movement.y, 0.0f)) {
    // Letting go restarts the count, so the next push counts as a first move and waits only for
    // the action rate, not for the repeat delay.
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  // A positive dot product means less than 90 degrees between the two inputs, so a slight wobble
  // of a stick still counts as holding the same direction.
  const bool similarDirection = Vector2::Dot(movement, m_LastMoveVector) > 0.0f;
  // With the defaults, a direction held from time 0 moves at 0, just after 0.5, and from then on
  // at intervals of just over 0.1 seconds.
  const float wait = similarDirection && m_ConsecutiveMoveCount == 1 ? m_RepeatDelay : 1.0f / m_InputActionsPerSecond;
  if (time <= m_PrevActionTime + wait) return false;

  AxisEventData& data = GetAxisEventData(movement.x, movement.y, 0.6f);
  // Input too weak to give a direction sends nothing and leaves the time of the last action
  // unchanged.
  if (data.MoveDir() == MoveDirection::None) {
    m_ConsecutiveMoveCount = 0;
    return data.Used();
  }
  ExecuteEvents::Execute(GetEventSystem()->SelectedObject(), data, &IMoveHandler::OnMove);
  // A changed direction restarts at 1 after the increment, so it gets the long repeat delay before
  // its own second move.
  if (!similarDirection) m_ConsecutiveMoveCount = 0;
  ++m_ConsecutiveMoveCount;
  m_PrevActionTime = time;
  m_LastMoveVector = movement;
  return data.Used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
  VornEngine::SceneObject* selected = GetEventSystem()->SelectedObject();
  if (!selected) return false;
  BaseInput& input = *Input();
  BaseEventData& data = GetBaseEventData();
  // Submit and cancel are tested separately, so both can go out in one frame. They share one data
  // object, and use by either makes the result true.
  if (input.GetButtonDown(m_SubmitButton)) ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
  if (input.GetButtonDown(m_CancelButton)) ExecuteEvents::Execute(selected, data, &ICancelHandler::OnCancel);
  return data.Used();
}

// ---- Touches ----

bool StandaloneInputModule::ProcessTouchEvents() {
  BaseInput& input = *Input();
  const int count = input.TouchCount();
  for (int i = 0; i < count; ++i) {
    const Touch touch = input.GetTouch(i);
    if (touch.type == TouchType::Indirect) continue;
    bool pressed = false;
    bool released = false;
    PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
    // A touch that begins and ends within one frame gets its press and release here, in that
    // order. The pointer data is removed only afterwards, because the release still reads it.
    ProcessTouchPress(*pointer, pressed, released);
    if (released) {
      RemovePointerData(*pointer);
    } else {
      ProcessMove(*pointer);
      ProcessDrag(*pointer);
    }
  }
  // Skipped indirect touches are counted too, so even one of those alone keeps Process from
  // handling the mouse this frame.
  return count > 0;
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
  VornEngine::SceneObject* currentOverGo = pointerEvent.PointerCurrentRaycast().sceneObject.Get();
  if (pressed) Press(pointerEvent, currentOverGo);
  if (released) {
    Release(pointerEvent, currentOverGo);
    // A finger that lifts is gone: it leaves everything it was over.
    HandlePointerExitAndEnter(pointerEvent, nullptr);
  }
}

// ---- Mouse ----

void StandaloneInputModule::ProcessMouseEvent(int id) {
  MouseState& mouse = GetMousePointerEventData(id);
  MouseButtonEventData& left = mouse.GetButtonState(InputButton::Left);
  // Press comes before drag, because it sets the drag target and resets the dragging state. Hover
  // is updated through the left button's data alone; the right and middle buttons only press and
  // drag.
  ProcessMousePress(left);
  ProcessMove(*left.buttonData);
  ProcessDrag(*left.buttonData);
  for (InputButton button : {InputButton::Right, InputButton::Middle}) {
    MouseButtonEventData& data = mouse.GetButtonState(button);
    ProcessMousePress(data);
    ProcessDrag(*data.buttonData);
  }
  PointerEventData& pointer = *left.buttonData;
  if (pointer.IsScrolling()) {
    VornEngine::SceneObject* scrollHandler =
        ExecuteEvents::GetEventHandler<IScrollHandler>(pointer.PointerCurrentRaycast().sceneObject.Get());
    ExecuteEvents::ExecuteHierarchy(scrollHandler, pointer, &IScrollHandler::OnScroll);
  }
}

void StandaloneInputModule::ProcessMousePress(MouseButtonEventData& data) {
  PointerEventData& pointerEvent = *data.buttonData;
  VornEngine::SceneObject* currentOverGo = pointerEvent.PointerCurrentRaycast().sceneObject.Get();
  if (data.PressedThisFrame()) Press(pointerEvent, currentOverGo);
  if (data.ReleasedThisFrame()) {
    Release(pointerEvent, currentOverGo);
    // The mouse stays: hover follows what is under it now, which a drag may have kept from updating.
    if (currentOverGo != pointerEvent.pointerEnter.Get()) {
      HandlePointerExitAndEnter(pointerEvent, nullptr);
      HandlePointerExitAndEnter(pointerEvent, currentOverGo);
    }
  }
}

// ---- Press and release ----

void StandaloneInputModule::Press(PointerEventData& pointerEvent, VornEngine::SceneObject* currentOverGo) {
  pointerEvent.SetEligibleForClick(true);
  pointerEvent.SetDelta({});
  pointerEvent.SetDragging(false);
  pointerEvent.SetUseDragThreshold(true);
  pointerEvent.SetPressPosition(pointerEvent.Position());
  pointerEvent.SetPointerPressRaycast(pointerEvent.PointerCurrentRaycast());

  // Runs before pointer-down goes out, so a selection made by a down handler comes later and
  // stands.
  DeselectIfSelectionChanged(currentOverGo, pointerEvent);
  if (pointerEvent.pointerEnter != currentOverGo) HandlePointerExitAndEnter(pointerEvent, currentOverGo);

  VornEngine::SceneObject* newPressed =
      ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, &IPointerDownHandler::OnPointerDown);
  // With no pointer-down handler, the click handler becomes the pressed object, so a control that
  // only handles clicks can still be clicked.
  if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

  const float time = Time::SinceStart();
  // Has to be checked before the new time and pressed object are stored. Time counts from the
  // previous press, not the first: presses on one object at 1.0, 1.2 and 1.4 seconds count 1, 2
  // and 3, and one at 1.8 starts again at 1.
  if (newPressed && newPressed == pointerEvent.LastPress() &&
      time - pointerEvent.ClickTime() < kMultiClickSeconds) {
    pointerEvent.SetClickCount(pointerEvent.ClickCount() + 1);
  } else {
    pointerEvent.SetClickCount(1);
  }
  pointerEvent.SetClickTime(time);
  pointerEvent.SetPointerPress(newPressed);
  pointerEvent.SetRawPointerPress(currentOverGo);

  // The initialize event follows the threshold reset above, so a handler such as Slider can turn
  // the threshold off for this press.
  pointerEvent.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
  if (pointerEvent.PointerDrag())
    ExecuteEvents::Execute(pointerEvent.PointerDrag(), pointerEvent,
                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void StandaloneInputModule::Release(PointerEventData& pointerEvent, VornEngine::SceneObject* currentOverGo) {
  // Pointer-up goes to the object that was pressed, even when the pointer has since moved off it.
  ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent, &IPointerUpHandler::OnPointerUp);
  VornEngine::SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  // A click needs press and release to resolve to the same handler. Pressing one child of a button
  // and releasing over another still clicks if both lead to that button.
  if (pointerEvent.PointerPress() && pointerEvent.PointerPress() == clickHandler && pointerEvent.EligibleForClick()) {
    ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent, &IPointerClickHandler::OnPointerClick);
  }
  // Drop goes first, so a drop target sees the drag still under way.
  if (pointerEvent.PointerDrag() && pointerEvent.Dragging())
    ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, &IDropHandler::OnDrop);

  // The press is cleared before end-drag, so an end-drag handler finds no pressed object but can
  // still read the drag target and the dragging flag, which are reset last.
  pointerEvent.SetEligibleForClick(false);
  pointerEvent.SetPointerPress(nullptr);
  pointerEvent.SetRawPointerPress(nullptr);

  if (pointerEvent.PointerDrag() && pointerEvent.Dragging())
    ExecuteEvents::Execute(pointerEvent.PointerDrag(), pointerEvent, &IEndDragHandler::OnEndDrag);
  pointerEvent.SetDragging(false);
  pointerEvent.SetPointerDrag(nullptr);
}

}  // namespace VornEngine::UI
