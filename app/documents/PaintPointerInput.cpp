/*
 * Turns each frame's touch and mouse state into calls on the paint pointer. OnUpdate picks a
 * camera, drops gestures that must not paint, then makes a stroke or preview call. Three flags
 * carry the gesture's history from one frame to the next.
 */
#include "app/documents/PaintPointerInput.h"

#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Camera.h"
#include "platform/painting/PaintPointer.h"
#include "platform/physics/Physics.h"

namespace Tavrin {

namespace {

using Arbelt::QvCommon::Tapwell;

VornEngine::Camera* TouchCamera() {
  VornEngine::Camera* camera = Arbelt::QvCommon::TapwellCamera::main.Get();
  return camera ? camera : VornEngine::Camera::Main();
}

bool PointerOverObject(VornEngine::Camera& camera) {
  VornEngine::RaycastHit hit;
  return VornEngine::Physics::Raycast(camera.ScreenPointToRay(Tapwell::mousePosition), hit);
}

}  // namespace

void PaintPointerInput::OnUpdate() {
  Painting::PaintPointer* pointer = Pointer.Get();
  VornEngine::Camera* camera = TouchCamera();
  if (DisablePaint || !pointer || !camera) return;
  pointer->Camera = camera;

  if (Tapwell::touchCount > 1) {
    m_multiTouch = true;
    return;
  }
  // Cleared before the check below, so the frame that sees the last finger lifted already runs
  // normally.
  if (Tapwell::touchCount == 0) m_multiTouch = false;
  if (m_multiTouch) return;

  const bool held = Tapwell::touchCount > 0;
  const VornEngine::Vector2 point{Tapwell::mousePosition.x, Tapwell::mousePosition.y};
  // The hold button waives the object test but not the control test.
  if (Tapwell::GetMouseButtonDown(0)) {
    // A press on a control of the screen is the control's, wherever the model lies under it.
    m_startedOffObject =
        Tapwell::mouseStartedOverUI || (!PointerOverObject(*camera) && !Tapwell::GetTapwellButton());
    if (Tapwell::touchPressure < 1.0f) return;
  }
  if (!held) m_startedOffObject = false;

  bool painted = false;
  if (!m_startedOffObject && (held || m_wasHeld)) {
    pointer->Move(point, Tapwell::touchPressure, held);
    pointer->ReleasePreview();
    painted = true;
  } else if (Tapwell::mousePresent && !held) {
    pointer->MovePreview(point);
  } else {
    pointer->ReleasePreview();
  }
  // A frame that gets this far without painting still tells the pointer it is up, with zero
  // pressure.
  if (!painted) pointer->Move(point, 0.0f, false);
  m_wasHeld = held;
}

}  // namespace Tavrin
