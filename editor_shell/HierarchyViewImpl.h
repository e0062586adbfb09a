#pragma once
// The Hierarchy window's logic: makes the tree from the window's template, binds the exposed objects to it (the
// roots in sibling order, or with a filter every match by name in one flat list, rebound 0.3 s after the last
// keystroke), colours and limits the rows, supplies children on expansion and keeps the tree and the editor's
// selection in step both ways. The steps are virtual so a subclass placed on the window's object can replace them.

#include <limits>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IQvStudio.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/Value.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/ItemsCancelArgs.h"
#include "ui_controls/MenuItemInfo.h"
#include "ui_controls/MenuItemValidationArgs.h"
#include "ui_controls/SelectionChangedArgs.h"
#include "ui_controls/VirtualizingItemExpandingArgs.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItemDataBindingArgs.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace VornEngine::UI {
class Text;
}

namespace Arbelt::DaRevadi {

class HierarchyView;

class HierarchyViewImpl : public VornEngine::ScriptBehaviour {
 public:
  UIControls::VirtualizingTreeView* TreeView() const { return m_treeView.Get(); }
  QvCommon::IQvStudio* Editor() const { return m_editor.Get(); }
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
  // Empty text keeps the name; the new name is not recorded for undo.
  virtual void OnItemEndEdit(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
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

  bool m_lockSelection = false;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_editor;
  VornEngine::Ref<HierarchyView> m_hierarchyView;
  float m_applyFilterTime = 0.0f;
  std::string m_filter;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  bool m_inert = true;

  std::vector<VornEngine::SceneObject*> m_rootGameObjects;
  std::vector<VornEngine::ScopedConnection> m_treeConnections;
  VornEngine::ScopedConnection m_itemsRemoving;
  std::vector<VornEngine::ScopedConnection> m_liveConnections;
  VornEngine::ScopedConnection m_sceneLoading;
  VornEngine::ScopedConnection m_sceneLoaded;
};

}  // namespace Arbelt::DaRevadi
