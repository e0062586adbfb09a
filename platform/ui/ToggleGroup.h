#pragma once
// Keeps at most one of its toggles on: switching one on switches the others off. Without switch-off allowed, one
// toggle is always on once the group has any.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class Toggle;

class ToggleGroup : public UIBehaviour {
 public:
  ToggleGroup() = default;

  // ---- Settings ----
  bool AllowSwitchOff() const { return m_allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { m_allowSwitchOff = value; }

  // ---- Members (toggles call these as they join and leave) ----
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Switches every other member off; each raises its event unless sendCallback is false.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  // Turns the first member on when switch-off is not allowed and none is on; with several on, keeps the first.
  void EnsureValidState();

  // ---- Queries ----
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);

 protected:
  void OnEnable() override { EnsureValidState(); }
  void OnFirstFrame() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> Members() const;

  bool m_allowSwitchOff = false;
  std::vector<Ref<UIBehaviour>> m_toggles;
};

}  // namespace VornEngine::UI
