#pragma once
// The object creator's list (a phone tree view with its filter field): choosing a row asks for its object (a folder
// opens or closes instead), and the window closes once an object was made. Rows show their item's display name.

#include "phone_layout/MobileTreeView.h"
#include "platform/engine/Event.h"

namespace Arbelt::DaRevadi {

class MobileCreatorView : public MobileTreeView {
 public:
  // Bound to the view model's creation command.
  VornEngine::Event<> CreateGameObject;

  bool IsObjectCreated() const { return IsDone(); }
  // True destroys the window, once.
  void SetIsObjectCreated(bool value) { SetIsDone(value); }

 protected:
  void RaiseChosen() override { CreateGameObject.Raise(); }
  void BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) override;
};

using MobileCreatorViewBinding = MobileViewBinding<MobileCreatorView>;

}  // namespace Arbelt::DaRevadi
