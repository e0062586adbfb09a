#pragma once
// Camera chores that only a scriptable render pipeline knows how to do: stacking an overlay camera on a base camera,
// the pipeline's post-processing and depth-texture switches, its background colour and its default culling mask.
// Nothing here implements it; a pipeline package may register one, and the picker and the graphics layer use it
// when one is registered.

#include "platform/engine/Color.h"
#include "platform/engine/Event.h"

namespace VornEngine {
class Camera;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IRenderPipelineCameraUtility {
 public:
  virtual ~IRenderPipelineCameraUtility() = default;

  // ---- Events ----
  // Raised with the camera and its new post-processing state.
  virtual VornEngine::Event<VornEngine::Camera*, bool>& PostProcessingEnabled() = 0;

  // ---- Cameras ----
  // The overlay camera draws over the base camera's picture as part of the base camera's frame.
  virtual void Stack(VornEngine::Camera* baseCamera, VornEngine::Camera* overlayCamera) = 0;
  virtual void RequiresDepthTexture(VornEngine::Camera* camera, bool value) = 0;
  virtual bool IsPostProcessingEnabled(VornEngine::Camera* camera) = 0;
  virtual void EnablePostProcessing(VornEngine::Camera* camera, bool value) = 0;
  virtual void SetBackgroundColor(VornEngine::Camera* camera, const VornEngine::Color& color) = 0;
  virtual void ResetCullingMask(VornEngine::Camera* camera) = 0;
};

}  // namespace Arbelt::QvCommon
