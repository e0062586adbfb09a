#pragma once
// A control whose value runs from a minimum to a maximum, shown by a fill rectangle and a handle placed along
// its direction. Pressing on the handle grabs it where it was pressed; pressing elsewhere jumps the value there.
// The value is clamped, rounded half to even for whole numbers, and a value that is not finite is ignored.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine {
class Camera;
}

namespace VornEngine::UI {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  class SliderEvent : public VornEvent<float> {};

  Slider() = default;

  // ---- Parts ----
  RectTransform* FillRect() const { return m_fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return m_handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);

  // ---- Range ----
  Slider::Direction GetDirection() const { return m_direction; }
  void SetDirection(Slider::Direction direction);
  float MinValue() const { return m_minValue; }
  void SetMinValue(float value);
  float MaxValue() const { return m_maxValue; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return m_wholeNumbers; }
  void SetWholeNumbers(bool value);

  // ---- Value ----
  float Value() const { return m_value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at the minimum, 1 at the maximum; 0 when the two are equal.
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  SliderEvent& OnValueChanged() { return m_onValueChanged; }
  void SetOnValueChanged(const SliderEvent& event) { m_onValueChanged = event; }

  // ---- Event handlers (virtual for a derived release step) ----
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;
  Selectable* FindSelectableOnLeft() const override;
  Selectable* FindSelectableOnRight() const override;
  Selectable* FindSelectableOnUp() const override;
  Selectable* FindSelectableOnDown() const override;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  int Axis() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1; }
  bool ReverseValue() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
  float ClampValue(float value) const;
  float StepSize() const;
  bool MayDrag(const PointerEventData& eventData) const;
  void Set(float value, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData, const Camera* camera);

  Ref<RectTransform> m_fillRect;
  Ref<RectTransform> m_handleRect;
  Direction m_direction = Direction::LeftToRight;
  float m_minValue = 0.0f;
  float m_maxValue = 1.0f;
  bool m_wholeNumbers = false;
  float m_value = 0.0f;
  SliderEvent m_onValueChanged;
  Vector2 m_offset;
};

}  // namespace VornEngine::UI
