/*
 * Couples a switch to the number field of the base editor. A click on the switch writes one of the
 * two preset values, while typed numbers and reloads move the switch through ShowSwitch, which
 * raises no event and so writes nothing back.
 */
#include "inspector/BoolFloatEditor.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

VornEngine::Delegate<void(bool)> BoolFloatEditor::ToggleHandler() {
  return VornEngine::Delegate<void(bool)>::Bind(this, &BoolFloatEditor::OnToggleChanged);
}

void BoolFloatEditor::StartOverride() {
  FloatEditor::StartOverride();
  if (!m_toggle) return;
  // ShowSwitch touches the field only when the switch changes, so the starting visibility has to
  // be set here.
  if (m_input) m_input->SceneObject()->SetActive(m_toggle->IsOn());
  m_toggle->OnValueChanged().AddListener(ToggleHandler());
}

void BoolFloatEditor::OnDestroyOverride() {
  if (m_toggle) m_toggle->OnValueChanged().RemoveListener(ToggleHandler());
  FloatEditor::OnDestroyOverride();
}

void BoolFloatEditor::OnToggleChanged(bool value) {
  if (m_input) m_input->SceneObject()->SetActive(value);
  BeginEdit(true);
  SetValue(value ? EnabledValue : DisabledValue);
  EndEdit(true);
  SetInputField(GetValue());
}

void BoolFloatEditor::OnValueChanged(const std::string& text) {
  FloatEditor::OnValueChanged(text);
  const std::optional<float> value = Parse(text);
  if (!value) return;
  // A switch that is on stays on for a lower number: with EnabledValue 0, typing -1 does not hide
  // the field in use.
  const bool on = *value >= EnabledValue || (m_toggle && m_toggle->IsOn());
  ShowSwitch(on, false);
}

void BoolFloatEditor::SetInputField(const float& value) {
  FloatEditor::SetInputField(value);
  // Compares sides of the threshold, not numbers: with EnabledValue 0, targets 2 and 5 agree, -1
  // and 5 are mixed.
  const bool mixed = HasMixedValues([this](int i) { return GetValue(i) >= EnabledValue; },
                                    [](bool a, bool b) { return a == b; });
  ShowSwitch(!mixed && value >= EnabledValue, mixed);
}

void BoolFloatEditor::ShowSwitch(bool on, bool mixed) {
  if (m_mixedValuesIndicator) m_mixedValuesIndicator->SetText(mixed ? "-" : "");
  if (!m_toggle || m_toggle->IsOn() == on) return;
  m_toggle->SetIsOnWithoutNotify(on);
  if (m_input) m_input->SceneObject()->SetActive(on);
}

}  // namespace Arbelt::DaRevadi
