/*
 * Passes a click up the hierarchy to the selector's OnPresetClick; with no selector above it, the
 * click does nothing.
 */
#include "editor_shell/AnchorPresetButton.h"

#include "editor_shell/AnchorPresetSelector.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void AnchorPresetButton::OnPointerClick(VornEngine::UI::PointerEventData& eventData) {
  if (auto* selector = SceneObject()->GetComponentInParent<AnchorPresetSelector>()) selector->OnPresetClick(eventData);
}

}  // namespace Arbelt::DaRevadi
