#pragma once
// A button that tells when it is pressed and released, for actions repeated while it is held (tab strip scrolling).

#include "platform/ui/Button.h"
#include "platform/ui/VornEvent.h"

namespace Arbelt::UIControls {

class RepeatButton : public VornEngine::UI::Button {
 public:
  VornEngine::UI::VornEvent<> onPointerDown;
  VornEngine::UI::VornEvent<> onPointerUp;

  // True between a press and its release.
  bool IsPressed() const { return m_isPressed; }

  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override;

 private:
  bool m_isPressed = false;
};

}  // namespace Arbelt::UIControls
