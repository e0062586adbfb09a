#pragma once
// Fits the main camera's near and far clip planes around the scene's editable objects while the render workspace
// is open, and refits them whenever this component's object moves. Off, the planes are 0.01 and 1000.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Camera;
}  // namespace VornEngine

namespace Tavrin {

class AutoAdjustCameraPlanes : public VornEngine::ScriptBehaviour {
 public:
  // ---- State ----
  bool autoAdjustEnabled = false;
  // Where this component's object stood when the planes were last fitted.
  VornEngine::Vector3 lastPosition{133, 133, 133};
  // The scene bounds taken when fitting was last switched on; zero while off.
  VornEngine::Bounds sceneBounds;

  // On: takes the scene bounds and fits the main camera to them. Off: near 0.01, far 1000.
  void SetEnabled(bool enabled);

  // ---- Class-wide ----
  // The camera's near and far planes around the bounds' corners (near at least 0.01, far at most 9999.99); a
  // bounds of (almost) zero size changes nothing.
  static void AdjustPlanes(VornEngine::Camera& camera, const VornEngine::Bounds& bounds);
  // Every registered editable object's renderers; zero bounds when there are none.
  static VornEngine::Bounds CalculateSceneBounds();

 protected:
  void OnLateUpdate() override;
};

}  // namespace Tavrin
