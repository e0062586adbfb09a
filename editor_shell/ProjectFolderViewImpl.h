#pragma once
// The project folder window's logic: shows the items the project window hands it (subfolders first, then assets,
// each by name), binds every row's label and ProjectItemView, renames in place by the store's name rule, keeps
// the list's and the editor's selections in step, moves dragged rows into folders, makes an object template of the
// first editable scene object dropped on it, and offers the item and area context menus and their commands. Store
// results come back through SetItems, InsertItems, Remove and OnDeleted. It is the fallback IProjectFolder.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "core/KnownCursor.h"
#include "editor_shell/IProjectFolder.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/reflection/Value.h"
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
#include "ui_controls/PointerEventArgs.h"
#include "ui_controls/SelectionChangedArgs.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItemDataBindingArgs.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace VornEngine::UI {
class Text;
}

namespace Arbelt::DaRevadi {

class ProjectFolderView;

class ProjectFolderViewImpl : public VornEngine::ScriptBehaviour, public IProjectFolder {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Items = std::vector<ItemPtr>;

  ProjectFolderViewImpl() = default;
  // Added to a live window, never copied with a template: its subscriptions are its own.
  ProjectFolderViewImpl(const ProjectFolderViewImpl&) = delete;
  ProjectFolderViewImpl& operator=(const ProjectFolderViewImpl&) = delete;

  // ---- IProjectFolder ----
  FolderEvent<UIControls::ItemDataBindingArgs>& ItemDataBinding() override { return m_itemDataBinding; }
  FolderEvent<ProjectTreeCancelEventArgs>& ItemsDeleting() override { return m_itemsDeleting; }
  FolderEvent<ProjectTreeEventArgs>& ItemsDeleted() override { return m_itemsDeleted; }
  FolderEvent<ProjectTreeEventArgs>& ItemDoubleClick() override { return m_itemDoubleClick; }
  FolderEvent<ProjectTreeRenamedEventArgs>& ItemRenamed() override { return m_itemRenamed; }
  FolderEvent<ProjectTreeEventArgs>& SelectionChanged() override { return m_selectionChanged; }
  FolderEvent<ProjectTreeEventArgs>& ItemOpen() override { return m_itemOpen; }
  FolderEvent<ProjectTreeCancelEventArgs>& ValidateContextMenuOpenCommand() override { return m_validateOpen; }
  FolderEvent<ProjectTreeContextMenuEventArgs>& ContextMenu() override { return m_contextMenu; }
  VornEngine::Event<VornEngine::Object*>& Destroyed() override { return m_destroyed; }
  void CreateAsset(VornEngine::Object* asset, ItemPtr folder) override;
  // After the veto and the confirmation, removes the selected rows (ItemsDeleted tells the rest) and clears the
  // editor's selection without an undo step.
  void DeleteSelectedItems() override;
  void Rename(ItemPtr item, std::string newName) override;

  // ---- Accessors ----
  // The selected project items; none when the list has no selection.
  std::optional<Items> SelectedItems() const;
  QvSL::IProjectAsync* Project() const { return m_project.Get(); }
  QvCommon::IQvStudio* Editor() const { return m_editor.Get(); }
  ProjectFolderView* Window() const { return m_projectFolderView.Get(); }
  UIControls::VirtualizingTreeView* ListBox() const { return m_listBox.Get(); }
  // Off while the project window sets the editor's selection from the list's.
  bool HandleEditorSelectionChange() const { return m_handleEditorSelectionChange; }
  void SetHandleEditorSelectionChange(bool value) { m_handleEditorSelectionChange = value; }
  // The folders whose contents are shown; none when nothing is.
  const std::optional<Items>& Folders() const { return m_folders; }

  // ---- Contents ----
  virtual bool CanDisplayItem(const ItemPtr&) const { return true; }
  // Nulls show nothing; otherwise the items (folders first, then the rest, each by name) with the editor's
  // selection shown among them.
  virtual void SetItems(std::optional<Items> folders, std::optional<Items> items, bool reload);
  // Items inside a shown folder join the list at their place; the last one inserted is selected on request.
  virtual void InsertItems(const Items& items, bool selectAndScroll);
  // Rows of items that left the shown folders go without an ItemsDeleted.
  virtual void Remove(const Items& items);
  // Rows of items the store deleted go, with ItemsDeleted.
  void OnDeleted(const Items& items);
  // Applies the name rule when the store maps the renamed scene object to a shown item; a refusal names the
  // object back.
  virtual void OnNameChanged(QvCommon::ExposeToEditor* object);

  // ---- Drags from other windows ----
  virtual void OnDragEnter(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDragLeave(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDrag(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDrop(VornEngine::UI::PointerEventData& eventData);

  // ---- Selection ----
  // The shown items of the editor's selected objects become the list's selection.
  virtual void EditorSelectionChanged();

  // ---- Menus and commands ----
  // The item menu: Create/Folder, Create/Material, Create/Animation Clip, Open, Duplicate, Delete, Rename.
  virtual void OnContextMenu(UIControls::MenuItemList& menuItems);
  virtual void CreateValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  // An empty command (the item menu) makes the folder in the selected folder; "CurrentFolder" (the area menu) in
  // the first shown folder, then inserts and selects it.
  virtual void CreateFolderContextMenuCmd(std::string command);
  virtual void OpenValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void OpenContextMenuCmd(std::string command);
  virtual void DuplicateValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void DuplicateContextMenuCmd(std::string command);
  virtual void DeleteValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void DeleteContextMenuCmd(std::string command);
  virtual void RenameValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void RenameContextMenuCmd(std::string command);
  virtual void SelectAll();

  // The running store steps, for callers that wait for them.
  VornEngine::Task<> CreateFolderAsync(std::string command);
  VornEngine::Task<> CreateAssetAsync(VornEngine::Object* asset, ItemPtr folder);
  VornEngine::Task<> DuplicateAsync(Items items);
  VornEngine::Task<> MoveAsync(Items items, ItemPtr target);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void DataBind(bool clear);
  Reflection::Value PersistentID(const ItemPtr& item) const;
  // The name rule: applied in memory and ItemRenamed raised when it changes the name; the label shows the name.
  bool TryRename(const ItemPtr& item, const std::string& text, VornEngine::UI::Text* label);
  VornEngine::UI::Text* VisibleLabel(const ItemPtr& item) const;
  ItemPtr FirstFolder() const;
  std::string Text(const char* id, const char* fallback) const;
  void SetCursor(QvCommon::KnownCursor cursor) const;
  void OpenMenu(UIControls::MenuItemList menuItems, Items items);
  // The three Create entries; the folder entry carries the command and a validation only in the item menu.
  void AddCreateEntries(UIControls::MenuItemList& menuItems, bool areaMenu);
  void CreateAssetOfType(const Reflection::TypeInfo* type, const std::string& name, const std::string& command);

  void OnItemDataBinding(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemBeginDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnItemDragEnter(VornEngine::Object* sender, UIControls::ItemDropCancelArgs& args);
  void OnItemDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnItemDragExit(VornEngine::Object* sender);
  void OnItemDrop(VornEngine::Object* sender, UIControls::ItemDropArgs& args);
  void OnItemEndDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnItemsRemoved(VornEngine::Object* sender, UIControls::ItemsRemovedArgs& args);
  void OnItemDoubleClick(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnItemBeginEdit(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemEndEdit(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  void OnListSelectionChanged(VornEngine::Object* sender, UIControls::SelectionChangedArgs& args);
  void OnItemClick(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnClick(VornEngine::Object* sender, UIControls::PointerEventArgs& args);
  void OnItemHold(VornEngine::Object* sender, UIControls::ItemArgs& args);
  void OnHold(VornEngine::Object* sender, UIControls::PointerEventArgs& args);
  void OpenItemMenu(const UIControls::ItemList& items);
  void OpenAreaMenu();

  FolderEvent<UIControls::ItemDataBindingArgs> m_itemDataBinding;
  FolderEvent<ProjectTreeCancelEventArgs> m_itemsDeleting;
  FolderEvent<ProjectTreeEventArgs> m_itemsDeleted;
  FolderEvent<ProjectTreeEventArgs> m_itemDoubleClick;
  FolderEvent<ProjectTreeRenamedEventArgs> m_itemRenamed;
  FolderEvent<ProjectTreeEventArgs> m_selectionChanged;
  FolderEvent<ProjectTreeEventArgs> m_itemOpen;
  FolderEvent<ProjectTreeCancelEventArgs> m_validateOpen;
  FolderEvent<ProjectTreeContextMenuEventArgs> m_contextMenu;
  VornEngine::Event<VornEngine::Object*> m_destroyed;
  std::unordered_map<Reflection::Value, ItemPtr> m_idToItem;
  Items m_items;
  std::optional<Items> m_folders;
  bool m_handleEditorSelectionChange = true;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_editor;
  VornEngine::Ref<ProjectFolderView> m_projectFolderView;
  bool m_raiseSelectionChange = true;
  bool m_raiseItemDeletedEvent = true;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_listBox;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_windowManager;

  bool m_registered = false;
  std::vector<VornEngine::ScopedConnection> m_listConnections;
  std::vector<VornEngine::ScopedConnection> m_editorConnections;
  std::vector<VornEngine::ScopedConnection> m_windowConnections;
};

}  // namespace Arbelt::DaRevadi
