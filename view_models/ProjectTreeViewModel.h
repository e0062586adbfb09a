#pragma once
// The project window's folder tree: the store's folders under one root, sorted by name with extension. Creates,
// duplicates, deletes, renames and moves folders, takes project items dropped onto a folder (moved there) and scene
// objects (saved as object templates). Renames and removals only raise events: the project window carries them to
// the store and calls back AddItem, ChangeParent, RemoveProjectItemsFromTree and UpdateProjectItem. While it lives
// it is the fallback IProjectTreeModel. Names clash ignoring case here, so that no rename or move can make two
// siblings a case-blind file system would take for one.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"
#include "view_models/HierarchicalDataViewModel.h"
#include "view_models/base/IProjectTreeModel.h"

namespace Arbelt::DaRevadi::ViewModels {

namespace Detail {
// The model's setter takes its item by value, the tree base's by reference; one class cannot declare both without
// making every call ambiguous, so the model's one is answered here.
class ProjectTreeModelSelection : public Models::IProjectTreeModel {
 public:
  void SetSelectedItem(std::shared_ptr<QvSL::ProjectItem> item) final { SelectFolder(item); }

 protected:
  virtual void SelectFolder(const std::shared_ptr<QvSL::ProjectItem>& item) = 0;
};
}  // namespace Detail

class ProjectTreeViewModel : public HierarchicalDataViewModel<std::shared_ptr<QvSL::ProjectItem>>,
                             public Detail::ProjectTreeModelSelection {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Base = HierarchicalDataViewModel<ItemPtr>;
  using Items = Base::Items;
  using ContextMenuEvent = Base::ContextMenuEvent;
  using Flags = UIControls::HierarchicalDataFlags;
  using ItemFlags = UIControls::HierarchicalDataItemFlags;

  VornEngine::Event<const Items&, const Items&> SelectionChanged;
  VornEngine::Event<const ItemPtr&, const std::string&> ItemRenamed;
  VornEngine::Event<const std::vector<ItemPtr>&> ItemsRemoved;

  ProjectTreeViewModel() = default;
  ProjectTreeViewModel(const ProjectTreeViewModel&) = delete;
  ProjectTreeViewModel& operator=(const ProjectTreeViewModel&) = delete;

  // ---- IProjectTreeModel ----
  ContextMenuEvent& ContextMenuOpened() override { return Base::ContextMenuOpened; }
  bool HasSelectedItems() const override { return Base::HasSelectedItems(); }
  ItemPtr SelectedItem() const override { return Base::SelectedItem(); }
  // Null clears; an item selects the folder of the same path in this tree (its parent opened), or nothing.
  void SetSelectedItem(const ItemPtr& item) override;
  const Items& SelectedItems() const override { return Base::SelectedItems(); }

  // ---- State ----
  const ItemPtr& RootFolder() const { return m_root; }
  void SetRootFolder(ItemPtr root);
  QvSL::IProjectAsync* Project() const { return m_project.Get(); }

  // ---- Data source ----
  UIControls::HierarchicalDataFlags GetFlags() override;
  UIControls::HierarchicalDataItemFlags GetItemFlags(const ItemPtr& item) override;
  ItemPtr GetParent(const ItemPtr& item) override { return item ? item->Parent.lock() : nullptr; }
  bool HasChildren(const ItemPtr& parent) override;
  std::optional<std::vector<ItemPtr>> GetChildren(const ItemPtr& parent) override;
  int IndexOf(const ItemPtr& parent, const ItemPtr& item) override;

  // ---- Calls of the project window, after the store changed ----
  // A folder's row shows its name again, among its siblings where the name now sorts.
  void UpdateProjectItem(const ItemPtr& item);
  void ChangeParent(const ItemPtr& item, const ItemPtr& oldParent);
  // The store deleted these already: their rows go without ItemsRemoved, which would delete them a second time.
  void RemoveProjectItemsFromTree(const std::vector<ItemPtr>& items);
  void AddItem(const ItemPtr& parent, const ItemPtr& folder) { AddItem(parent, folder, true, true); }
  void AddItem(const ItemPtr& parent, const ItemPtr& folder, bool select, bool expand);
  // After a root check and the user's confirmation.
  void RemoveSelectedItems();

  // ---- Commands (the running store steps, for callers that wait for them) ----
  VornEngine::Task<> CreateFolderAsync();
  VornEngine::Task<> DuplicateAsync();
  VornEngine::Task<> MoveAsync(std::vector<ItemPtr> items, ItemPtr target);
  VornEngine::Task<> DropExternalObjectsAsync();

  // ---- Hooks ----
  void OnSelectAll() override;
  void OnDelete() override { RemoveSelectedItems(); }
  void OnDuplicate() override { DuplicateAsync().Forget(); }
  void OnExternalObjectDrop() override;
  void OnItemDragEnter() override;
  void OnItemsDrop() override;
  void OnItemsRemoved() override;
  void OnItemBeginEdit() override;
  void OnItemEndEdit() override;
  void OnItemDoubleClick() override;

 protected:
  void AddItem(const ItemPtr& parent, const ItemPtr& folder, const std::vector<std::string>& existingNames) {
    AddItem(parent, folder, existingNames, true, true);
  }
  void AddItem(const ItemPtr& parent, const ItemPtr& folder, const std::vector<std::string>& existingNames,
               bool select, bool expand);
  bool CanRename(const ItemPtr& item, const std::string& newName) const;
  bool CanDisplay(const ItemPtr& item) const { return item && item->IsFolder(); }
  // Null dragged objects: any folder may receive them.
  bool CanDrop(const ItemPtr& target, const Sequence& dragItems) const;
  bool CanCreatePrefab(const ItemPtr& target, const Sequence& objects) const;

  void OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) override;
  void OnContextMenu(MenuItemViewModelList& menuItems) override;
  bool AllowDropExternalObjects() override;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SelectFolder(const ItemPtr& item) override { SetSelectedItem(item); }
  // Moves the folder's row to where its name sorts among the parent's other folders, named existingNames.
  void PlaceAmongSiblings(const ItemPtr& parent, const ItemPtr& folder, const std::vector<std::string>& existingNames);
  // The first selected folder has a parent (the root may not be duplicated or deleted).
  bool HasSelectedChildFolder() const;
  std::string Text(const char* id, const char* fallback) const;
  // Logs a store call's failure and tells the user which operation failed.
  void ReportFailure(std::exception_ptr failure, const char* operation) const;
  // A move of dragged folders onto a target row, which the tree has shown open since the drop.
  VornEngine::Task<> MoveIntoOpenedTargetAsync(std::vector<ItemPtr> items, ItemPtr target);

  ItemPtr m_root;
  // The target of a drop the store has not answered yet.
  ItemPtr m_dropTarget;
  // The folder whose row came last. The store announces a folder it made before the creating call resumes, and the
  // project window adds the row then, with the selection it wants: the call must not add it a second time.
  std::weak_ptr<QvSL::ProjectItem> m_lastAdded;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  std::string m_oldName;
  // Off while the store's own deletions take rows out.
  bool m_raiseItemsRemoved = true;
  bool m_registered = false;
};

}  // namespace Arbelt::DaRevadi::ViewModels
