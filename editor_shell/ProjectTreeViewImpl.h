#pragma once
// The project tree window's logic: makes the tree control from the window's template and shows the store's folders
// in it, sorted by name with extension (the model's child lists are re-sorted as folders load or expand). It
// renames in place, offers Create Folder, Duplicate, Delete and Rename on a context menu, moves dragged rows and
// items dragged in from other windows onto folders, and makes object templates of editable scene objects dropped
// on a folder. Renames and deletions only raise events: the project window carries them out in the store and calls
// back AddItem, ChangeParent, RemoveProjectItemsFromTree and UpdateProjectItem. It is the fallback IProjectTree.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ILocalization.h"
#include "core/KnownCursor.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IProjectTree.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/PointerEventData.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/ItemDropArgs.h"
#include "ui_controls/ItemDropCancelArgs.h"
#include "ui_controls/ItemsCancelArgs.h"
#include "ui_controls/ItemsRemovedArgs.h"
#include "ui_controls/MenuItemInfo.h"
#include "ui_controls/MenuItemValidationArgs.h"
#include "ui_controls/SelectionChangedArgs.h"
#include "ui_controls/VirtualizingItemExpandingArgs.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItemDataBindingArgs.h"

namespace Arbelt::DaRevadi {

class ProjectTreeView;

class ProjectTreeViewImpl : public VornEngine::ScriptBehaviour, public IProjectTree {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Items = std::vector<ItemPtr>;

  ProjectTreeViewImpl() = default;
  // Added to a live window, never copied with a template: its subscriptions are its own.
  ProjectTreeViewImpl(const ProjectTreeViewImpl&) = delete;
  ProjectTreeViewImpl& operator=(const ProjectTreeViewImpl&) = delete;

  // ---- IProjectTree ----
  TreeEvent<UIControls::ItemDataBindingArgs>& ItemDataBinding() override { return m_itemDataBinding; }
  TreeEvent<SelectionChangedArgs<QvSL::ProjectItem>>& SelectionChanged() override { return m_selectionChanged; }
  TreeEvent<ProjectTreeCancelEventArgs>& ItemsDeleting() override { return m_itemsDeleting; }
  TreeEvent<ProjectTreeRenamedEventArgs>& ItemRenamed() override { return m_itemRenamed; }
  TreeEvent<ProjectTreeEventArgs>& ItemsDeleted() override { return m_itemsDeleted; }
  TreeEvent<ProjectTreeContextMenuEventArgs>& ContextMenu() override { return m_contextMenu; }
  VornEngine::Event<VornEngine::Object*>& Destroyed() override { return m_destroyed; }
  ItemPtr SelectedItem() const override;
  // Looks the item up by path below the loaded root, opens its parent and selects its row; an item without a row
  // (an asset, a missing path) leaves the selection as it is. Null selects nothing.
  void SetSelectedItem(ItemPtr item) override;
  // After the veto, the root check and the confirmation, removes the selected rows; ItemsDeleted tells the rest.
  void DeleteSelectedItems() override;

  // ---- Accessors ----
  QvSL::IProjectAsync* Project() const { return m_project.Get(); }
  QvCommon::IQvStudio* Editor() const { return m_editor.Get(); }
  ProjectTreeView* Window() const { return m_projectTreeView.Get(); }
  UIControls::VirtualizingTreeView* TreeView() const { return m_treeView.Get(); }
  bool ShowRootFolder() const { return m_showRootFolder; }
  VornEngine::Sprite* FolderIcon() const { return m_folderIcon.Get(); }
  // The selected project items in selection order; empty when nothing is selected.
  Items SelectedFolders() const;

  // ---- Showing the store ----
  // Null clears the tree; the root itself (shown) or its sorted child folders (hidden) become the rows.
  void LoadProject(ItemPtr root);
  // Opens the item's collapsed ancestors from the topmost down, then the item.
  void Expand(const ItemPtr& item);
  // Flips the item's row, or its parent's when it has no row.
  void Toggle(const ItemPtr& item);
  // Moves the item's row under its new parent once the store moved it (not while the control drops).
  void ChangeParent(const ItemPtr& item, const ItemPtr& oldParent);
  void UpdateProjectItem(const ItemPtr& item);
  // Takes the folders' rows out without raising ItemsDeleted: the store deleted them already.
  void RemoveProjectItemsFromTree(const Items& items);
  void SelectRootIfNothingSelected();
  void OpenContextMenu(const Items& items);

  // ---- Steps a subclass may replace ----
  virtual bool CanDisplayFolder(const ItemPtr& item) const { return item && item->IsFolder(); }
  virtual void OnDragEnter(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDragLeave(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDrag(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDrop(VornEngine::UI::PointerEventData& eventData);
  // Appends Create Folder, Duplicate, Delete and Rename.
  virtual void OnContextMenu(UIControls::MenuItemList& menuItems);
  virtual void CreateFolderValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void CreateFolderContextMenuCmd(std::string command);
  virtual void DuplicateValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void DuplicateContextMenuCmd(std::string command);
  virtual void DeleteFolderValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void DeleteFolderContextMenuCmd(std::string command);
  virtual void RenameValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void RenameFolderContextMenuCmd(std::string command);
  virtual void SelectAll();
  // The row goes under the parent among its sibling folders by name; by default the parent opens and the new row
  // is selected. Without existing names they are the parent's other child folders' names.
  virtual void AddItem(const ItemPtr& parent, const ItemPtr& folder);
  virtual void AddItem(const ItemPtr& parent, const ItemPtr& folder, bool select, bool expand);
  virtual void AddItem(const ItemPtr& parent, const ItemPtr& folder, const std::vector<std::string>& existingNames);
  virtual void AddItem(const ItemPtr& parent, const ItemPtr& folder, const std::vector<std::string>& existingNames,
                       bool select, bool expand);

  // The running store steps, for callers that wait for them.
  VornEngine::Task<> CreateFolderAsync();
  VornEngine::Task<> MoveAsync(Items items, ItemPtr target);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void OnTreeSelectionChanged(VornEngine::Object* sender, UIControls::SelectionChangedArgs& args);
  void OnItemDataBinding(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemExpanding(VornEngine::Object* sender, UIControls::VirtualizingItemExpandingArgs& args);
  void OnItemsRemoving(VornEngine::Object* sender, UIControls::ItemsCancelArgs& args);
  void OnItemsRemoved(VornEngine::Object* sender, UIControls::ItemsRemovedArgs& args);
  void OnItemBeginEdit(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemEndEdit(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemBeginDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnItemBeginDrop(VornEngine::Object* sender, UIControls::ItemDropCancelArgs& args);
  void OnItemDragEnter(VornEngine::Object* sender, UIControls::ItemDropCancelArgs& args);
  void OnItemDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnItemDragExit(VornEngine::Object* sender);
  void OnItemDrop(VornEngine::Object* sender, UIControls::ItemDropArgs& args);
  void OnItemEndDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnItemDoubleClick(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnItemClick(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnItemHold(VornEngine::Object* sender, UIControls::ItemArgs& args);
  VornEngine::Task<> DropFromOutsideAsync();
  VornEngine::Task<> DuplicateAsync(Items items);

  // The item's child list replaced by a stable copy sorted by name with extension; the folders among it.
  UIControls::ItemList SortChildren(QvSL::ProjectItem& item) const;
  bool IsStatic(const ItemPtr& item) const;
  bool HasDisplayableChild(const QvSL::ProjectItem& item) const;
  void SetCursor(QvCommon::KnownCursor cursor) const;
  std::string Text(const char* id, const char* fallback) const;

  TreeEvent<UIControls::ItemDataBindingArgs> m_itemDataBinding;
  TreeEvent<SelectionChangedArgs<QvSL::ProjectItem>> m_selectionChanged;
  TreeEvent<ProjectTreeRenamedEventArgs> m_itemRenamed;
  TreeEvent<ProjectTreeCancelEventArgs> m_itemsDeleting;
  TreeEvent<ProjectTreeEventArgs> m_itemsDeleted;
  TreeEvent<ProjectTreeContextMenuEventArgs> m_contextMenu;
  VornEngine::Event<VornEngine::Object*> m_destroyed;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_editor;
  VornEngine::Ref<ProjectTreeView> m_projectTreeView;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  bool m_showRootFolder = true;
  VornEngine::Ref<VornEngine::Sprite> m_folderIcon;
  ItemPtr m_root;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;

  // Off while the store's own deletions take rows out, so they are not deleted a second time.
  bool m_raiseItemsDeleted = true;
  bool m_registered = false;
  std::vector<VornEngine::ScopedConnection> m_treeConnections;
  std::vector<VornEngine::ScopedConnection> m_windowConnections;
};

}  // namespace Arbelt::DaRevadi
