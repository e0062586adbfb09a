#pragma once
// The Scene window's hot keys: duplicate (modifier + D) and delete (Delete) of the editor selection. Select-all is
// left to the scene view layer's own keys.

#include "editor_shell/BaseViewInput.h"
#include "editor_shell/SceneView.h"

namespace Arbelt::DaRevadi {

class SceneViewInput : public BaseViewInput<SceneView> {
 protected:
  void UpdateOverride() override;
};

}  // namespace Arbelt::DaRevadi
