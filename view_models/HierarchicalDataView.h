#pragma once
// The view of a tree window: it finds the tree control among its children (inactive ones included), hands the
// tree's own item drags to the editor's drag-and-drop service, passes drags of outside objects over the window on
// to the tree so that it shows a drop target, and shows the cursor the view model's can-drop answers call for.

#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/ItemDropArgs.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class HierarchicalDataView : public View {
 public:
  UIControls::VirtualizingTreeView* TreeView() const { return m_treeView.Get(); }

  // ---- Bindable targets ----
  void SetCanDropExternalObjects(bool value) override;
  bool CanDropItems() const { return m_canDropItems; }
  // Ignored (not even stored) while the tree runs no drag of its own items.
  void SetCanDropItems(bool value);
  // Whether the row of the tree's selected item is being edited in place.
  bool IsEditing() const;
  // Starts editing the selected item's row when it can be edited; the value is not consulted (a rising edge).
  void SetIsEditing(bool value);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnDragEnter(VornEngine::UI::PointerEventData& pointer) override;
  void OnDragLeave(VornEngine::UI::PointerEventData& pointer) override;
  void OnDrag(VornEngine::UI::PointerEventData& pointer) override;
  void OnDrop(VornEngine::UI::PointerEventData& pointer) override;

  // ---- Tree drag handlers ----
  virtual void OnTreeViewItemBeginDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  virtual void OnTreeViewItemDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  virtual void OnTreeViewItemDrop(VornEngine::Object* sender, UIControls::ItemDropArgs& args);
  virtual void OnTreeViewItemEndDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);

 private:
  UIControls::VirtualizingTreeViewItem* SelectedRow() const;

  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  bool m_canDropItems = false;
  std::vector<VornEngine::ScopedConnection> m_treeSubscriptions;
};

}  // namespace Arbelt::DaRevadi::Views
