/*
 * Forwards a toggle's changes to the tooltip as one of two texts. The tooltip and toggle are found
 * on the first frame, when listening starts, and listening ends on destruction.
 */
#include "ui_controls/ToggleTooltip.h"

#include <utility>

#include "platform/engine/SceneObject.h"

namespace Arbelt::UIControls {

using VornEngine::Delegate;

ToggleTooltip& ToggleTooltip::operator=(const ToggleTooltip& other) {
  UIBehaviour::operator=(other);
  m_toggle = other.m_toggle;
  m_onText = other.m_onText;
  m_offText = other.m_offText;
  return *this;
}

void ToggleTooltip::SetTexts(std::string onText, std::string offText) {
  m_onText = std::move(onText);
  m_offText = std::move(offText);
}

void ToggleTooltip::OnFirstFrame() {
  // Looked up before the toggle, because OnValueChanged does nothing without a tooltip.
  m_tooltip = SceneObject()->GetComponent<Tooltip>();
  if (!m_toggle) {
    m_toggle = SceneObject()->GetComponent<VornEngine::UI::Toggle>();
    if (m_toggle) OnValueChanged(m_toggle->IsOn());
  }
  if (m_toggle) m_toggle->OnValueChanged().AddListener(Delegate<void(bool)>::Bind(this, &ToggleTooltip::OnValueChanged));
}

void ToggleTooltip::OnDestroy() {
  if (m_toggle) {
    m_toggle->OnValueChanged().RemoveListener(Delegate<void(bool)>::Bind(this, &ToggleTooltip::OnValueChanged));
  }
}

void ToggleTooltip::OnValueChanged(bool value) {
  if (!m_tooltip) return;
  m_tooltip->SetText(value ? m_onText : m_offText);
  // Rebuilds the panel, so one shown under the pointer is laid out anew for the changed text.
  m_tooltip->Refresh();
}

}  // namespace Arbelt::UIControls
