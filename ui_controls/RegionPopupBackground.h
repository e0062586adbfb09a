#pragma once
// The transparent catcher behind a popup region: a press on it, or any mouse button going down while the pointer
// is over it, asks the popup to close.

#include "platform/engine/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class RegionPopupBackground : public VornEngine::UI::UIBehaviour,
                              public VornEngine::UI::IPointerDownHandler,
                              public VornEngine::UI::IPointerEnterHandler,
                              public VornEngine::UI::IPointerExitHandler {
 public:
  VornEngine::Event<RegionPopupBackground*> Close;

  void OnPointerDown(VornEngine::UI::PointerEventData&) override { Close.Raise(this); }
  void OnPointerEnter(VornEngine::UI::PointerEventData&) override { m_isPointerOver = true; }
  void OnPointerExit(VornEngine::UI::PointerEventData&) override { m_isPointerOver = false; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool m_isPointerOver = false;
};

}  // namespace Arbelt::UIControls
