/*
 * Ties a UI toggle to the presence of a Wireframe component on the same object: the toggle first
 * takes its state from the component, then its changes add or destroy it.
 */
#include "modelling_tool/ui/WireframeToggle.h"

#include "modelling_tool/ui/Wireframe.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DeDudaziv {

void WireframeToggle::OnFirstFrame() {
  m_isStarted = true;
  VornEngine::UI::Toggle* toggle = m_toggle.Get();
  if (!toggle) return;
  // Set without notifying and before listening, so showing the present state changes nothing.
  toggle->SetIsOnWithoutNotify(GetComponent<Wireframe>() != nullptr);
  toggle->OnValueChanged().AddListener(VornEngine::UI::Toggle::ToggleEvent::Listener::Bind(this, &WireframeToggle::OnValueChanged));
}

void WireframeToggle::OnDestroy() {
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get())
    toggle->OnValueChanged().RemoveListener(
        VornEngine::UI::Toggle::ToggleEvent::Listener::Bind(this, &WireframeToggle::OnValueChanged));
}

void WireframeToggle::AddComponent() { SceneObject()->AddComponent<Wireframe>(); }

void WireframeToggle::OnValueChanged(bool isOn) {
  // Acts on a difference alone, so a repeated "on" never adds a second overlay.
  Wireframe* wireframe = GetComponent<Wireframe>();
  if (isOn && !wireframe)
    AddComponent();
  else if (!isOn && wireframe)
    Destroy(wireframe);
}

}  // namespace Arbelt::DeDudaziv
