#pragma once

namespace Arbelt::UIControls {

class TreeViewItemContainerData;

// A tree record moving from one parent to another; null is a root's parent. Valid while the event is raised.
class VirtualizingParentChangedEventArgs {
 public:
  VirtualizingParentChangedEventArgs(TreeViewItemContainerData* oldParent, TreeViewItemContainerData* newParent)
      : OldParent(oldParent), NewParent(newParent) {}
  TreeViewItemContainerData* OldParent;
  TreeViewItemContainerData* NewParent;
};

}  // namespace Arbelt::UIControls
