/*
 * Turns raw mouse and touch input into per-pointer event data and runs the hover, drag and
 * selection steps on it. The Get methods find or create a pointer's entry in m_PointerData, update
 * its position and movement, and ray cast to record what lies under it. ProcessMove and
 * ProcessDrag read that record, so they must run after it is refreshed. Entries persist between
 * calls, which is how movement, press and drag state carry over, until RemovePointerData or
 * ClearSelection drops them.
 */
#include "platform/ui/PointerInputModule.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

namespace VornEngine::UI {

using FramePressState = PointerEventData::FramePressState;
using InputButton = PointerEventData::InputButton;

// ---- Mouse state ----

bool PointerInputModule::MouseButtonEventData::PressedThisFrame() const {
  // A press and release within one frame counts both here and in ReleasedThisFrame, so a quick
  // click is seen by either test.
  return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
}

bool PointerInputModule::MouseButtonEventData::ReleasedThisFrame() const {
  return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
}

PointerInputModule::MouseButtonEventData& PointerInputModule::MouseState::GetButtonState(InputButton button) {
  // The enum value is the array index: Left 0, Right 1, Middle 2.
  return m_buttons[static_cast<int>(button)];
}

void PointerInputModule::MouseState::SetButtonState(InputButton button, FramePressState state,
                                                    PointerEventData& data) {
  MouseButtonEventData& entry = GetButtonState(button);
  entry.buttonState = state;
  // Keeps the address, not a copy, so the entry is usable only while its pointer data stays in
  // m_PointerData.
  entry.buttonData = &data;
}

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
  for (const MouseButtonEventData& button : m_buttons)
    if (button.PressedThisFrame()) return true;
  return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
  for (const MouseButtonEventData& button : m_buttons)
    if (button.ReleasedThisFrame()) return true;
  return false;
}

PointerInputModule& PointerInputModule::operator=(const PointerInputModule& other) {
  // Copies the base part only; this module keeps its own pointer entries and mouse state.
  BaseInputModule::operator=(other);
  return *this;
}

// ---- Pointer data ----

bool PointerInputModule::GetPointerData(std::int32_t id, PointerEventData*& data, bool create) {
  // Returns true only when this call creates the entry. An unknown id with create off gives null
  // data and false.
  auto it = m_PointerData.find(id);
  if (it != m_PointerData.end()) {
    data = &it->second;
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  // Callers hold this address while further entries are added, as with left, right and middle
  // below, so the container must not move its elements on insertion.
  data = &m_PointerData.try_emplace(id, GetEventSystem()).first->second;
  // RemovePointerData erases by the id stored in the data, so it must match the key.
  data->SetPointerId(id);
  return true;
}

// The reference passed in is dead after this call.
void PointerInputModule::RemovePointerData(PointerEventData& data) { m_PointerData.erase(data.PointerId()); }

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& input, bool& pressed, bool& released) {
  PointerEventData* data = nullptr;
  const bool created = GetPointerData(input.fingerId, data, true);
  data->Reset();
  // A finger without an entry counts as pressed in whatever phase it is first seen, so a missed
  // Began still starts a press.
  pressed = created || input.phase == TouchPhase::Began;
  released = input.phase == TouchPhase::Canceled || input.phase == TouchPhase::Ended;
  if (created) data->SetPosition(input.position);
  // The movement must be taken before the position is overwritten: from (10, 10) to (13, 14) gives
  // (3, 4). A press reports none, since the stored position may belong to an earlier contact with
  // the same finger id.
  data->SetDelta(pressed ? Vector2() : input.position - data->Position());
  data->SetPosition(input.position);
  data->SetButton(InputButton::Left);
  if (input.phase == TouchPhase::Canceled) {
    // A canceled touch gets an empty hit, so it does not stay over its last target.
    data->SetPointerCurrentRaycast(RaycastResult{});
  } else if (EventSystem* system = GetEventSystem()) {
    system->RaycastAll(*data, m_RaycastResultCache);
    data->SetPointerCurrentRaycast(FindFirstRaycast(m_RaycastResultCache));
    // The chosen hit has been copied into the data, so the shared cache can be emptied for the
    // next ray cast.
    m_RaycastResultCache.clear();
  }
  return data;
}

// Copies what the mouse buttons share. Press, click and drag state stay with the target, so each
// button keeps its own.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.SetPosition(from.Position());
  to.SetDelta(from.Delta());
  to.SetScrollDelta(from.ScrollDelta());
  to.SetPointerCurrentRaycast(from.PointerCurrentRaycast());
  to.pointerEnter = from.pointerEnter;
}

PointerEventData::FramePressState PointerInputModule::StateForMouseButton(int buttonId) {
  BaseInput& input = *Input();
  const bool pressed = input.GetMouseButtonDown(buttonId);
  const bool released = input.GetMouseButtonUp(buttonId);
  if (pressed && released) return FramePressState::PressedAndReleased;
  if (pressed) return FramePressState::Pressed;
  if (released) return FramePressState::Released;
  return FramePressState::NotChanged;
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int /*id*/) {
  BaseInput& input = *Input();
  PointerEventData* left = nullptr;
  const bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  const Vector2 position = input.MousePosition();
  // On first sight the previous position is set to the current one, so the movement is zero rather
  // than a jump from the origin.
  if (created) left->SetPosition(position);
  left->SetDelta(position - left->Position());
  left->SetPosition(position);
  left->SetScrollDelta(input.MouseScrollDelta());
  left->SetButton(InputButton::Left);
  if (EventSystem* system = GetEventSystem()) {
    system->RaycastAll(*left, m_RaycastResultCache);
    left->SetPointerCurrentRaycast(FindFirstRaycast(m_RaycastResultCache));
    m_RaycastResultCache.clear();
  }

  PointerEventData* right = nullptr;
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  // Must follow the left button's ray cast: right and middle reuse its hit instead of casting
  // again.
  CopyFromTo(*left, *right);
  right->SetButton(InputButton::Right);

  PointerEventData* middle = nullptr;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->SetButton(InputButton::Middle);

  m_MouseState.SetButtonState(InputButton::Left, StateForMouseButton(0), *left);
  m_MouseState.SetButtonState(InputButton::Right, StateForMouseButton(1), *right);
  m_MouseState.SetButtonState(InputButton::Middle, StateForMouseButton(2), *middle);
  return m_MouseState;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(std::int32_t id) const {
  auto it = m_PointerData.find(id);
  return it == m_PointerData.end() ? nullptr : const_cast<PointerEventData*>(&it->second);
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* last = GetLastPointerEventData(pointerId);
  return last && last->pointerEnter;
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  // Compares squares to avoid a root, and the limit is included: with a threshold of 10, a move of
  // (6, 8) gives 100 and starts the drag, while (6, 7) gives 85 and does not.
  return (pressPosition - currentPosition).SqrMagnitude() >= threshold * threshold;
}

// ---- Steps ----

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
  HandlePointerExitAndEnter(pointerEvent, pointerEvent.PointerCurrentRaycast().sceneObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
  // A resting pointer sends no drag events, even in the middle of a drag.
  if (!pointerEvent.IsPointerMoving() || !pointerEvent.PointerDrag()) return;
  EventSystem* system = GetEventSystem();
  // Without an event system the threshold is zero, so the first movement starts the drag.
  const float threshold = system ? static_cast<float>(system->PixelDragThreshold()) : 0.0f;
  if (!pointerEvent.Dragging() && ShouldStartDrag(pointerEvent.PressPosition(), pointerEvent.Position(), threshold,
                                                  pointerEvent.UseDragThreshold())) {
    // Sent before the flag is set, so OnBeginDrag still sees Dragging() as false. OnDrag follows
    // in the same call.
    ExecuteEvents::Execute(pointerEvent.PointerDrag(), pointerEvent, &IBeginDragHandler::OnBeginDrag);
    pointerEvent.SetDragging(true);
  }
  if (!pointerEvent.Dragging()) return;
  // A drag takes the press over: what was pressed is released without a click.
  if (pointerEvent.PointerPress() != pointerEvent.PointerDrag()) {
    // The release goes out while PointerPress() still names the object; clearing it afterwards
    // moves it to LastPress(). When the pressed object is also the dragged one, this block is
    // skipped and the click stays eligible.
    ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent, &IPointerUpHandler::OnPointerUp);
    pointerEvent.SetEligibleForClick(false);
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.SetRawPointerPress(nullptr);
  }
  ExecuteEvents::Execute(pointerEvent.PointerDrag(), pointerEvent, &IDragHandler::OnDrag);
}

void PointerInputModule::ClearSelection() {
  BaseEventData& data = GetBaseEventData();
  // Hovered objects must get their exits before the entries are cleared, since the hover record
  // lives in them. Pointers to entries obtained earlier are invalid after the clear.
  for (auto& [id, pointer] : m_PointerData) HandlePointerExitAndEnter(pointer, nullptr);
  m_PointerData.clear();
  if (EventSystem* system = GetEventSystem()) system->SetSelectedObject(nullptr, data);
}

void PointerInputModule::DeselectIfSelectionChanged(VornEngine::SceneObject* currentOverGo,
                                                    BaseEventData& pointerEvent) {
  EventSystem* system = GetEventSystem();
  if (!system) return;
  // Compares the select handler found for the object under the pointer, not that object itself, so
  // a hit whose handler is already selected keeps the selection.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo) != system->SelectedObject())
    system->SetSelectedObject(nullptr, pointerEvent);
}

}  // namespace VornEngine::UI
