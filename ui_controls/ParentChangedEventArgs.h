#pragma once

namespace Arbelt::UIControls {

class TreeViewItem;

// A tree row's parent row changed; either may be none (a root).
class ParentChangedEventArgs {
 public:
  ParentChangedEventArgs(TreeViewItem* oldParent, TreeViewItem* newParent)
      : OldParent(oldParent), NewParent(newParent) {}
  TreeViewItem* OldParent;
  TreeViewItem* NewParent;
};

}  // namespace Arbelt::UIControls
