#pragma once
// The project window's contents list: the items of the folders the tree selected, folders first, then assets, each
// by name, in one flat list. Creates folders, materials and animation clips, opens folders and scenes, duplicates,
// deletes, renames and moves items, saves scene objects dropped on it as object templates, and can follow the
// editor's object selection. Renames and removals only raise events: the project window carries them to the store
// and calls back SetItems, InsertItems, Remove and OnRemoved. While it lives it is the fallback
// IProjectFolderViewModel. Names clash ignoring case, as in the folder tree.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/InterfaceRef.h"
#include "editor_shell/ProjectContents.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/reflection/Value.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"
#include "view_models/HierarchicalDataViewModel.h"
#include "view_models/base/IProjectFolderViewModel.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace Arbelt::DaRevadi::ViewModels {

class ProjectFolderViewModel : public HierarchicalDataViewModel<std::shared_ptr<QvSL::ProjectItem>>,
                               public Models::IProjectFolderViewModel {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Base = HierarchicalDataViewModel<ItemPtr>;
  using Items = Base::Items;
  using ItemList = std::vector<ItemPtr>;
  using ContextMenuEvent = Base::ContextMenuEvent;

  VornEngine::Event<const Items&, const Items&> SelectionChanged;
  VornEngine::Event<const ItemList&> ItemsRemoved;
  VornEngine::Event<const ItemPtr&, const std::string&> ItemRenamed;

  ProjectFolderViewModel() = default;
  ProjectFolderViewModel(const ProjectFolderViewModel&) = delete;
  ProjectFolderViewModel& operator=(const ProjectFolderViewModel&) = delete;

  // ---- IProjectFolderViewModel ----
  ContextMenuEvent& ContextMenuOpened() override { return Base::ContextMenuOpened; }
  ItemEvent& ItemOpen() override { return m_itemOpen; }
  bool HasSelectedItems() const override { return Base::HasSelectedItems(); }
  ItemPtr SelectedItem() const override { return Base::SelectedItem(); }
  void SetSelectedItem(const ItemPtr& item) override { Base::SetSelectedItem(item); }
  const Items& SelectedItems() const override { return Base::SelectedItems(); }
  const std::optional<ItemList>& Folders() const override { return m_folders; }

  // ---- State ----
  bool HandleEditorSelectionChange() const { return m_handleEditorSelectionChange; }
  void SetHandleEditorSelectionChange(bool value) { m_handleEditorSelectionChange = value; }
  QvSL::IProjectAsync* Project() const { return m_project.Get(); }

  // ---- Data source (a flat list) ----
  UIControls::HierarchicalDataFlags GetFlags() override;
  UIControls::HierarchicalDataItemFlags GetItemFlags(const ItemPtr&) override {
    return UIControls::HierarchicalDataItemFlags::Default;
  }
  std::optional<ItemList> GetChildren(const ItemPtr&) override { return m_items; }

  // ---- Calls of the project window, after the store answered ----
  // Null folders or items show nothing (the rows are left to the caller).
  void SetItems(std::optional<ItemList> folders, std::optional<ItemList> items, bool reload);
  // Items the store made or moved in; only those of shown folders are taken.
  void InsertItems(const ItemList& items, bool selectAndScrollIntoView);
  // Items that moved away: no ItemsRemoved, they were not deleted.
  void Remove(const ItemList& items);
  // Items the store deleted.
  void OnRemoved(const ItemList& items);
  // An item the store may have renamed: a listed one's row shows its name again, where the name now sorts.
  void UpdateItem(const ItemPtr& item);
  void Rename(const ItemPtr& item, const std::string& newName);
  void DeleteSelectedItems();
  void EditorSelectionChanged();

  // ---- Commands (the running store steps, for callers that wait for them) ----
  // A non-empty command means the current folder, an empty one the selected item.
  VornEngine::Task<> CreateFolderAsync(std::string command);
  VornEngine::Task<> CreateAssetAsync(VornEngine::Object* asset, ItemPtr folder);
  VornEngine::Task<> DuplicateAsync(ItemList items);
  VornEngine::Task<> MoveAsync(ItemList items, ItemPtr target);
  VornEngine::Task<> DropExternalObjectsAsync();

  // ---- Hooks ----
  void OnSelectAll() override;
  void OnDuplicate() override;
  void OnDelete() override { DeleteSelectedItems(); }
  void OnExternalObjectDrop() override { DropExternalObjectsAsync().Forget(); }
  void OnItemDragEnter() override;
  void OnItemsDrop() override;
  void OnItemsRemoved() override;
  void OnItemBeginEdit() override;
  void OnItemEndEdit() override;
  void OnItemDoubleClick() override;

 protected:
  bool CanDisplay(const ItemPtr& item) const { return item != nullptr; }
  bool CanRename(const ItemPtr& item, const std::string& newName) const;
  void OnObjectNameChanged(QvCommon::ExposeToEditor* object);
  void OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) override;
  void OnContextMenu(MenuItemViewModelList& menuItems) override;
  bool AllowDropExternalObjects() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ItemPtr CurrentFolder() const { return m_folders && !m_folders->empty() ? m_folders->front() : nullptr; }
  // The folder a command works in: the current folder for a non-empty command, else the selected item.
  ItemPtr CommandFolder(const std::string& command) const;
  bool SelectedIsNoneOrFolder() const;
  // The folder outside objects would land in: the target row, else the current folder when it is the only one.
  ItemPtr ExternalDropFolder() const;
  void CreateAsset(const std::string& command, const ProjectContents::CreatableAsset& kind, const std::string& name);
  Reflection::Value PersistentID(const ItemPtr& item) const;
  std::string Text(const char* id, const char* fallback) const;

  ItemEvent m_itemOpen;
  bool m_handleEditorSelectionChange = false;
  bool m_raiseSelectionChange = true;
  bool m_raiseItemDeleted = true;
  // On while a refused scene name is given back, so the registry's notice of that rename is not taken as a new one.
  bool m_renamingObjectBack = false;
  std::unordered_map<Reflection::Value, ItemPtr> m_idToItem;
  std::optional<ItemList> m_items;
  std::optional<ItemList> m_folders;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  std::string m_oldName;
  std::vector<VornEngine::ScopedConnection> m_editorConnections;
  bool m_registered = false;
};

}  // namespace Arbelt::DaRevadi::ViewModels
