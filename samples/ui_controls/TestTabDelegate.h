#pragma once
// The delegate of the tabs the dock panel test bench adds: closing one asks first. It sits on the tab's own object,
// so it lives exactly as long as the tab it answers for.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/ITabDelegate.h"

namespace Arbelt::UIControls::DockPanels {

class TestTabDelegate : public VornEngine::ScriptBehaviour, public ITabDelegate {
 public:
  // Adds the delegate to the tab's object and makes it the tab's delegate.
  static TestTabDelegate& Attach(Tab& tab, DialogManager* dialogs);

  void OnTabAttemptClose(Tab& tab) override;
  void OnTabClosing(Tab&) override {}
  void OnTabVisible(Tab&, bool) override {}

 private:
  VornEngine::Ref<DialogManager> m_dm;
};

}  // namespace Arbelt::UIControls::DockPanels
