#pragma once
// What the touch scene bars have in common: which of their buttons a navigation state shows, the focus button
// being usable only with an active object, and the template copy a driver places when the scene sets no bar. Both the framework's bar and the application's wider one use it, so the
// two bars can never disagree on a layout.

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class IQvE;
class RuntimeWindow;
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
// A copy of the framework bar's template under the window's view root, anchored as the template is; null without
// a window or template.
VornEngine::SceneObject* PlaceSceneControlsTemplate(QvCommon::RuntimeWindow* window);
void UpdateFocusButton(const VornEngine::Ref<VornEngine::UI::Button>& focus, QvCommon::IQvE* editor);

}  // namespace Arbelt::QvHandles
