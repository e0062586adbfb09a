#pragma once
// The tree's drop marker: from the pointer's height within the target row it puts the dragged items before the
// row, after it or into it (ChildGraphics then shows instead of SiblingGraphics), and refuses the placements that
// dragged items which may not change parent do not allow. Permissions are computed once per target.

#include "platform/engine/Ref.h"
#include "ui_controls/VirtualizingItemDropMarker.h"

namespace Arbelt::UIControls {

class VirtualizingTreeView;
class VirtualizingTreeViewItem;

class VirtualizingTreeViewDropMarker : public VirtualizingItemDropMarker {
 public:
  // ---- Settings ----
  // The frame shown for a drop into a row.
  VornEngine::Ref<VornEngine::SceneObject> ChildGraphics;

  void SetAction(ItemDropAction action) override;
  void SetTarget(VirtualizingItemContainer* target) override;
  // y runs from 0 at the row's top edge to -h at its bottom.
  void SetPosition(VornEngine::Vector2 position) override;

  VirtualizingTreeViewDropMarker& operator=(const VirtualizingTreeViewDropMarker& other);

 protected:
  void OnCreateOverride() override;

 private:
  void PlaceBefore(const VirtualizingTreeViewItem& target);
  void PlaceAfter(const VirtualizingTreeViewItem& target);
  void PlaceInto(const VirtualizingTreeViewItem& target);
  bool ParentRefusesChildren(const VirtualizingTreeViewItem& target) const;

  bool m_useGrid = false;
  VornEngine::Ref<VirtualizingTreeView> m_treeView;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_siblingGraphicsRect;
  bool m_canChangeDragItemParent = false;
  bool m_canSetDragItemSiblingIndex = false;
};

}  // namespace Arbelt::UIControls
