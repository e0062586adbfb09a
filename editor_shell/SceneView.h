#pragma once
// The Scene window: the camera window through which the scene is edited. It activates on any key; as it wakes it
// makes its scene component (navigation, picking, handles, grid: scene_view's RuntimeSceneComponent over
// SceneWindowParts, beside its camera) unless its content brings a selection component of its own, and on its first
// frame it gets its hot keys (SceneViewInput) and its drop target (SceneViewImpl), unless a view and view model on it
// answer those.

#include "core/RuntimeCameraWindow.h"
#include "platform/engine/Ref.h"

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Arbelt::DaRevadi {

class SceneView : public QvCommon::RuntimeCameraWindow {
 public:
  // Off where a view and view model of the binding layer stand on the window: with both, every hot key and every
  // drop would be answered twice.
  bool m_addsInputAndDropTarget = true;

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void OnFirstFrame() override;
  virtual void OnFirstFrameOverride();

 private:
  void AddSceneComponent();

  // The scene component's holder this window made, which goes with it.
  VornEngine::Ref<VornEngine::SceneObject> m_sceneComponentParts;
};

}  // namespace Arbelt::DaRevadi
