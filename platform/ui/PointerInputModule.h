#pragma once
// An input module for pointers: keeps one PointerEventData per pointer id (mouse buttons -1 left, -2 right,
// -3 middle; touches their finger id), and the steps that move, press and drag them. Derived modules call these
// steps from their Process.

#include <cstdint>
#include <unordered_map>

#include "platform/input/Touch.h"
#include "platform/ui/BaseInputModule.h"

namespace VornEngine::UI {

class PointerInputModule : public BaseInputModule {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;
  static constexpr int kFakeTouchesId = -4;

  // Whether the pointer's last ray cast entered an object.
  bool IsPointerOverGameObject(int pointerId) const override;

 protected:
  // ---- Mouse state of one frame ----
  struct MouseButtonEventData {
    PointerEventData::FramePressState buttonState = PointerEventData::FramePressState::NotChanged;
    PointerEventData* buttonData = nullptr;  // owned by the module's pointer data
    bool PressedThisFrame() const;
    bool ReleasedThisFrame() const;
  };
  class MouseState {
   public:
    // Left, right, middle.
    MouseButtonEventData& GetButtonState(PointerEventData::InputButton button);
    void SetButtonState(PointerEventData::InputButton button, PointerEventData::FramePressState state,
                        PointerEventData& data);
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;

   private:
    MouseButtonEventData m_buttons[3];
  };

  PointerInputModule() = default;
  PointerInputModule& operator=(const PointerInputModule& other);

  // ---- Pointer data ----
  // The data of the pointer, made when missing and create is set; returns whether it was made now.
  virtual bool GetPointerData(std::int32_t id, PointerEventData*& data, bool create);
  virtual void RemovePointerData(PointerEventData& data);
  // The data for this frame of a touch, ray cast at its position: pressed when it began (or is new), released when
  // it ended or was cancelled (a cancelled touch hits nothing).
  virtual PointerEventData* GetTouchPointerEventData(const Touch& input, bool& pressed, bool& released);
  // What the mouse buttons share: position, delta, scroll, current ray cast and entered object.
  virtual void CopyFromTo(const PointerEventData& from, PointerEventData& to);
  virtual PointerEventData::FramePressState StateForMouseButton(int buttonId);
  // The three buttons' data for this frame, ray cast once at the mouse position.
  virtual MouseState& GetMousePointerEventData(int id = 0);
  virtual PointerEventData* GetLastPointerEventData(std::int32_t id) const;
  static bool ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                              bool useDragThreshold);

  // ---- Steps ----
  virtual void ProcessMove(PointerEventData& pointerEvent);
  // Begins a drag at the first movement past the threshold (any movement with the threshold off), then drags.
  virtual void ProcessDrag(PointerEventData& pointerEvent);
  // Exits every pointer, forgets them and clears the selection.
  virtual void ClearSelection();
  // A press over something that is not the selected object's select handler clears the selection.
  virtual void DeselectIfSelectionChanged(VornEngine::SceneObject* currentOverGo, BaseEventData& pointerEvent);

  // By pointer id; a node map, so a PointerEventData stays where it is while others come and go.
  std::unordered_map<std::int32_t, PointerEventData> m_PointerData;

 private:
  MouseState m_MouseState;
};

}  // namespace VornEngine::UI
