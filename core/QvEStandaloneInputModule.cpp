#include "core/QvEStandaloneInputModule.h"

#include "core/IOC.h"
#include "core/Tapwell.h"
#include "platform/engine/Debug.h"
#include "platform/ui/EventSystem.h"

namespace Arbelt::QvCommon {

void QvEStandaloneInputModule::OnCreate() {
  IOC::RegisterFallback<IQvEInputModule>(static_cast<IQvEInputModule*>(this));
}

void QvEStandaloneInputModule::OnDestroy() {
  IOC::UnregisterFallback<IQvEInputModule>(static_cast<const IQvEInputModule*>(this));
}

void QvEStandaloneInputModule::UpdateModule() {
  StandaloneInputModule::UpdateModule();
  if (m_update.HasSubscribers()) m_update.Raise();
}

void QvEStandaloneInputModule::Process() {
  VornEngine::UI::EventSystem* system = GetEventSystem();
  if (!system) return;
  bool usedEvent = SendUpdateEventToSelectedObject();
  if (system->SendNavigationEvents()) {
    if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
    if (!usedEvent) SendSubmitEventToSelectedObject();
  }
  if (ProcessTouchEvents()) return;
  if (UseMouse) {
    if (Tapwell::mousePresent) ProcessMouseEvent();
    return;
  }
  if (Tapwell::GetMouseButtonDown(0)) {
    VornEngine::Debug::LogWarning(
        "Processing of touch events only. To enable processing of mouse events set "
        "QvEStandaloneInputModule.UseMouse = true");
  }
  if (Tapwell::mousePresent) ProcessMouseHover();
}

// The left button comes as a touch, which leaves what it pressed on release; without a hover of its own, a resting
// mouse would then be over nothing until the next press (a scene window would ignore the wheel and its keys).
void QvEStandaloneInputModule::ProcessMouseHover() {
  using VornEngine::UI::PointerEventData;
  ProcessMove(*GetMousePointerEventData().GetButtonState(PointerEventData::InputButton::Left).buttonData);
}

// The hover gives way to a press, so that the touch's own enter and exit are the ones that count.
void QvEStandaloneInputModule::EndMouseHover() {
  if (VornEngine::UI::PointerEventData* hover = GetLastPointerEventData(kMouseLeftId))
    HandlePointerExitAndEnter(*hover, nullptr);
}

// The touch library's accepted touches, so a finger on the hold button never reaches the UI. A lifted finger is no
// longer accepted, so its release comes from the library's released touches: without it a tap never clicks.
bool QvEStandaloneInputModule::ProcessTouchEvents() {
  if (Tapwell::touchCount > 0) EndMouseHover();
  for (int i = 0; i < Tapwell::touchCount; ++i) ProcessTouch(Tapwell::GetTouch(i));
  for (const VornEngine::Touch& touch : Tapwell::releasedTouches) ProcessTouch(touch);
  return Tapwell::touchCount > 0;
}

void QvEStandaloneInputModule::ProcessTouch(const VornEngine::Touch& touch) {
  if (touch.type == VornEngine::TouchType::Indirect) return;
  bool pressed = false;
  bool released = false;
  VornEngine::UI::PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
  ProcessTouchPress(*pointer, pressed, released);
  if (released) {
    RemovePointerData(*pointer);
  } else {
    ProcessMove(*pointer);
    ProcessDrag(*pointer);
  }
}

}  // namespace Arbelt::QvCommon
