#include "ui_controls/RegisterListAndTreeTypes.h"

#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/VirtualizingListBox.h"
#include "ui_controls/VirtualizingListBoxItem.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewDropMarker.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::UIControls {

namespace {

constexpr const char* kNamespace = "Arbelt.UIControls";

VornEngine::EngineTypeOptions OnRect() { return {.requiredComponents = {typeid(VornEngine::UI::RectTransform)}}; }

}  // namespace

void RegisterListAndTreeTypes(Reflection::ModuleBuilder& module) {
  module.Component<VirtualizingListBox, VirtualizingItemsControlOf<ItemDataBindingArgs>>(kNamespace,
                                                                                          "VirtualizingListBox", OnRect());
  module.Component<VirtualizingListBoxItem, VirtualizingItemContainer>(kNamespace, "VirtualizingListBoxItem", OnRect());
  module.Component<TreeViewExpander, VornEngine::UI::UIBehaviour>(kNamespace, "TreeViewExpander", OnRect());
  using Tree = VirtualizingTreeView;
  module.Component<Tree::Base, VirtualizingItemsControl>(
      kNamespace, "VirtualizingItemsControl<VirtualizingTreeViewItemDataBindingArgs>", OnRect());
  module.Component<Tree, Tree::Base>(kNamespace, "VirtualizingTreeView", OnRect())
      .Field("Indent", &Tree::Indent)
      .Field("CanReparent", &Tree::CanReparent)
      .Field("AutoExpand", &Tree::AutoExpand);
  using Row = VirtualizingTreeViewItem;
  module.Component<Row, VirtualizingItemContainer>(kNamespace, "VirtualizingTreeViewItem", OnRect())
      .Property("CanExpand", &Row::CanExpand, &Row::SetCanExpand)
      .Property("IsExpanded", &Row::IsExpanded, &Row::SetIsExpanded)
      .Property("Indent", &Row::Indent)
      .Property("HasChildren", &Row::HasChildren);
  module.Component<VirtualizingTreeViewDropMarker, VirtualizingItemDropMarker>(kNamespace,
                                                                              "VirtualizingTreeViewDropMarker", OnRect());
}

}  // namespace Arbelt::UIControls
