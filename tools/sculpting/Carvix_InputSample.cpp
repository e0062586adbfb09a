/*
 * Polls the pointer state once per update and drives the front end from it. Each update first
 * settles whether the current press may sculpt, then sets the overlay, and only then steps or
 * stops a stroke through the desktop or the touch path. The flags set by the press check and the
 * two-finger check persist between frames, so a decision made on the press frame governs the
 * frames after it.
 */
#include "tools/sculpting/Carvix_InputSample.h"

#include <exception>

#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "core/Toast.h"
#include "platform/engine/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "tools/sculpting/Carvix_Debug.h"
#include "tools/sculpting/Carvix_Thread.h"

namespace Carvix {

using Arbelt::QvCommon::Tapwell;
using Arbelt::QvCommon::Toast;

void Carvix_InputSample::OnCreate() {
  if (!m_spr) m_spr = GetComponent<Carvix_Realtime>();
}

void Carvix_InputSample::OnFirstFrame() {
  if (m_spr) {
    if (SculptModeCanvas) SculptModeCanvas->SetActive(false);
    return;
  }
  Carvix_Debug::Debug(this,
                      "Carvix_Realtime doesn't not exist on the object. Simple input [Carvix_InputSample] handler is "
                      "going off...",
                      Carvix_Debug::DebugType::Error);
  SetEnabled(false);
}

void Carvix_InputSample::OnUpdate() {
  if (!sendInputEvents || !m_spr) return;
  // Until the worker exists, presses are still classified but no stroke runs. The ready toast is
  // shown only to a user who pressed during the wait, because that press sets showFinished.
  if (!threadInitialized) {
    if (Carvix_Thread::Instance) {
      threadInitialized = true;
      if (showFinished) Toast::ShowToast("Sculpt mode initialized");
    } else if (Tapwell::GetMouseButtonDown(0)) {
      Toast::ShowToast("Initializing sculpt mode");
      showFinished = true;
    }
  }
  ClassifyPress();
  ShowOverlay();
  if (clickStartedOutOfObject || !threadInitialized) return;
  // Latches at the second finger and clears only when no finger is left. With touch counts 2, 1, 0
  // it is still set at 1, so in DesktopPath the remaining finger cannot resume the stroke.
  if (Tapwell::touchCount >= 2) doubleTouch = true;
  if (Tapwell::touchCount == 0) doubleTouch = false;
  m_spr->CXR_ChangePressure(Tapwell::touchPressure);
  if (m_spr->targetPlatform == Carvix_Realtime::TargetPlatform::PC) DesktopPath();
  if (m_spr->targetPlatform == Carvix_Realtime::TargetPlatform::Mobile) TouchPath();
}

void Carvix_InputSample::ClassifyPress() {
  if (Tapwell::GetMouseButtonDown(0)) {
    VornEngine::RaycastHit hit;
    const VornEngine::Camera* camera = Arbelt::QvCommon::TapwellCamera::main.Get();
    const bool onCollider =
        camera && VornEngine::Physics::Raycast(camera->ScreenPointToRay(Tapwell::mousePosition), hit) && hit.Collider();
    if (onCollider && !Tapwell::mouseStartedOverUI) {
      lastSculptedObject = hit.Collider()->SceneObject();
      clickStartedOutOfObject = false;
    } else {
      // The hold button lets a press that began elsewhere sculpt.
      clickStartedOutOfObject = !Tapwell::isTapwellButtonPressed;
    }
  } else if (!Tapwell::GetMouseButton(0)) {
    clickStartedOutOfObject = false;
  }
}

void Carvix_InputSample::ShowOverlay() {
  if (!SculptModeCanvas) return;
  // A radius or power toast overrides both the press decision and the no-touch rule.
  bool shown = !clickStartedOutOfObject;
  if (Toast::ToastContains("Power:") || Toast::ToastContains("Radius:")) {
    shown = true;
  } else if (Tapwell::touchCount == 0 || doubleTouch) {
    shown = false;
  }
  if (SculptModeCanvas->ActiveSelf() != shown) SculptModeCanvas->SetActive(shown);
}

void Carvix_InputSample::DesktopPath() {
  const bool down = Tapwell::GetMouseButtonDown(0);
  const bool held = Tapwell::GetMouseButton(0);
  const bool up = Tapwell::GetMouseButtonUp(0);
  if (held && Tapwell::touchCount <= 1 && !doubleTouch) {
    m_spr->CXR_OnProcessSculpting();
    // Remembers that a stroke was stepped, so that the branch below stops it once and not on every
    // idle frame.
    keyWasDown = true;
  } else if (keyWasDown && (up || Tapwell::touchCount != 1 || doubleTouch)) {
    m_spr->CXR_OnStopSculpting(true);
    keyWasDown = false;
  }
  // The entries all follow mouse button 0. Down is tested before held, so an entry raises at most
  // one event per frame.
  for (const PCKeyEvents& entry : pcInputKeyEvents) {
    const InputEvents& events = entry.inputEvents;
    if (down) {
      if (events.OnDownEvent) events.OnDownEvent->Raise();
    } else if (held) {
      if (events.OnHoldEvent) events.OnHoldEvent->Raise();
    } else if (up) {
      if (events.OnUpEvent) events.OnUpEvent->Raise();
    }
  }
}

void Carvix_InputSample::TouchPath() {
  if (Tapwell::touchCount == 0) {
    // Fingers lifted in one frame leave no frame with exactly one touch: this frame ends the stroke as a release.
    if (m_touchStroke) m_spr->CXR_OnStopSculpting(false);
    m_touchStroke = false;
    return;
  }
  // With two or more touches nothing is stepped, and m_touchStroke stays set so that lifting them
  // together still ends the stroke.
  if (Tapwell::touchCount != 1) return;
  switch (Tapwell::GetTouch(0).phase) {
    case VornEngine::TouchPhase::Moved:
    case VornEngine::TouchPhase::Stationary:
      m_spr->CXR_OnProcessSculpting();
      m_touchStroke = true;
      break;
    case VornEngine::TouchPhase::Ended:
    case VornEngine::TouchPhase::Canceled:
      m_spr->CXR_OnStopSculpting(false);
      m_touchStroke = false;
      break;
    // The first frame of a touch does not sculpt; stepping starts with the next Moved or
    // Stationary phase.
    case VornEngine::TouchPhase::Began:
      break;
  }
}

void Carvix_InputSample::Focus() {
  if (!SceneComponent) return;
  if (!lastSculptedObject) {
    SceneComponent->Focus(Arbelt::QvHandles::FocusMode::AllActive);
    return;
  }
  try {
    SceneComponent->Focus(lastSculptedObject->Transform());
  } catch (const std::exception& e) {
    VornEngine::Debug::Log(e.what());
  }
}

}  // namespace Carvix
