#pragma once
// A row of the simple tree. The tree is a flat list of rows in depth-first order: a row knows its parent row, its
// indent (the left padding of its layout) and whether it can expand and is expanded; its children are the rows
// that follow it with it as parent.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Toggle.h"
#include "ui_controls/ItemContainer.h"
#include "ui_controls/ParentChangedEventArgs.h"

namespace Arbelt::UIControls {

class TreeView;
class TreeViewExpander;

class TreeViewItem : public ItemContainer {
 public:
  static inline VornEngine::Event<VornEngine::Object*, ParentChangedEventArgs&> ParentChanged;

  // ---- Place in the tree ----
  TreeViewItem* Parent() const { return m_parent.Get(); }
  // A change raises ParentChanged.
  void SetParent(TreeViewItem* parent);
  int Indent() const { return m_indent; }
  void SetIndent(int indent);
  bool CanExpand() const { return m_canExpand; }
  // Shown on the expander; false also collapses the row.
  void SetCanExpand(bool value);
  bool IsExpanded() const { return m_isExpanded; }
  // Only while the row can expand: the expander follows, then the tree expands or collapses the row.
  void SetIsExpanded(bool value);

  // ---- Neighbours (rows of the tree) ----
  bool HasChildren() const;
  bool IsDescendantOf(const TreeViewItem* ancestor) const;
  TreeViewItem* FirstChild() const;
  TreeViewItem* NextChild(const TreeViewItem* child) const;
  TreeViewItem* LastChild() const;
  TreeViewItem* LastDescendant() const;

  void SetIsSelected(bool value) override;
  void Clear() override;

  // Settings only: what it shows, where it stands or a gesture under way is running state.
  TreeViewItem& operator=(const TreeViewItem& other) {
    ItemContainer::operator=(other);
    return *this;
  }

 protected:
  void OnCreateOverride() override;
  void OnFirstFrameOverride() override;
  void OnDestroyOverride() override;

 private:
  UIControls::TreeView* Tree() const;
  TreeViewItem* RowAt(int index) const;
  int OwnIndex() const;
  void OnExpanderSwitched(bool isOn);

  VornEngine::Ref<TreeViewExpander> m_expander;
  VornEngine::Ref<VornEngine::UI::HorizontalLayoutGroup> m_itemLayout;
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  mutable VornEngine::Ref<UIControls::TreeView> m_treeView;
  int m_indent = 0;
  VornEngine::Ref<TreeViewItem> m_parent;
  bool m_canExpand = false;
  bool m_isExpanded = false;
};

}  // namespace Arbelt::UIControls
