#pragma once
// A square area holding a point in [0, 1] x [0, 1] (x from left to right, y from bottom to top), set by pressing
// or dragging in it with the left button; the handle's anchors follow the point. The colour picker uses it for
// saturation (x) and value (y).

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {

class ColorSquare : public UIBehaviour,
                    public IPointerDownHandler,
                    public IDragHandler,
                    public IInitializePotentialDragHandler {
 public:
  class SquareEvent : public VornEvent<Vector2> {};

  RectTransform* HandleRect() const { return m_handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);

  Vector2 Value() const { return m_value; }
  // Clamped to the square; a point that is not finite is ignored.
  void SetValueWithoutNotify(Vector2 value);
  // Raised only when a press or drag moves the point.
  SquareEvent& OnValueChanged() { return m_onValueChanged; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  bool Set(Vector2 value);
  void FollowPointer(const PointerEventData& eventData);
  void UpdateHandle();

  Ref<RectTransform> m_handleRect;
  Vector2 m_value;
  SquareEvent m_onValueChanged;
};

}  // namespace VornEngine::UI
