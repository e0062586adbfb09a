#pragma once
// A UI surface that, when pressed or scrolled, deactivates the editor's active window instead of passing the input
// to a window: the pointer routing leaves input over it alone. On touch devices its controls pass pointer-exit on
// to it (BubbleUpPointerExit), so it does not believe the pointer still over it.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"

namespace Arbelt::DaRevadi {

class WindowOverlay : public VornEngine::ScriptBehaviour,
                      public VornEngine::UI::IPointerEnterHandler,
                      public VornEngine::UI::IPointerExitHandler {
 public:
  // Act even when no window was active at the end of the previous frame.
  bool m_alwaysActivate = false;

  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  QvCommon::InterfaceRef<QvCommon::IQvE> m_rte;
  bool m_pointerOver = false;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_activeWindow;
};

}  // namespace Arbelt::DaRevadi
