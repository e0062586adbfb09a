#pragma once
// A phone menu's list (the main menu, a context menu): choosing a row raises ItemClick, bound to the menu view
// model's choice, and once the model has run a command (IsActionExecuted bound from it) the window closes. A
// folder row opens or closes instead. Rows show the row's text and icon.

#include "phone_layout/MobileTreeView.h"
#include "platform/engine/Event.h"

namespace Arbelt::DaRevadi {

class MobileMenuView : public MobileTreeView {
 public:
  VornEngine::Event<> ItemClick;

  bool IsActionExecuted() const { return IsDone(); }
  // True destroys the window, once.
  void SetIsActionExecuted(bool value) { SetIsDone(value); }

 protected:
  void RaiseChosen() override { ItemClick.Raise(); }
  void BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) override;
};

using MobileMenuViewBinding = MobileViewBinding<MobileMenuView>;

}  // namespace Arbelt::DaRevadi
