/*
 * Keeps an on/off state in step with an optional group and a graphic that fades with it. Clicks
 * and submits both go through InternalToggle, while Set settles the value with the group before it
 * fades the graphic and invokes the callback. Enabling and disabling join and leave the group.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace VornEngine::UI {
namespace {
constexpr float kFadeSeconds = 0.1f;
}

ToggleGroup* Toggle::Group() const { return static_cast<ToggleGroup*>(m_group.Get()); }

void Toggle::SetGraphic(UI::Graphic* graphic) {
  m_graphic = graphic;
  PlayEffect(true);
}

// Leaves the old group before joining the new one. An inactive toggle only stores the group and
// registers in OnEnable.
void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = Group(); old && old != group) old->UnregisterToggle(*this);
  m_group = group;
  if (group && IsActive()) {
    group->RegisterToggle(*this);
    if (m_isOn && group->IsActive()) group->NotifyToggleOn(*this);
  }
  PlayEffect(true);
}

// The group may overrule the value. Turning off the last lit toggle of a group that disallows
// switching off sets m_isOn back to true, which equals before, so no fade or callback follows.
void Toggle::Set(bool value, bool sendCallback) {
  const bool before = m_isOn;
  m_isOn = value;
  ToggleGroup* group = Group();
  if (group && group->IsActive() && IsActive()) {
    if (m_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      m_isOn = true;
      group->NotifyToggleOn(*this, sendCallback);
    }
  }
  if (m_isOn == before) return;
  PlayEffect(m_toggleTransition == ToggleTransition::None);
  if (sendCallback) m_onValueChanged.Invoke(m_isOn);
}

// Fades to alpha 1 when on and 0 when off; instant uses a zero duration.
void Toggle::PlayEffect(bool instant) {
  UI::Graphic* graphic = m_graphic.Get();
  if (!graphic) return;
  graphic->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : kFadeSeconds, true);
}

// An inactive or non-interactable toggle ignores input, though Set itself has no such check.
void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = Group()) {
    group->RegisterToggle(*this);
    if (m_isOn && group->IsActive()) group->NotifyToggleOn(*this);
  }
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = Group()) group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

}  // namespace VornEngine::UI
