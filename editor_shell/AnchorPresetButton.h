#pragma once
// A preset in the anchor-preset selector's drop-down: a click on it is handed to the selector above it
// (AnchorPresetSelector::OnPresetClick), whose pressed object is then this preset. The selector is found at the
// click, so the drop-down's copies of its list need no reference to it. It takes the press itself, so the press does
// not go on to the drop-down the list lies in (which would then be the pressed object, and no click would follow).

#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::DaRevadi {

class AnchorPresetButton : public VornEngine::UI::UIBehaviour,
                           public VornEngine::UI::IPointerDownHandler,
                           public VornEngine::UI::IPointerClickHandler {
 public:
  void OnPointerDown(VornEngine::UI::PointerEventData&) override {}
  void OnPointerClick(VornEngine::UI::PointerEventData& eventData) override;
};

}  // namespace Arbelt::DaRevadi
