/*
 * Holds whether a row can expand and is expanded, and shows both on a toggle and a second graphic.
 * Changes by code and by the user meet in Refresh, and Apply writes the stored state out; only a
 * toggle change that differs from the stored state is passed on through Switched. Until the first
 * frame, Refresh puts Apply off to the end of the frame if the component is active.
 */
#include "ui_controls/TreeViewExpander.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/CanvasUpdateRegistry.h"

namespace Arbelt::UIControls {

using Listener = VornEngine::UI::Toggle::ToggleEvent::Listener;

TreeViewExpander& TreeViewExpander::operator=(const TreeViewExpander& other) {
  UIBehaviour::operator=(other);
  OffGraphic = other.OffGraphic;
  return *this;
}

VornEngine::UI::Toggle* TreeViewExpander::SelectionToggleOf(const VornEngine::SceneObject& row) {
  for (VornEngine::UI::Toggle* toggle : row.GetComponentsInChildren<VornEngine::UI::Toggle>(true)) {
    if (!toggle->GetComponent<TreeViewExpander>()) return toggle;
  }
  return nullptr;
}

void TreeViewExpander::OnCreate() {
  m_toggle = GetComponent<VornEngine::UI::Toggle>();
  // Hidden at once, since the refresh below may wait until the end of the frame.
  if (VornEngine::UI::Graphic* off = OffGraphic.Get()) off->SceneObject()->SetActive(false);
  Refresh();
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) {
    toggle->OnValueChanged().AddListener(Listener::Bind(this, &TreeViewExpander::OnToggleValueChanged));
  }
}

void TreeViewExpander::OnEnable() {
  if (m_toggle) Refresh();
}

void TreeViewExpander::OnDestroy() {
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) {
    toggle->OnValueChanged().RemoveListener(Listener::Bind(this, &TreeViewExpander::OnToggleValueChanged));
  }
}

void TreeViewExpander::SetIsOn(bool value) {
  // Without a toggle yet, the value waits here until Apply writes it.
  m_isOn = value;
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOn(value);
}

void TreeViewExpander::SetCanExpand(bool value) {
  m_canExpand = value;
  Refresh();
}

void TreeViewExpander::OnToggleValueChanged(bool isOn) {
  // Setting IsOn stores it before the toggle echoes it; any other change is the user's, and refreshing with the old
  // state would switch the toggle back under the finger.
  const bool switched = isOn != m_isOn;
  m_isOn = isOn;
  Refresh();
  // Raised last: the row may answer by calling SetIsOn with the same value, which then equals the
  // stored state and raises nothing more.
  if (switched) Switched.Raise(isOn);
}

void TreeViewExpander::Refresh() {
  if (!m_started && IsActiveAndEnabled()) {
    StartRoutine(ApplyAtEndOfFrame());
  } else {
    Apply();
  }
}

VornEngine::Routine TreeViewExpander::ApplyAtEndOfFrame() {
  co_yield VornEngine::WaitForEndOfFrame{};
  // Reads the fields as they are by then, so several changes in one frame end in the last state.
  Apply();
}

void TreeViewExpander::Apply() {
  VornEngine::UI::Toggle* toggle = m_toggle.Get();
  VornEngine::UI::Graphic* off = OffGraphic.Get();
  if (m_canExpand) {
    if (toggle) {
      toggle->SetInteractable(true);
      // With notification this would come back through OnToggleValueChanged and start another
      // refresh.
      toggle->SetIsOnWithoutNotify(m_isOn);
    }
    if (off) off->SceneObject()->SetActive(!m_isOn);
    return;
  }
  if (toggle) toggle->SetInteractable(false);
  // Switching a graphic off while the canvas rebuilds its graphics would change the list being rebuilt.
  if (off && !VornEngine::UI::CanvasUpdateRegistry::IsRebuildingGraphics()) off->SceneObject()->SetActive(false);
}

}  // namespace Arbelt::UIControls
