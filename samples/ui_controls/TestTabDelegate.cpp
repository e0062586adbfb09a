/*
 * Puts a yes-or-no question between a tab's close attempt and its closing: Attach installs the
 * delegate, and the tab is closed from the dialog's "Yes" action.
 */
#include "samples/ui_controls/TestTabDelegate.h"

#include <fmt/format.h>

#include "core/InterfaceRef.h"
#include "ui_controls/Tab.h"

namespace Arbelt::UIControls::DockPanels {

TestTabDelegate& TestTabDelegate::Attach(Tab& tab, DialogManager* dialogs) {
  auto* owner = tab.SceneObject()->AddComponent<TestTabDelegate>();
  owner->m_dm = dialogs;
  tab.TabDelegate = QvCommon::InterfaceRef<ITabDelegate>(owner);
  return *owner;
}

void TestTabDelegate::OnTabAttemptClose(Tab& tab) {
  // Without a dialog manager the attempt ends here, and this method does not close the tab.
  if (!m_dm) return;
  DialogManager::Request request;
  request.header = "Confirmation";
  request.okText = "Yes";
  // The answer comes later, when the tab may already be gone, so it is held by Ref and tested.
  request.okAction = [target = VornEngine::Ref<Tab>(&tab)](Dialog*, DialogCancelArgs&) {
    if (target) target->Close();
  };
  request.cancelText = "No";
  request.cancelAction = [](Dialog*, DialogCancelArgs&) {};
  m_dm->ShowComplexDialog(request, fmt::format("Are you sure you want to close {0} tab", tab.Text()),
                          {100.0f, 115.0f, 350.0f, 115.0f, false});
}

}  // namespace Arbelt::UIControls::DockPanels
