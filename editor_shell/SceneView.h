#pragma once
// The Scene window: the camera window through which the scene is edited. It activates on any key and, on its first
// frame, gets its hot keys (SceneViewInput) and its drop target (SceneViewImpl).

#include "core/RuntimeCameraWindow.h"

namespace Arbelt::DaRevadi {

class SceneView : public QvCommon::RuntimeCameraWindow {
 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  virtual void OnFirstFrameOverride();
};

}  // namespace Arbelt::DaRevadi
