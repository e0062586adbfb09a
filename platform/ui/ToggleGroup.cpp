/*
 * Keeps the list of toggles that have joined and settles which of them may stay on. Walks over the
 * group go through Members, a fresh list of the live entries in joining order, so an event handler
 * that registers or unregisters a toggle changes m_toggles and not the list being walked.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace VornEngine::UI {

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> members;
  for (const Ref<UIBehaviour>& ref : m_toggles) {
    if (auto* toggle = static_cast<Toggle*>(ref.Get())) members.push_back(toggle);
  }
  return members;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  const Ref<UIBehaviour> ref(&toggle);
  if (std::find(m_toggles.begin(), m_toggles.end(), ref) == m_toggles.end()) m_toggles.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Sweeps out refs whose toggle is gone along with the one leaving.
  std::erase_if(m_toggles, [&](const Ref<UIBehaviour>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  for (Toggle* other : Members()) {
    if (other == &toggle) continue;
    if (sendCallback) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> members = Members();
  if (!m_allowSwitchOff && !AnyTogglesOn() && !members.empty()) {
    members.front()->SetIsOn(true);
    NotifyToggleOn(*members.front());
  }
  // Read again, as the step above may have changed it. With the second and third members on, the
  // second stays and the third goes off without an event.
  const std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) NotifyToggleOn(*on.front(), false);
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* toggle : Members()) {
    if (toggle->IsOn()) on.push_back(toggle);
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* toggle : Members()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // Lifted for the loop and put back after it, since the only toggle on would otherwise stay on.
  const bool allowed = m_allowSwitchOff;
  m_allowSwitchOff = true;
  for (Toggle* toggle : Members()) {
    if (sendCallback) {
      toggle->SetIsOn(false);
    } else {
      toggle->SetIsOnWithoutNotify(false);
    }
  }
  m_allowSwitchOff = allowed;
}

}  // namespace VornEngine::UI
