#pragma once
// Makes the links of a UI text tappable: a press on one opens its address through the device's address opener,
// which takes web and mail addresses alone; anything else is refused and logged.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Vesk_Text.h"

namespace Tavrin {

class TextLinkHandler : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings (defaults to this object's text) ----
  VornEngine::Ref<VornEngine::UI::Vesk_Text> text;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace Tavrin
