#pragma once
// The editing screen's bar over the scene window. Besides the framework bar's orbit, free look, pan and rectangle
// selection it knows the workspaces that own one-finger drags themselves (sculpting, painting, rendering), which the
// workspace shell sets, toasts the start of a rectangle selection, and carries the select-hidden button whose click
// the shell handles.

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "scene_view/SceneControlsBar.h"

namespace Arbelt::QvHandles {

enum class MobileSceneControlsCustomMode : int {
  Orbit = 0,
  View = 1,
  Pan = 2,
  BoxSelection = 3,
  Sculpt = 4,
  Paint = 5,
  Render = 6
};

class MobileSceneControlsCustom : public SceneControlsBar<MobileSceneControlsCustomMode> {
 public:
  MobileSceneControlsCustom() = default;
  MobileSceneControlsCustom& operator=(const MobileSceneControlsCustom& other);

  // ---- Buttons ----
  // Shown with cancel: choosing what a rectangle takes in matters only while one is drawn.
  VornEngine::Ref<VornEngine::UI::Button> m_selectHiddenButton;

 protected:
  void UpdateButtonsVisibility() override;
  void OnBoxSelectionEntered() override;
};

}  // namespace Arbelt::QvHandles
