#include "scene_view/SceneControlsLayout.h"

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvHandles {

SceneControlsShown ShownSceneControls(bool orthographic, bool viewing, bool orbiting, bool panning, bool boxing) {
  const bool idle = !panning && !boxing;
  return {
      .viewMode = !orthographic && viewing,
      .orbitMode = !orthographic && orbiting,
      .panMode = !orthographic && idle,
      .boxSelection = orthographic ? !boxing : idle,
      .cancel = orthographic ? boxing : !idle,
      .focus = orthographic ? !boxing : idle,
      .resetPosition = !orthographic && idle,
  };
}

void SetButtonShown(const VornEngine::Ref<VornEngine::UI::Button>& button, bool shown) {
  if (VornEngine::UI::Button* b = button.Get()) b->SceneObject()->SetActive(shown);
}

void UpdateFocusButton(const VornEngine::Ref<VornEngine::UI::Button>& focus, QvCommon::IQvE* editor) {
  VornEngine::UI::Button* button = focus.Get();
  if (!button) return;
  QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  button->SetInteractable(selection && selection->ActiveObject());
}

}  // namespace Arbelt::QvHandles
