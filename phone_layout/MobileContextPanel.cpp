/*
 * Switches the panel's object on and off from a few flags and keeps two children at the front of
 * the sibling order. The setters act only on a real change, while enabling and child changes share
 * one delayed reordering routine.
 */
#include "phone_layout/MobileContextPanel.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

MobileContextPanel& MobileContextPanel::operator=(const MobileContextPanel& other) {
  ScriptBehaviour::operator=(other);
  m_background = other.m_background;
  m_gameObjectSection = other.m_gameObjectSection;
  return *this;
}

void MobileContextPanel::SetIsInView(bool value) {
  if (m_isInView == value) return;
  m_isInView = value;
  UpdateIsActive();
}

void MobileContextPanel::SetIsActive(bool value) {
  if (m_isActive == value) return;
  m_isActive = value;
  UpdateIsActive();
}

void MobileContextPanel::UpdateIsActive() { SceneObject()->SetActive(m_isInView && m_isActive && Enabled()); }

void MobileContextPanel::OnFirstFrame() { UpdateIsActive(); }

void MobileContextPanel::OnEnable() { ScheduleSiblingOrder(); }

void MobileContextPanel::OnDisable() {
  // The stopped routine can no longer clear the flag itself; left set, it would block every later
  // reordering.
  if (!m_siblingOrderPending) return;
  StopRoutine(m_coSetSiblingIndex);
  m_siblingOrderPending = false;
}

void MobileContextPanel::OnChildrenChanged() {
  if (SceneObject()->ActiveInHierarchy()) ScheduleSiblingOrder();
}

void MobileContextPanel::ScheduleSiblingOrder() {
  // Several child changes within one frame share the routine already waiting.
  if (m_siblingOrderPending) return;
  m_siblingOrderPending = true;
  m_coSetSiblingIndex = StartRoutine(CoSetSiblingIndex());
}

VornEngine::Routine MobileContextPanel::CoSetSiblingIndex() {
  co_yield nullptr;
  int index = 0;
  if (VornEngine::UI::RectTransform* background = m_background.Get()) background->SetSiblingIndex(index++);
  // Index 1 behind a background, or 0 without one.
  if (VornEngine::UI::RectTransform* section = m_gameObjectSection.Get()) section->SetSiblingIndex(index);
  // Cleared after the moves, so a child change they raise does not schedule another pass.
  m_siblingOrderPending = false;
}

}  // namespace Arbelt::DaRevadi
