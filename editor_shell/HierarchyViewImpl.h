#pragma once
// The Hierarchy window's logic: makes the tree from the window's template, binds the exposed objects to it (the
// roots in sibling order, or with a filter every match by name in one flat list, rebound 0.3 s after the last
// keystroke), colours and limits the rows, supplies children on expansion and keeps the tree and the editor's
// selection in step both ways. Rows dragged out go to the editor's drag service; rows dropped inside the tree move
// their objects with one undo step; object templates dragged in from the project are made where the drop marker
// shows (HierarchyViewImplDrag.cpp). The steps are virtual so a subclass placed on the window's object can replace
// them.

#include <limits>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/IQvE.h"
#include "core/IDragDrop.h"
#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "editor_shell/HierarchyTemplateCopier.h"
#include "editor_shell/IQvStudio.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/reflection/Value.h"
#include "project_store/IProjectAsync.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/ItemDropAction.h"
#include "ui_controls/ItemDropCancelArgs.h"
#include "ui_controls/PointerEventArgs.h"
#include "ui_controls/ItemsCancelArgs.h"
#include "ui_controls/MenuItemInfo.h"
#include "ui_controls/MenuItemValidationArgs.h"
#include "ui_controls/SelectionChangedArgs.h"
#include "ui_controls/VirtualizingItemExpandingArgs.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItemDataBindingArgs.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
class Record;
}  // namespace Arbelt::QvCommon

namespace Arbelt::UIControls {
class VirtualizingTreeViewItem;
}

namespace VornEngine::UI {
class Text;
}

namespace Arbelt::DaRevadi {

class HierarchyView;

// The template copy's steps (InstantiatePrefab, ExposePrefabInstance, OnActivatePrefabInstance) are
// HierarchyTemplateCopier's.
class HierarchyViewImpl : public VornEngine::ScriptBehaviour, public HierarchyTemplateCopier {
 public:
  UIControls::VirtualizingTreeView* TreeView() const { return m_treeView.Get(); }
  QvCommon::IQvStudio* Editor() const { return m_editor.Get(); }
  QvSL::IProjectAsync* Project() const { return m_project.Get(); }
  // The drop marker's position at the last step of an outside drag.
  UIControls::ItemDropAction LastDropAction() const { return m_lastDropAction; }
  // The filter is null, empty or white space only.
  bool IsFilterEmpty() const;
  // The object's name contains the filter, both lower-cased; the filter is not trimmed.
  bool Filter(const QvCommon::ExposeToEditor& object) const;

  virtual void OnFiltering(std::string value);
  // Opens the object's ancestors from the root down, then the object when it has children; not with a filter.
  virtual void Expand(QvCommon::ExposeToEditor* item);
  // Appends Duplicate, Delete and Rename.
  virtual void OnContextMenu(UIControls::MenuItemList& menuItems);
  void OpenContextMenu();
  virtual void SelectAll();
  virtual void BindGameObjects(bool forceUseCache, bool updateSelection);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

  virtual void EnableHierarchy();
  virtual void DisableHierarchy();
  virtual void OnSceneLoading() { DisableHierarchy(); }
  virtual void OnSceneLoaded() { EnableHierarchy(); }
  virtual void OnPlaymodeStateChanged() { BindGameObjects(false, true); }
  virtual void OnItemExpanding(VornEngine::Object* sender, UIControls::VirtualizingItemExpandingArgs& args);
  virtual void OnRuntimeSelectionChanged(const QvCommon::ObjectArray& unselected);
  virtual void OnSelectionChanged(VornEngine::Object* sender, UIControls::SelectionChangedArgs& args);
  virtual void OnTreeViewSelectionChanged(const std::optional<UIControls::ItemList>& oldItems,
                                          const std::optional<UIControls::ItemList>& newItems);
  virtual void OnItemDataBinding(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  virtual void OnItemDoubleClicked(VornEngine::Object* sender, UIControls::ItemArgs& args);
  // The right button opens the context menu.
  virtual void OnItemClick(VornEngine::Object* sender, UIControls::ItemArgs& args);
  virtual void RenameValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void RenameContextMenuCmd(std::string command);
  virtual void DuplicateValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void DuplicateContextMenuCmd(std::string command);
  virtual void DeleteValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args);
  virtual void DeleteContextMenuCmd(std::string command);
  virtual void OnItemBeginEdit(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  // Empty text or an Escape keeps the name; a new name is one undo step.
  virtual void OnItemEndEdit(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);

  // ---- Rows dragged out and dropped inside ----
  virtual void OnItemDragEnter(VornEngine::Object* sender, UIControls::ItemDropCancelArgs& args);
  virtual void OnItemDragExit(VornEngine::Object*) {}
  virtual void OnTreeViewPointerEnter(VornEngine::Object* sender, UIControls::PointerEventArgs& args);
  virtual void OnTreeViewPointerExit(VornEngine::Object* sender, UIControls::PointerEventArgs& args);
  virtual void OnItemBeginDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  virtual void OnItemDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  // Records where the dragged objects were; never cancels.
  virtual void OnItemBeginDrop(VornEngine::Object* sender, UIControls::ItemDropCancelArgs& args);
  // Moves the dragged objects as the tree moved their rows and records where they went.
  virtual void OnItemDrop(VornEngine::Object* sender, UIControls::ItemDropArgs& args);
  virtual void OnItemEndDrag(VornEngine::Object* sender, UIControls::ItemArgs& args);
  // The undo and redo step of a drop's two marker records: rebinds the tree once every moved transform is back
  // in place, and reports no change so one user undo or redo covers the whole move.
  virtual bool RefreshTree(QvCommon::Record& record, bool isRedo);
  // Items whose object may not be deleted leave the list, last first.
  virtual void OnItemsRemoving(VornEngine::Object* sender, UIControls::ItemsCancelArgs& args);

  // ---- Registry ----
  virtual void OnObjectAwaked(QvCommon::ExposeToEditor* object);
  virtual void OnObjectEnabled(QvCommon::ExposeToEditor* object);
  virtual void OnObjectDisabled(QvCommon::ExposeToEditor* object);
  virtual void OnObjectDestroying(QvCommon::ExposeToEditor* object);
  virtual void OnObjectMarkAsDestroyedChanged(QvCommon::ExposeToEditor* object);
  // Places a restored object before its next exposed sibling.
  virtual void SetSiblingIndex(QvCommon::ExposeToEditor* object);
  // The engine's own parent hook stays callable beside the registry's.
  using VornEngine::ScriptBehaviour::OnParentChanged;
  virtual void OnParentChanged(QvCommon::ExposeToEditor* object, QvCommon::ExposeToEditor* oldParent,
                               QvCommon::ExposeToEditor* newParent);
  virtual void OnNameChanged(QvCommon::ExposeToEditor* object);
  // Into the filtered list at the place its name sorts to.
  void AddSortedByName(QvCommon::ExposeToEditor* object);

  // ---- Templates dragged in from the project ----
  // Some dragged item is an object template of the project.
  virtual bool CanDrop(const QvCommon::DragItems& dragObjects);
  virtual void OnDragEnter(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDragLeave(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDrag(VornEngine::UI::PointerEventData& eventData);
  // Loads the dragged templates and places copies where the marker showed; a failed load makes nothing and is
  // the task's fault.
  virtual VornEngine::Task<> OnDrop(VornEngine::UI::PointerEventData& eventData);
  void OnAssetItemsLoaded(const QvSL::VornObjects& loaded, QvCommon::ExposeToEditor* dropTarget,
                          UIControls::VirtualizingTreeViewItem* dropTargetRow);

 private:
  // The editor selection's scene objects that the tree may show selected.
  UIControls::ItemList SelectableSelection() const;
  // While alive, removals the registry causes skip the user's deletion veto; the handler comes back on every path.
  class RemovalHandlersDetached {
   public:
    explicit RemovalHandlersDetached(HierarchyViewImpl& owner) : m_owner(owner) { m_owner.m_itemsRemoving.Reset(); }
    ~RemovalHandlersDetached() { m_owner.AttachRemovalHandlers(); }
    RemovalHandlersDetached(const RemovalHandlersDetached&) = delete;
    RemovalHandlersDetached& operator=(const RemovalHandlersDetached&) = delete;

   private:
    HierarchyViewImpl& m_owner;
  };
  void AttachRemovalHandlers();
  // Only the first touch holds: the held object becomes the active one and the context menu opens.
  void OnItemHold(VornEngine::Object* sender, UIControls::ItemArgs& args);
  std::vector<QvCommon::ExposeToEditor*> SelectedObjects() const;
  QvCommon::GameObjectArray SelectedGameObjects() const;
  // The row's label when the object's row is on screen.
  VornEngine::UI::Text* VisibleLabel(QvCommon::ExposeToEditor* object) const;
  void SetCursor(QvCommon::KnownCursor cursor);
  // The first of a drop's two undo groups: a marker record and where each dragged object is.
  void RecordPlacesBeforeDrop(const UIControls::ItemDropArgs& args);
  // Records each transform's place with a begin record.
  void BeginRecordPlaces(const std::vector<VornEngine::Transform*>& transforms);
  // Gives the copy the target's place among its siblings, in the scene and in the tree.
  void PlaceBeside(QvCommon::ExposeToEditor* copy, QvCommon::ExposeToEditor* target,
                   UIControls::VirtualizingTreeViewItem* targetRow, bool after);

  bool m_lockSelection = false;
  bool m_isSpawningPrefab = false;
  // The tree's begin-drop notice recorded the places of the drop under way.
  bool m_dropRecordBegun = false;
  UIControls::ItemDropAction m_lastDropAction = UIControls::ItemDropAction::None;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_editor;
  VornEngine::Ref<HierarchyView> m_hierarchyView;
  // The object whose name the open rename records for undo.
  VornEngine::Ref<QvCommon::ExposeToEditor> m_renamed;
  float m_applyFilterTime = 0.0f;
  std::string m_filter;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  bool m_inert = true;

  std::vector<VornEngine::SceneObject*> m_rootGameObjects;
  std::vector<VornEngine::ScopedConnection> m_treeConnections;
  std::vector<VornEngine::ScopedConnection> m_windowConnections;
  VornEngine::ScopedConnection m_itemsRemoving;
  std::vector<VornEngine::ScopedConnection> m_liveConnections;
  VornEngine::ScopedConnection m_sceneLoading;
  VornEngine::ScopedConnection m_sceneLoaded;
};

}  // namespace Arbelt::DaRevadi
