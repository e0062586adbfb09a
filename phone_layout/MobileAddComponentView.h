#pragma once
// The add-component list (a phone tree view with its filter field): choosing a row raises AddComponent, bound to
// the view model's command, and closes the window. Rows show the type's display name.

#include "phone_layout/MobileTreeView.h"
#include "platform/engine/Event.h"

namespace Arbelt::DaRevadi {

class MobileAddComponentView : public MobileTreeView {
 public:
  VornEngine::Event<> AddComponent;

 protected:
  void RaiseChosen() override;
  void BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) override;
};

using MobileAddComponentViewBinding = MobileViewBinding<MobileAddComponentView>;

}  // namespace Arbelt::DaRevadi
