#pragma once
// A button inside a dock panel that opens a drop-down region below it (above it when there is no room below): a
// dark empty panel in a tab from the panel's template.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui_controls/DockPanel.h"

namespace Arbelt::UIControls::DockPanels {

class ShowDropDown : public VornEngine::ScriptBehaviour {
 public:
  static constexpr VornEngine::Color kContentColor{0.15294118f, 0.15294118f, 0.15294118f, 1.0f};

  // A copy finds its own button and panel.
  ShowDropDown& operator=(const ShowDropDown&) { return *this; }

  void OnClick();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  VornEngine::Ref<VornEngine::UI::Button> m_showDropDownButton;
  VornEngine::Ref<DockPanel> m_dockPanels;
};

}  // namespace Arbelt::UIControls::DockPanels
