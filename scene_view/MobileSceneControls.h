#pragma once
// The on-screen bar of the touch scene driver. It switches one-finger drags between orbiting the pivot, looking
// around, panning and drawing a selection rectangle; pan and rectangle selection remember the mode they were entered
// from and cancel back to it. It shows only the buttons that make sense for the mode and projection, and offers
// focus (usable only with something selected) and a return to the start position.

#include "scene_view/SceneControlsBar.h"

namespace Arbelt::QvHandles {

enum class MobileSceneControlsMode : int { Orbit = 0, View = 1, Pan = 2, BoxSelection = 3 };

class MobileSceneControls : public SceneControlsBar<MobileSceneControlsMode> {
 public:
  // The bar's template is loaded by this name when the scene sets no bar.
  static constexpr const char* kTemplateName = "QvH_MobileSceneControls";
  // Builds the template in code under kTemplateName.
  static void RegisterTemplate();
};

}  // namespace Arbelt::QvHandles
