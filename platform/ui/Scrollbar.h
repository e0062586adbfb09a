#pragma once
// A control showing which part of a larger whole is in view: the handle spans size of its sliding area (the
// handle's parent) and sits at value (0..1) along the free length. Dragging moves the handle; pressing the track
// pages towards the pointer, again and again while held. Value and size are clamped, so a handle of size 1 or an empty
// area gives finite values.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  class ScrollEvent : public VornEvent<float> {};

  Scrollbar() = default;

  // ---- Parts ----
  RectTransform* HandleRect() const { return m_handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);
  Scrollbar::Direction GetDirection() const { return m_direction; }
  void SetDirection(Scrollbar::Direction direction);

  // ---- Value ----
  float Value() const { return m_value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The handle's share of the area, 0..1.
  float Size() const { return m_size; }
  void SetSize(float size);
  // Above 1: the value snaps to that many evenly spaced positions.
  int NumberOfSteps() const { return m_numberOfSteps; }
  void SetNumberOfSteps(int steps);
  ScrollEvent& OnValueChanged() { return m_onValueChanged; }
  const ScrollEvent& OnValueChanged() const { return m_onValueChanged; }
  void SetOnValueChanged(const ScrollEvent& event) { m_onValueChanged = event; }

  // ---- Event handlers ----
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnRectTransformDimensionsChange() override;

 private:
  int Axis() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1; }
  bool ReverseValue() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
  RectTransform* Container() const;
  bool MayDrag(const PointerEventData& eventData) const;
  float Stepped(float value) const;
  void Set(float value, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  // One page towards the pointer when it is outside the handle.
  void PageTowards(Vector2 screenPoint, const Camera* camera);

  Ref<RectTransform> m_handleRect;
  Direction m_direction = Direction::LeftToRight;
  float m_value = 0.0f;
  float m_size = 0.2f;
  int m_numberOfSteps = 0;
  ScrollEvent m_onValueChanged;
  Vector2 m_offset;
  // A track press repeats while the pointer stays down and no drag started.
  bool m_pagingPress = false;
  Vector2 m_pagingPoint;
  Ref<Camera> m_pagingCamera;
  float m_nextPageTime = 0.0f;
};

}  // namespace VornEngine::UI
