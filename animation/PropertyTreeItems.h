#pragma once
// What the property tree and the property selection dialog share: both show RuntimeAnimationProperty items in a
// virtualizing tree that is never edited in place, a row's children appearing when it is expanded.

#include <memory>

#include "animation/RuntimeAnimationProperty.h"
#include "platform/engine/Connection.h"
#include "ui_controls/ItemList.h"

namespace Arbelt::UIControls {
class VirtualizingTreeView;
class VirtualizingTreeViewItemDataBindingArgs;
}  // namespace Arbelt::UIControls

namespace Arbelt::DaRevadi {

class PropertyTreeItems {
 public:
  PropertyTreeItems() = delete;

  // Null for an item that is no property.
  static std::shared_ptr<QvCommon::RuntimeAnimationProperty> PropertyOf(const Reflection::Value& item);
  static UIControls::ItemList ItemsOf(const QvCommon::RuntimeAnimationProperty::List& rows);
  // No reparenting, dragging, reordering, select-all, multiple selection or renaming.
  static void LockEditing(UIControls::VirtualizingTreeView& tree);
  // The row shows an expander exactly when the property has children, and is neither renamed nor dragged.
  static void BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args,
                      const QvCommon::RuntimeAnimationProperty& row);
  // Expanding a row lists its property's children.
  static VornEngine::Connection ShowChildrenOnExpand(UIControls::VirtualizingTreeView& tree);
};

}  // namespace Arbelt::DaRevadi
