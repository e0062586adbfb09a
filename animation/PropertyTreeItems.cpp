/*
 * Converts between the tree's untyped items and animation properties, and sets up the tree and its
 * rows so that children are handed over on expansion.
 */
#include "animation/PropertyTreeItems.h"

#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

std::shared_ptr<QvCommon::RuntimeAnimationProperty> PropertyTreeItems::PropertyOf(const Reflection::Value& item) {
  return item.SharedAs<QvCommon::RuntimeAnimationProperty>();
}

UIControls::ItemList PropertyTreeItems::ItemsOf(const QvCommon::RuntimeAnimationProperty::List& rows) {
  return UIControls::ItemList(rows.begin(), rows.end());
}

void PropertyTreeItems::LockEditing(UIControls::VirtualizingTreeView& tree) {
  tree.CanReparent = false;
  tree.CanDrag = false;
  tree.CanReorder = false;
  tree.CanSelectAll = false;
  tree.CanMultiSelect = false;
  tree.CanEdit = false;
}

void PropertyTreeItems::BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args,
                                const QvCommon::RuntimeAnimationProperty& row) {
  args.SetCanEdit(false);
  args.SetCanDrag(false);
  args.HasChildren = row.HasChildren();
}

// The handler captures nothing, so it does not depend on the lifetime of whoever subscribed; the
// caller receives the connection that stands for the subscription.
VornEngine::Connection PropertyTreeItems::ShowChildrenOnExpand(UIControls::VirtualizingTreeView& tree) {
  return tree.ItemExpanding.Subscribe([](VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& args) {
    const auto row = PropertyOf(args.Item);
    // An item of another type, or a property without a child list, leaves args.Children untouched.
    if (row && row->Children) args.Children = ItemsOf(*row->Children);
  });
}

}  // namespace Arbelt::DaRevadi
