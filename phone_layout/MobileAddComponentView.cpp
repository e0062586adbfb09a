/*
 * The command is raised before the view is marked done, and a row without a component type keeps
 * its text.
 */
#include "phone_layout/MobileAddComponentView.h"

#include "phone_layout/MobileAddComponentViewModel.h"

namespace Arbelt::DaRevadi {

void MobileAddComponentView::RaiseChosen() {
  AddComponent.Raise();
  SetIsDone(true);
}

void MobileAddComponentView::BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  if (const auto item = args.Item.SharedAs<ComponentTypeViewModel>()) SetRowText(args, item->DisplayName());
}

}  // namespace Arbelt::DaRevadi
