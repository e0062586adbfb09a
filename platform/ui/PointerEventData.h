#pragma once
// One pointer's state, kept by the input module across frames: a mouse button (ids -1 left, -2 right, -3 middle) or
// a touch (its finger id, any int32, used only as a key). Handlers read where it is, what it pressed, drags and
// hovers, and may Use() it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

namespace VornEngine {
class Camera;
}

namespace VornEngine::UI {

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  // How a button changed this frame.
  enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

  explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

  // ---- Hover (fields) ----
  // The object that last got pointer-enter, and every object entered and not yet exited, nearest first.
  Ref<VornEngine::SceneObject> pointerEnter;
  std::vector<Ref<VornEngine::SceneObject>> hovered;

  // ---- Identity and position ----
  std::int32_t PointerId() const { return m_pointerId; }
  void SetPointerId(std::int32_t id) { m_pointerId = id; }
  Vector2 Position() const { return m_position; }
  void SetPosition(Vector2 position) { m_position = position; }
  // Movement since the last frame.
  Vector2 Delta() const { return m_delta; }
  void SetDelta(Vector2 delta) { m_delta = delta; }
  Vector2 PressPosition() const { return m_pressPosition; }
  void SetPressPosition(Vector2 position) { m_pressPosition = position; }
  // Wheel notches this frame; y > 0 is the wheel turned up.
  Vector2 ScrollDelta() const { return m_scrollDelta; }
  void SetScrollDelta(Vector2 delta) { m_scrollDelta = delta; }
  InputButton Button() const { return m_button; }
  void SetButton(InputButton button) { m_button = button; }

  // ---- Press and click ----
  // Setting a new press object remembers the old one as the last press (what click counting compares against).
  VornEngine::SceneObject* PointerPress() const { return m_pointerPress.Get(); }
  void SetPointerPress(VornEngine::SceneObject* object);
  // The object the press landed on, whether or not anything there handled it.
  VornEngine::SceneObject* RawPointerPress() const { return m_rawPointerPress.Get(); }
  void SetRawPointerPress(VornEngine::SceneObject* object) { m_rawPointerPress = object; }
  VornEngine::SceneObject* LastPress() const { return m_lastPress.Get(); }
  int ClickCount() const { return m_clickCount; }
  void SetClickCount(int count) { m_clickCount = count; }
  float ClickTime() const { return m_clickTime; }
  void SetClickTime(float time) { m_clickTime = time; }
  bool EligibleForClick() const { return m_eligibleForClick; }
  void SetEligibleForClick(bool eligible) { m_eligibleForClick = eligible; }

  // ---- Drag ----
  VornEngine::SceneObject* PointerDrag() const { return m_pointerDrag.Get(); }
  void SetPointerDrag(VornEngine::SceneObject* object) { m_pointerDrag = object; }
  bool Dragging() const { return m_dragging; }
  void SetDragging(bool dragging) { m_dragging = dragging; }
  // Off: a drag begins with the first movement after the press.
  bool UseDragThreshold() const { return m_useDragThreshold; }
  void SetUseDragThreshold(bool use) { m_useDragThreshold = use; }

  // ---- Ray casts ----
  const RaycastResult& PointerCurrentRaycast() const { return m_pointerCurrentRaycast; }
  void SetPointerCurrentRaycast(const RaycastResult& result) { m_pointerCurrentRaycast = result; }
  const RaycastResult& PointerPressRaycast() const { return m_pointerPressRaycast; }
  void SetPointerPressRaycast(const RaycastResult& result) { m_pointerPressRaycast = result; }
  // The cameras of the current and the press hit's ray casters; null for overlays and for no hit.
  Camera* EnterEventCamera() const;
  Camera* PressEventCamera() const;

  // ---- Queries ----
  bool IsPointerMoving() const { return m_delta.SqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return m_scrollDelta.SqrMagnitude() > 0.0f; }
  // For logs and test failures.
  std::string ToString() const;

 private:
  std::int32_t m_pointerId = 0;
  Vector2 m_position;
  Vector2 m_delta;
  Vector2 m_pressPosition;
  Vector2 m_scrollDelta;
  InputButton m_button = InputButton::Left;
  Ref<VornEngine::SceneObject> m_pointerPress;
  Ref<VornEngine::SceneObject> m_rawPointerPress;
  Ref<VornEngine::SceneObject> m_lastPress;
  Ref<VornEngine::SceneObject> m_pointerDrag;
  int m_clickCount = 0;
  float m_clickTime = 0.0f;
  bool m_eligibleForClick = false;
  bool m_dragging = false;
  bool m_useDragThreshold = true;
  RaycastResult m_pointerCurrentRaycast;
  RaycastResult m_pointerPressRaycast;
};

}  // namespace VornEngine::UI
