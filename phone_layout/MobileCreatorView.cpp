/*
 * Labels each creator row with its item's display name and leaves items of other types alone.
 */
#include "phone_layout/MobileCreatorView.h"

#include "phone_layout/CreatorItemViewModel.h"

namespace Arbelt::DaRevadi {

void MobileCreatorView::BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  if (const auto item = args.Item.SharedAs<CreatorItemViewModel>()) SetRowText(args, item->DisplayName());
}

}  // namespace Arbelt::DaRevadi
