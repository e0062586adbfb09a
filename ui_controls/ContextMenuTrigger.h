#pragma once
// Opens its menu at the pointer when mouse button 1 is released over the trigger's rectangle (anywhere on a
// screen-overlay canvas).

#include "platform/engine/Ref.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class Menu;

class ContextMenuTrigger : public VornEngine::UI::UIBehaviour {
 public:
  ContextMenuTrigger& operator=(const ContextMenuTrigger& other);

  UIControls::Menu* Menu() const { return m_menu.Get(); }
  void SetMenu(UIControls::Menu* menu);

 protected:
  void OnUpdate() override;

 private:
  VornEngine::Ref<UIControls::Menu> m_menu;
};

}  // namespace Arbelt::UIControls
