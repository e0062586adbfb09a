/*
 * Keeps the preview preset, its two captions and the drop-down of presets in step. A click copies
 * the pressed preset into the preview, raises Selected, then refreshes the captions from the
 * preview and hides the drop-down. Key presses seen in the frame update switch pivot or position
 * display on the drop-down's presets, and a selectable state change is passed on to the preview's
 * button and the drop-down. Each of these parts may be missing, and the step that needs it is then
 * skipped.
 */
#include "editor_shell/AnchorPresetSelector.h"

#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::DaRevadi {

using VornEngine::KeyCode;

void AnchorPresetSelector::SetCaptions(const AlignmentCaptions& captions) {
  m_captions = captions;
  UpdateCaptions();
}

namespace {
const std::string& Caption(const AnchorPresetSelector::AlignmentCaptions& c, AnchorPreset::HAlign alignment) {
  switch (alignment) {
    case AnchorPreset::HAlign::Left: return c.Left;
    case AnchorPreset::HAlign::Center: return c.Center;
    case AnchorPreset::HAlign::Right: return c.Right;
    case AnchorPreset::HAlign::Stretch: return c.Stretch;
    // Leaves the switch for the shared return, so a value outside the enumerators also gets the
    // Custom caption.
    case AnchorPreset::HAlign::Custom: break;
  }
  return c.Custom;
}
const std::string& Caption(const AnchorPresetSelector::AlignmentCaptions& c, AnchorPreset::VAlign alignment) {
  switch (alignment) {
    case AnchorPreset::VAlign::Top: return c.Top;
    case AnchorPreset::VAlign::Middle: return c.Middle;
    case AnchorPreset::VAlign::Bottom: return c.Bottom;
    case AnchorPreset::VAlign::Stretch: return c.Stretch;
    case AnchorPreset::VAlign::Custom: break;
  }
  return c.Custom;
}
}  // namespace

void AnchorPresetSelector::UpdateCaptions() {
  if (!m_preview) return;
  if (m_horizontalAlignmentLabel) m_horizontalAlignmentLabel->SetText(Caption(m_captions, m_preview->HorizontalAlignment()));
  if (m_verticalAlignmentLabel) m_verticalAlignmentLabel->SetText(Caption(m_captions, m_preview->VerticalAlignment()));
}

void AnchorPresetSelector::OnPresetClick(VornEngine::UI::PointerEventData& eventData) {
  VornEngine::SceneObject* pressed = eventData.PointerPress();
  AnchorPreset* preset = pressed ? pressed->GetComponent<AnchorPreset>() : nullptr;
  // A click with no pressed object, or one without an AnchorPreset, ends here with nothing
  // changed.
  if (!preset) return;
  if (m_preview) m_preview->CopyFrom(*preset);
  // Passes the pressed preset, not the preview, and comes after the copy, so a listener that reads
  // the preview finds the new choice there.
  Selected.Raise(preset);
  UpdateCaptions();
  if (m_dropDown) m_dropDown->Hide();
}

template <class Action>
void AnchorPresetSelector::ForEachPreset(Action action) {
  if (!m_dropDown) return;
  for (AnchorPreset* preset : m_dropDown->SceneObject()->GetComponentsInChildren<AnchorPreset>(true)) {
    // Skips the preview if it lies under the drop-down, so the keys alter only the choices.
    if (preset != m_preview.Get()) action(*preset);
  }
}

void AnchorPresetSelector::OnUpdate() {
  // Acts only on the frame a key goes down or up. The two keys set separate flags, so holding both
  // shows pivots and positions together.
  if (QvCommon::Tapwell::GetKeyDown(KeyCode::LeftShift)) ForEachPreset([](AnchorPreset& p) { p.SetIsPivotVisible(true); });
  if (QvCommon::Tapwell::GetKeyUp(KeyCode::LeftShift)) ForEachPreset([](AnchorPreset& p) { p.SetIsPivotVisible(false); });
  if (QvCommon::Tapwell::GetKeyDown(KeyCode::LeftAlt)) ForEachPreset([](AnchorPreset& p) { p.SetIsPositionVisible(true); });
  if (QvCommon::Tapwell::GetKeyUp(KeyCode::LeftAlt)) ForEachPreset([](AnchorPreset& p) { p.SetIsPositionVisible(false); });
}

void AnchorPresetSelector::DoStateTransition(SelectionState state, bool instant) {
  Selectable::DoStateTransition(state, instant);
  // The labels are plain texts with no interactivity of their own; the preview's is its button's.
  const bool interactable = state != SelectionState::Disabled;
  if (m_preview) {
    if (auto* button = m_preview->SceneObject()->GetComponent<Selectable>()) button->SetInteractable(interactable);
  }
  if (m_dropDown) m_dropDown->SetInteractable(interactable);
}

}  // namespace Arbelt::DaRevadi
