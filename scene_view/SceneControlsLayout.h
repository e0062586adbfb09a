#pragma once
// What the touch scene bars have in common: which of their buttons a navigation state shows, and the focus button
// being usable only with an active object. Both the framework's bar and the application's wider one use it, so the
// two bars can never disagree on a layout.

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

struct SceneControlsShown {
  bool viewMode, orbitMode, panMode, boxSelection, cancel, focus, resetPosition;
};

// Orthographic views neither orbit nor look around and always pan with one finger, so only rectangle selection
// and focus are offered there. Panning or selecting by rectangle offers cancel instead of the rest.
SceneControlsShown ShownSceneControls(bool orthographic, bool viewing, bool orbiting, bool panning, bool boxing);

// A missing or destroyed button is passed over.
void SetButtonShown(const VornEngine::Ref<VornEngine::UI::Button>& button, bool shown);
void UpdateFocusButton(const VornEngine::Ref<VornEngine::UI::Button>& focus, QvCommon::IQvE* editor);

}  // namespace Arbelt::QvHandles
