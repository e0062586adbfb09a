#pragma once
// A control that is on or off. A click or submit flips it; its graphic shows while it is on. In a group, switching
// it on switches the others off, and without switch-off allowed the only one on stays on. onValueChanged is raised
// only when the value really changes.

#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };
  class ToggleEvent : public VornEvent<bool> {};

  Toggle() = default;

  // ---- Value ----
  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleEvent& OnValueChanged() { return m_onValueChanged; }
  const ToggleEvent& OnValueChanged() const { return m_onValueChanged; }
  void SetOnValueChanged(const ToggleEvent& event) { m_onValueChanged = event; }

  // ---- Look ----
  Toggle::ToggleTransition GetToggleTransition() const { return m_toggleTransition; }
  void SetToggleTransition(Toggle::ToggleTransition transition) { m_toggleTransition = transition; }
  UI::Graphic* Graphic() const { return m_graphic.Get(); }
  void SetGraphic(UI::Graphic* graphic);

  // ---- Group ----
  ToggleGroup* Group() const;
  // Leaves the old group and joins the new one; joining while on switches the group's others off.
  void SetGroup(ToggleGroup* group);

  // ---- Event handlers ----
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool sendCallback);
  void PlayEffect(bool instant);
  void InternalToggle();

  bool m_isOn = false;
  ToggleTransition m_toggleTransition = ToggleTransition::Fade;
  Ref<UI::Graphic> m_graphic;
  Ref<UIBehaviour> m_group;
  ToggleEvent m_onValueChanged;
};

}  // namespace VornEngine::UI
