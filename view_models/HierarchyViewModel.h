#pragma once
// The hierarchy window's view model: a tree of the scene's exposed objects, kept in step with the object registry
// by its change notices. A name filter turns the tree into a flat, name-sorted list. While a scene loads it listens
// to nothing, so the half-loaded scene never reaches the tree; the editor selection is copied into the tree without
// being sent back. Objects marked destroyed (soft-deleted, so undo can bring them back) have no row.

#include <optional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "core/Record.h"
#include "editor_shell/HierarchyTemplateCopier.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "project_store/IProjectAsync.h"
#include "view_models/HierarchicalDataViewModel.h"
#include "view_models/MenuItemViewModel.h"
#include "view_models/base/IGroupingModel.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::DaRevadi::ViewModels {

// The template copy's steps (InstantiatePrefab, ExposePrefabInstance, OnActivatePrefabInstance) are the copier's.
class HierarchyViewModel : public HierarchicalDataViewModel<VornEngine::Ref<QvCommon::ExposeToEditor>>,
                           public HierarchyTemplateCopier {
 public:
  using Item = VornEngine::Ref<QvCommon::ExposeToEditor>;
  using Base = HierarchicalDataViewModel<Item>;

  // The bindable shape of a row; the rows themselves are the exposed objects.
  struct ExposeToEditorViewModel {
    bool ActiveInHierarchy = false;
    bool ActiveSelf = false;
    std::string Name;
  };

  QvSL::IProjectAsync* Project() const { return m_project.Get(); }
  const std::string& FilterText() const { return m_filterText; }
  void SetFilterText(std::string value);
  // White space only counts as no filter.
  bool IsFilterTextEmpty() const;

  // ---- Data source ----
  UIControls::HierarchicalDataFlags GetFlags() override { return UIControls::HierarchicalDataFlags::Default; }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const Item& item) override;
  Item GetParent(const Item& item) override;
  bool HasChildren(const Item& parent) override;
  std::optional<std::vector<Item>> GetChildren(const Item& parent) override;
  int IndexOf(const Item& parent, const Item& item) override;
  // Clears the destroyed mark and reparents keeping the world pose.
  void Add(const Item& parent, const Item& item) override;
  void Insert(const Item& parent, const Item& item, int index) override;
  // A soft delete: the object is only marked destroyed.
  void Remove(const Item& parent, const Item& item) override;
  // The filtered list is flat: nothing to open.
  void ExpandTo(const Item& item) override;

  // ---- Hooks ----
  void OnSelectAll() override;
  void OnDelete() override;
  void OnDuplicate() override;
  // One undo step per rename, recorded on the edited row; an empty name keeps the old one.
  void OnItemBeginEdit() override;
  void OnItemEndEdit() override;
  // The held row's object becomes the active object before the menu opens for it.
  void OnItemHold() override;
  // A drop is two undo groups: where the objects were, then where they went; each holds a record that rebuilds the
  // tree once the transforms are back, so undoing and redoing both show the replayed scene.
  void OnItemsBeginDrop() override;
  void OnItemsDrop() override;
  // Object templates from the project are copied where they are dropped, the editor busy while they load.
  void OnExternalObjectDrop() override { DropTemplatesAsync().Forget(); }
  VornEngine::Task<> DropTemplatesAsync();

 protected:
  virtual bool Filter(const Item& item) const;
  // The scene's roots live at most one frame.
  void OnLateUpdate() override { m_rootGameObjects.clear(); }
  virtual void Enable();
  virtual void Disable();
  virtual void OnSceneLoading() { Disable(); }
  virtual void OnSceneLoaded() { Enable(); }
  virtual void OnEditorSelectionChanged(const QvCommon::ObjectArray& /*unselected*/) {
    EditorSelectionToSelectedObjects();
  }
  virtual void OnPlaymodeStateChanged() { BindData(); }
  virtual void OnObjectAwaked(QvCommon::ExposeToEditor* object);
  virtual void OnObjectEnabled(QvCommon::ExposeToEditor* object) { RaiseActiveNotices(object); }
  virtual void OnObjectDisabled(QvCommon::ExposeToEditor* object) { RaiseActiveNotices(object); }
  virtual void OnObjectDestroying(QvCommon::ExposeToEditor* object);
  virtual void OnObjectMarkAsDestroyedChanged(QvCommon::ExposeToEditor* object);
  virtual void OnObjectParentChanged(QvCommon::ExposeToEditor* object, QvCommon::ExposeToEditor* oldParent,
                                     QvCommon::ExposeToEditor* newParent);
  virtual void OnObjectNameChanged(QvCommon::ExposeToEditor* object);
  // Adds the row to the flat list, placed among the rows by name.
  virtual void AddSortedByName(QvCommon::ExposeToEditor* object);
  // ---- Context menu: the entries' validators and commands ----
  void OnContextMenu(MenuItemViewModelList& menuItems) override;
  virtual void CreatePrefabValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args);
  virtual void CreatePrefabContextMenuCmd(const std::string& arg);
  virtual void DuplicateValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args);
  virtual void DuplicateContextMenuCmd(const std::string& arg);
  virtual void DeleteValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args);
  virtual void DeleteContextMenuCmd(const std::string& arg);
  virtual void RenameValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args);
  virtual void RenameContextMenuCmd(const std::string& arg);
  virtual void GroupValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args);
  // arg "Local" groups under the active object's parent.
  virtual void GroupContextMenuCmd(const std::string& arg);
  virtual void UngroupValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args);
  virtual void UngroupContextMenuCmd(const std::string& arg);

  // A drop on no row adds roots; with a filter nothing may be dropped on a row.
  bool AllowDropExternalObjects() override;
  virtual void OnProjectItemsLoaded(const QvSL::VornObjects& objects, const Item& dropTarget,
                                    DragDropAction action);
  // Acts only when isRedo is the record's old state; reports no further change.
  virtual bool RefreshTree(QvCommon::Record& record, bool isRedo);

  Models::IPlacementModel* PlacementModel() const { return m_placementModel.Get(); }
  Models::IGroupingModel* GroupingModel() const { return m_groupingModel.Get(); }
  // The selected items become the editor selection's exposed objects; nothing goes back to the editor.
  void EditorSelectionToSelectedObjects();

  void OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) override;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  static void RaiseActiveNotices(QvCommon::ExposeToEditor* object);
  std::vector<QvCommon::ExposeToEditor*> DraggedObjects() const;
  // The scene objects of the selected rows.
  std::vector<VornEngine::SceneObject*> SelectedGameObjects() const;
  bool AnySelectedAllows(bool QvCommon::ExposeToEditor::*permission) const;
  std::string Text(const char* id, const char* fallback) const;
  bool DropMovesRows() const { return TargetItem() && LastDragDropAction() != DragDropAction::None; }
  void AddRefreshRecord(bool oldState);
  void RecordPlacesBeforeDrop();
  // The editor selection's scene objects.
  std::vector<VornEngine::SceneObject*> EditorSelectionObjects() const;
  void SubscribeRegistry();
  // The root query may use the registry's cache in play mode or once after a filter change.
  bool UseCacheOnce();
  // A notice placing an object that came back before its next exposed sibling still alive.
  void SetSiblingIndex(QvCommon::ExposeToEditor* object);

  bool m_forceUseCache = false;
  std::string m_filterText;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  QvCommon::InterfaceRef<Models::IPlacementModel> m_placementModel;
  QvCommon::InterfaceRef<Models::IGroupingModel> m_groupingModel;
  std::vector<VornEngine::SceneObject*> m_rootGameObjects;
  // Removed by Disable, each from the event it was added to.
  std::vector<VornEngine::ScopedConnection> m_liveConnections;
  VornEngine::ScopedConnection m_sceneLoading;
  VornEngine::ScopedConnection m_sceneLoaded;
  // The row being renamed and its name before.
  Item m_editedItem;
  std::string m_nameBeforeEdit;
  // Set while dropped templates are copied: the registry's additions of the copies are placed by the drop.
  bool m_isSpawningPrefab = false;
  // The first undo group of the running drop is recorded.
  bool m_dropRecordBegun = false;
  // Set while the editor's selection is copied in, so that the copy is not sent back.
  bool m_copyingEditorSelection = false;
};

}  // namespace Arbelt::DaRevadi::ViewModels
