/*
 * Backs the contents list of the project window. The window pushes folders and items in through
 * SetItems, InsertItems, Remove and UpdateItem; these keep m_items in display order and tell the
 * control about each change by raising hierarchical data events. User actions go the other way:
 * menu commands, renames and drops become calls on the project store or events for the window. The
 * list also mirrors the editor's selection through m_idToItem, with flags that stop the mirrored
 * changes from echoing back. Store operations are coroutines, so those that touch the model after
 * waiting first check that it still exists.
 */
#include "view_models/ProjectFolderViewModel.h"

#include <algorithm>
#include <unordered_set>

#include "core/ExposeToEditor.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/ProjectDragDrop.h"
#include "editor_shell/ProjectItemRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopeGuard.h"
#include "project_store/base/IVornObjectFactory.h"

namespace Arbelt::DaRevadi::ViewModels {

using QvSL::ProjectItem;
using ItemPtr = ProjectFolderViewModel::ItemPtr;
using ItemList = ProjectFolderViewModel::ItemList;

namespace {

// Shared by the rename, drag and drop checks, so they agree on when two names clash.
constexpr NameComparison kComparison = NameComparison::IgnoreCase;
// Only needs to be non-empty: CommandFolder tests for an empty command and does not compare the
// text.
constexpr const char* kCurrentFolder = "CurrentFolder";

// A null item becomes an empty Value rather than a Value holding a null pointer.
Reflection::Value ValueOf(const ItemPtr& item) { return item ? Reflection::Value(item) : Reflection::Value(); }

UIControls::ItemList ListOf(const ::Binding::Sequence& sequence) {
  UIControls::ItemList list;
  list.reserve(static_cast<std::size_t>(sequence.Count()));
  for (const Reflection::Value& item : sequence) list.push_back(item);
  return list;
}

// Compares pointers, so two item objects with the same name count as different.
bool Holds(const ItemList& items, const ItemPtr& item) { return std::find(items.begin(), items.end(), item) != items.end(); }

}  // namespace

// ---- Life ----

void ProjectFolderViewModel::OnCreate() {
  Base::OnCreate();
  QvCommon::IOC::RegisterFallback<Models::IProjectFolderViewModel>(static_cast<Models::IProjectFolderViewModel*>(this));
  // Remembered so that OnDestroy unregisters only what was registered here.
  m_registered = true;
}

void ProjectFolderViewModel::OnEnable() {
  Base::OnEnable();
  // Resolved on each enable, because OnDisable lets the reference go.
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  if (QvCommon::IRuntimeSelection* selection = Selection())
    m_editorConnections.emplace_back(
        selection->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) { EditorSelectionChanged(); }));
  if (QvCommon::IQvStudio* editor = Editor(); editor && editor->Object())
    m_editorConnections.emplace_back(editor->Object()->NameChanged().Subscribe(
        [this](QvCommon::ExposeToEditor* object) { OnObjectNameChanged(object); }));
}

void ProjectFolderViewModel::OnDisable() {
  m_project = {};
  // The handlers capture this, so they are dropped while the model is disabled and subscribed
  // again by the next OnEnable.
  m_editorConnections.clear();
  Base::OnDisable();
}

void ProjectFolderViewModel::OnDestroy() {
  Base::OnDestroy();
  // The exchange clears the flag as it reads it, so a second call would not unregister again.
  if (std::exchange(m_registered, false))
    QvCommon::IOC::UnregisterFallback<Models::IProjectFolderViewModel>(
        static_cast<const Models::IProjectFolderViewModel*>(this));
}

std::string ProjectFolderViewModel::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(Localization(), id, std::string(fallback));
}

// Gives an empty Value when no project is open.
Reflection::Value ProjectFolderViewModel::PersistentID(const ItemPtr& item) const {
  QvSL::IProjectAsync* project = Project();
  return project ? project->Utils().ToPersistentID(item) : Reflection::Value();
}

// An empty command means the selected item, which may be null; any other text means the folder
// being shown.
ItemPtr ProjectFolderViewModel::CommandFolder(const std::string& command) const {
  return command.empty() ? Base::SelectedItem() : CurrentFolder();
}

// ---- Data source ----

UIControls::HierarchicalDataFlags ProjectFolderViewModel::GetFlags() {
  using Flags = UIControls::HierarchicalDataFlags;
  // Takes three abilities away from the default set and leaves the others as they are. Selecting
  // all is handled by OnSelectAll and deleting by DeleteSelectedItems instead.
  return Flags::Default & ~(Flags::CanSelectAll | Flags::CanRemove | Flags::CanReorder);
}

// ---- Calls of the project window ----

void ProjectFolderViewModel::SetItems(std::optional<ItemList> folders, std::optional<ItemList> items, bool reload) {
  // If either list is missing, the model goes to its "nothing shown" state. InsertItems, Remove,
  // UpdateItem and the create commands test for that state and do nothing.
  if (!folders || !items) {
    m_folders.reset();
    m_items.reset();
    m_idToItem.clear();
    return;
  }
  m_folders = std::move(folders);
  ItemList kept;
  for (const ItemPtr& item : *items)
    if (CanDisplay(item)) kept.push_back(item);
  m_idToItem.clear();
  // Folders are left out: the map serves to find the listed asset that belongs to an object
  // selected in the editor.
  for (const ItemPtr& item : kept)
    if (!item->IsFolder()) m_idToItem[PersistentID(item)] = item;
  m_items = ProjectContents::Ordered(kept);
  if (reload) {
    // The control drops every row before the new ones come, so no row of the old list is reused for a new item.
    std::optional<ItemList> shown = std::exchange(m_items, ItemList{});
    // Binds while m_items is an empty list, not an unset one; the real list is put back before the
    // second bind below.
    BindData();
    m_items = std::move(shown);
  }
  // The old selection may name items that are no longer listed, so it is cleared before the bind.
  // The editor's selection is applied afterwards, when the new rows and the ID map are in place.
  Base::SetSelectedItems(nullptr);
  BindData();
  EditorSelectionChanged();
}

void ProjectFolderViewModel::InsertItems(const ItemList& items, bool selectAndScrollIntoView) {
  if (!m_folders || !m_items) return;
  std::unordered_set<const ProjectItem*> listed;
  for (const ItemPtr& item : *m_items) listed.insert(item.get());
  ItemList added;
  for (const ItemPtr& item : items) {
    const ItemPtr parent = item ? item->Parent.lock() : nullptr;
    // Accepts an item only if its parent is one of the shown folders, it may be displayed and it
    // is not listed yet. Null items and items without a parent drop out here.
    if (parent && Holds(*m_folders, parent) && CanDisplay(item) && !listed.contains(item.get())) added.push_back(item);
  }
  added = ProjectContents::Ordered(added);
  if (added.empty()) return;
  // The list is in display order already: each new item goes where it sorts, after its equals, without sorting the
  // whole list again.
  std::unordered_set<const ProjectItem*> inserted;
  for (const ItemPtr& item : added) {
    // upper_bound finds the place behind equal entries: with sort keys 1, 2, 2, 3 a new 2 goes to
    // index 3. This relies on m_items being sorted by the same DisplaysBefore rule.
    m_items->insert(std::upper_bound(m_items->begin(), m_items->end(), item, ProjectContents::DisplaysBefore), item);
    inserted.insert(item.get());
    // An ID that is already mapped keeps its present item.
    if (!item->IsFolder()) m_idToItem.try_emplace(PersistentID(item), item);
  }
  // The loop runs over a copy, so a handler that changes m_items cannot disturb it.
  const ItemList shown = *m_items;
  // Goes from front to back so that each insert index fits the rows before it. For A, C with a new
  // B the events are Reset(A), ItemInserted(1, B), Reset(C).
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (inserted.contains(shown[i].get())) {
      RaiseHierarchicalDataChanged(Args::ItemInserted(static_cast<std::int32_t>(i), ValueOf(shown[i])));
    } else {
      RaiseHierarchicalDataChanged(Args::Reset(ValueOf(shown[i])));
    }
  }
  if (!selectAndScrollIntoView) return;
  // Scrolling is switched on just for this one selection change. The item selected is the last of
  // the new ones in display order, not the last one passed in.
  SetScrollIntoView(true);
  Base::SetSelectedItem(added.back());
  SetScrollIntoView(false);
}

void ProjectFolderViewModel::Remove(const ItemList& items) {
  if (!m_folders || !m_items) return;
  // While this is false, OnItemsRemoved does not raise ItemsRemoved, so a removal the window asked
  // for is not reported back to it as a deletion by the user. The guard restores the flag even if
  // a handler throws.
  m_raiseItemDeleted = false;
  VornEngine::ScopeGuard restore([this] { m_raiseItemDeleted = true; });
  for (const ItemPtr& item : items) {
    std::erase(*m_items, item);
    // The removal event is held back while a shown folder still has the item among its children.
    const bool stillShown = std::any_of(m_folders->begin(), m_folders->end(), [&](const ItemPtr& folder) {
      return folder && folder->Children && Holds(*folder->Children, item);
    });
    if (!stillShown) RaiseHierarchicalDataChanged(Args::ItemRemoved(ValueOf(item ? item->Parent.lock() : nullptr), ValueOf(item)));
  }
}

// Unlike Remove, this raises the event for each item without looking at the folders, and it passes
// no parent.
void ProjectFolderViewModel::OnRemoved(const ItemList& items) {
  for (const ItemPtr& item : items) {
    if (m_items) std::erase(*m_items, item);
    RaiseHierarchicalDataChanged(Args::ItemRemoved(Reflection::Value(), ValueOf(item)));
  }
}

void ProjectFolderViewModel::UpdateItem(const ItemPtr& item) {
  if (!m_items || !item) return;
  const auto at = std::find(m_items->begin(), m_items->end(), item);
  // An item that is not in the list is ignored, not added.
  if (at == m_items->end()) return;
  // The item has to come out first: its name may have changed, and the search below needs the
  // remaining range to be sorted.
  m_items->erase(at);
  const auto place = std::upper_bound(m_items->begin(), m_items->end(), item, ProjectContents::DisplaysBefore);
  // Taken before the insert, which invalidates the iterator.
  const auto index = static_cast<std::size_t>(place - m_items->begin());
  m_items->insert(place, item);
  RaiseHierarchicalDataChanged(Args::Reset(ValueOf(item)));
  if (m_items->size() < 2) return;
  // Tells the control where the row now belongs, relative to a neighbour. If B in B, C, D now
  // sorts last, the erase leaves C, D, the index is 2 and the row goes after entry 1, which is D.
  // At index 0 there is nothing before it, so the row is placed in front of entry 1.
  if (index == 0) {
    RaiseHierarchicalDataChanged(Args::PrevSiblingsChanged(ValueOf(item), ValueOf((*m_items)[1])));
  } else {
    RaiseHierarchicalDataChanged(Args::NextSiblingsChanged(ValueOf(item), ValueOf((*m_items)[index - 1])));
  }
}

void ProjectFolderViewModel::OnItemsRemoved() {
  Base::OnItemsRemoved();
  if (!HasSelectedItems()) return;
  // The selection is taken as the set of removed items. It is copied because handlers of
  // ItemsRemoved may change the selection.
  const ItemList removed = *Base::SelectedItems();
  for (const ItemPtr& item : removed) {
    if (m_items) std::erase(*m_items, item);
    // Without this, a later editor selection could still find the removed asset.
    if (item && !item->IsFolder()) m_idToItem.erase(PersistentID(item));
  }
  if (m_raiseItemDeleted) ItemsRemoved.Raise(removed);
}

// ---- Renames ----

bool ProjectFolderViewModel::CanRename(const ItemPtr& item, const std::string& newName) const {
  // Applies the same rule as Rename, so a name accepted here is one Rename will set.
  return item && ProjectItemRules::AcceptedName(*item, newName, kComparison).has_value();
}

void ProjectFolderViewModel::Rename(const ItemPtr& item, const std::string& newName) {
  if (!item) return;
  // The accepted name is what gets set, and it is returned separately from the typed text. An
  // empty result means refusal and leaves the item unchanged.
  const std::optional<std::string> accepted = ProjectItemRules::AcceptedName(*item, newName, kComparison);
  if (!accepted) return;
  const std::string oldName = item->Name().value_or("");
  item->SetName(*accepted);
  // Setting the name it already has raises no event.
  if (*accepted != oldName) ItemRenamed.Raise(item, oldName);
}

void ProjectFolderViewModel::OnItemBeginEdit() {
  Base::OnItemBeginEdit();
  // Kept because the edit writes into the item itself; OnItemEndEdit needs the earlier name.
  if (const ItemPtr& item = TargetItem()) m_oldName = item->Name().value_or("");
}

void ProjectFolderViewModel::OnItemEndEdit() {
  Base::OnItemEndEdit();
  const ItemPtr item = TargetItem();
  if (!item) return;
  const std::string edited = item->Name().value_or("");
  // Puts the old name back so that Rename checks the edit against the original state. Editing
  // "Rock" to "Stone" resets the item to "Rock", then Rename sets "Stone" and reports "Rock" as
  // the old name. A refused edit simply stays at "Rock".
  item->SetName(m_oldName);
  Rename(item, edited);
}

void ProjectFolderViewModel::OnObjectNameChanged(QvCommon::ExposeToEditor* object) {
  QvSL::IProjectAsync* project = Project();
  // The SetName at the end of this method can raise NameChanged again; the flag makes that nested
  // call return at once.
  if (m_renamingObjectBack || !project || !object) return;
  const ItemPtr item = project->Utils().ToProjectItem(object->SceneObject());
  if (!item) return;
  const std::string name = object->SceneObject()->Name();
  // An accepted name is copied to the item without raising ItemRenamed.
  if (const std::optional<std::string> accepted = ProjectItemRules::AcceptedName(*item, name, kComparison)) {
    item->SetName(*accepted);
    return;
  }
  // From here on the name was refused: the object gets the asset's name back, so the two stay the
  // same.
  const std::string kept = item->Name().value_or("");
  if (name == kept) return;
  // A warning, not a message box: the name is typed in the inspector, and a dialog would break the typing.
  VornEngine::Debug::LogWarning("The name \"" + name + "\" cannot be given to the asset \"" + kept + "\"");
  m_renamingObjectBack = true;
  VornEngine::ScopeGuard restore([this] { m_renamingObjectBack = false; });
  object->SceneObject()->SetName(kept);
}

// ---- Selection ----

void ProjectFolderViewModel::OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) {
  Base::OnSelectedItemsChanged(oldItems, newItems);
  // Silent while EditorSelectionChanged is copying the editor's selection into the list.
  if (m_raiseSelectionChange) SelectionChanged.Raise(oldItems, newItems);
}

void ProjectFolderViewModel::EditorSelectionChanged() {
  QvSL::IProjectAsync* project = Project();
  if (!m_handleEditorSelectionChange || !project) return;
  // The changes below come from the editor, so raising SelectionChanged for them would send them
  // back to where they came from.
  m_raiseSelectionChange = false;
  VornEngine::ScopeGuard restore([this] { m_raiseSelectionChange = true; });
  auto found = std::make_shared<ItemList>();
  if (QvCommon::IRuntimeSelection* selection = Selection())
    for (const VornEngine::Ref<VornEngine::Object>& object : selection->Objects()) {
      if (!object) continue;
      // Objects and list items are matched by persistent ID; objects that are not listed here are
      // passed over.
      const auto at = m_idToItem.find(project->Utils().ToPersistentID(object.Get()));
      if (at != m_idToItem.end()) found->push_back(at->second);
    }
  if (!found->empty()) {
    Base::SetSelectedItems(std::move(found));
    return;
  }
  if (!HasSelectedItems()) return;
  const ItemList& selected = *Base::SelectedItems();
  auto kept = std::make_shared<ItemList>();
  // No listed asset is selected in the editor, so items that stand for engine objects lose their
  // selection while the others keep it.
  std::copy_if(selected.begin(), selected.end(), std::back_inserter(*kept),
               [&](const ItemPtr& item) { return !project->Utils().IsVornObject(item); });
  // Acts only when some but not all items remain. With three selected, keeping one or two updates
  // the selection; keeping none or all three leaves it alone.
  if (!kept->empty() && kept->size() != selected.size()) Base::SetSelectedItems(std::move(kept));
}

void ProjectFolderViewModel::OnSelectAll() {
  // Selects from the model's own list; an unset list gives an empty selection.
  Base::SetSelectedItems(std::make_shared<const ItemList>(m_items.value_or(ItemList{})));
}

void ProjectFolderViewModel::OnItemDoubleClick() {
  Base::OnItemDoubleClick();
  if (const ItemPtr item = TargetItem()) m_itemOpen.Raise(item);
}

bool ProjectFolderViewModel::SelectedIsNoneOrFolder() const {
  const ItemPtr selected = Base::SelectedItem();
  // No selection counts as valid, so the create entries also work on an empty area.
  return !selected || selected->IsFolder();
}

// ---- Context menu ----

void ProjectFolderViewModel::OnContextMenu(MenuItemViewModelList& menuItems) {
  const bool onItem = TargetItem() != nullptr;
  const auto add = [&](std::string path, std::string command, std::function<void(const std::string&)> action,
                       std::function<bool()> valid) {
    auto item = std::make_shared<MenuItemViewModel>();
    item->Path = std::move(path);
    item->SetCommand(std::move(command));
    item->Action = std::move(action);
    // An entry without a check gets no Validate, which the menu adapter reports as valid.
    if (valid) item->Validate = [valid = std::move(valid)](MenuItemViewModel::ValidationArgs& args) { args.IsValid = valid(); };
    menuItems.push_back(std::move(item));
  };
  const auto noneOrFolder = [this] { return SelectedIsNoneOrFolder(); };
  const std::string create = Text("ID_DaRevadi_ProjectFolderView_Create", "Create") + "/";
  // On an item the folder goes into the selected folder, hence the empty command and the check. On
  // empty space it goes into the current folder and needs no check.
  add(create + Text("ID_DaRevadi_ProjectFolderView_Folder", "Folder"), onItem ? "" : kCurrentFolder,
      [this](const std::string& command) { CreateFolderAsync(command).Forget(); },
      onItem ? std::function<bool()>(noneOrFolder) : nullptr);
  if (QvSL::IProjectAsync* project = Project())
    for (const ProjectContents::CreatableAsset& kind : ProjectContents::CreatableAssets(*project)) {
      const std::string text = Text(("ID_DaRevadi_ProjectFolderView_" + std::string(kind.Key)).c_str(), kind.Fallback);
      const std::string name = ProjectContents::DefaultAssetName(kind, text);
      // Unlike a new folder, a new asset is aimed at the current folder even when the menu was
      // opened on an item. The kind and name are captured by value because they end with the loop
      // pass.
      add(create + text, kCurrentFolder, [this, kind, name](const std::string& command) { CreateAsset(command, kind, name); },
          noneOrFolder);
    }
  // The entries below act on the selection and make no sense on empty space.
  if (!onItem) return;
  // Items without a living parent, such as a root folder, can be neither duplicated nor deleted.
  const auto hasParent = [this] {
    const ItemPtr selected = Base::SelectedItem();
    return selected && !selected->Parent.expired();
  };
  add(Text("ID_DaRevadi_ProjectFolderView_Open", "Open"), "",
      [this](const std::string&) {
        if (const ItemPtr selected = Base::SelectedItem()) m_itemOpen.Raise(selected);
      },
      [this] {
        QvSL::IProjectAsync* project = Project();
        // Open needs exactly one selected item, and that must be a folder or a scene.
        if (!HasSelectedItems() || Base::SelectedItems()->size() != 1) return false;
        const ItemPtr& item = Base::SelectedItems()->front();
        return item->IsFolder() || (project && project->Utils().IsScene(item));
      });
  add(Text("ID_DaRevadi_ProjectFolderView_Duplicate", "Duplicate"), "", [this](const std::string&) { OnDuplicate(); },
      hasParent);
  add(Text("ID_DaRevadi_ProjectFolderView_Delete", "Delete"), "", [this](const std::string&) { DeleteSelectedItems(); },
      hasParent);
  add(Text("ID_DaRevadi_ProjectFolderView_Rename", "Rename"), "", [this](const std::string&) { SetIsEditing(true); },
      [] { return true; });
}

// ---- Create ----

VornEngine::Task<> ProjectFolderViewModel::CreateFolderAsync(std::string command) {
  QvSL::IProjectAsync* project = Project();
  if (!m_folders || !project) co_return;
  const ItemPtr parent = CommandFolder(command);
  if (!parent) co_return;
  // The model may be destroyed while the store works, so this reference is tested after the wait,
  // before any member is used.
  VornEngine::Ref<ProjectFolderViewModel> self(this);
  ItemList made;
  {
    // The inner block ends the busy state before the new row is inserted and selected.
    BusyScope busy(Editor());
    made = co_await ProjectContents::CreateUniqueFolderAsync(*project, parent,
                                                             Text("ID_DaRevadi_ProjectFolderView_Folder", "Folder"));
  }
  if (!self || made.empty() || !made.front()) co_return;
  // InsertItems looks at the item's parent, so the folder is attached first.
  parent->AddChild(made.front());
  // A folder made inside a selected subfolder is not a row of this list.
  if (parent == CurrentFolder()) InsertItems({made.front()}, true);
}

void ProjectFolderViewModel::CreateAsset(const std::string& command, const ProjectContents::CreatableAsset& kind,
                                         const std::string& name) {
  if (!m_folders) return;
  const ItemPtr parent = CommandFolder(command);
  auto* factory = QvCommon::IOC::Resolve<QvSL::IVornObjectFactory>();
  if (!parent || !factory) return;
  VornEngine::Object* asset = factory->CreateInstance(kind.Type);
  if (!asset) return;
  asset->SetName(name);
  CreateAssetAsync(asset, parent).Forget();
}

VornEngine::Task<> ProjectFolderViewModel::CreateAssetAsync(VornEngine::Object* asset, ItemPtr folder) {
  QvSL::IProjectAsync* project = Project();
  if (!m_folders || !project || !asset) co_return;
  // The engine object only carries the new asset to the store: it goes however the save ends.
  VornEngine::Ref<VornEngine::Object> object(asset);
  VornEngine::ScopeGuard destroy([object] {
    if (VornEngine::Object* made = object.Get()) VornEngine::Object::Destroy(made);
  });
  VornEngine::Ref<ProjectFolderViewModel> self(this);
  {
    BusyScope busy(Editor());
    co_await ProjectContents::SaveNewAssetAsync(*project, asset, folder);
  }
  // If the asset was saved in a folder that is not on show, that folder is opened.
  if (self && folder != CurrentFolder()) m_itemOpen.Raise(folder);
}

// ---- Duplicate, delete ----

void ProjectFolderViewModel::OnDuplicate() {
  DuplicateAsync(HasSelectedItems() ? *Base::SelectedItems() : ItemList{}).Forget();
}

// Takes the list by value, since the coroutine may go on after the caller has returned.
VornEngine::Task<> ProjectFolderViewModel::DuplicateAsync(ItemList items) {
  QvSL::IProjectAsync* project = Project();
  if (!project || items.empty()) co_return;
  BusyScope busy(Editor());
  co_await project->Safe().DuplicateAsync(std::move(items), VornEngine::CancellationToken());
}

void ProjectFolderViewModel::DeleteSelectedItems() {
  QvCommon::IWindowManager* wm = WindowManager();
  if (!wm) return;
  // The dialog may be confirmed after the model is gone; the callback then does nothing.
  VornEngine::Ref<ProjectFolderViewModel> self(this);
  wm->Confirmation(
      Text("ID_DaRevadi_ProjectFolderView_DeleteSelectedAssets", "Delete Selected Assets"),
      Text("ID_DaRevadi_ProjectFolderView_YouCanNotUndoThisAction", "You cannot undo this action"),
      [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        ProjectFolderViewModel* model = self.Get();
        if (!model) return;
        model->RaiseHierarchicalDataChanged(Args::RemoveSelected());
        // The editor's selection is cleared outside the undo history, because a deleted asset
        // cannot be brought back by undo.
        if (QvCommon::IRuntimeSelection* selection = model->Selection())
          ProjectContents::ClearSelectionWithoutUndo(*selection, model->Undo());
      },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {},
      Text("ID_DaRevadi_ProjectFolderView_BtnDelete", "Delete"), Text("ID_DaRevadi_ProjectFolderView_BtnCancel", "Cancel"));
}

// ---- Drags inside the list ----

void ProjectFolderViewModel::OnItemDragEnter() {
  Base::OnItemDragEnter();
  const ItemPtr target = TargetItem();
  // Clearing the target is how a drop is refused: OnItemsDrop returns when there is none.
  if (!target || !SourceItems() || !ProjectItemRules::CanEnter(target, ListOf(*SourceItems()), kComparison))
    SetTargetItem(nullptr);
}

void ProjectFolderViewModel::OnItemsDrop() {
  SetCanDropItems(false);
  // Only a drop onto a row counts as a move. Drops between rows are ignored, since the order comes
  // from sorting.
  if (LastDragDropAction() != DragDropAction::SetLastChild || !SourceItems() || !TargetItem()) return;
  MoveAsync(ProjectItemRules::ProjectItemsOf(ListOf(*SourceItems())), TargetItem()).Forget();
}

VornEngine::Task<> ProjectFolderViewModel::MoveAsync(ItemList items, ItemPtr target) {
  QvSL::IProjectAsync* project = Project();
  if (!project || items.empty() || !target) co_return;
  // The moved rows leave when the store reports the move; a refused move leaves them where they are.
  BusyScope busy(Editor());
  co_await project->Safe().MoveAsync(std::move(items), std::move(target), VornEngine::CancellationToken());
}

// ---- Objects from other windows ----

ItemPtr ProjectFolderViewModel::ExternalDropFolder() const {
  if (const ItemPtr& target = TargetItem()) return target;
  // Without a row under the pointer the shown folder is the target, but only if there is exactly
  // one; with several the choice would be ambiguous.
  return m_folders && m_folders->size() == 1 ? m_folders->front() : nullptr;
}

bool ProjectFolderViewModel::AllowDropExternalObjects() {
  const ItemPtr folder = ExternalDropFolder();
  const Sequence& objects = ExternalDragObjects();
  if (!folder || !folder->IsFolder() || !objects) return false;
  const UIControls::ItemList list = ListOf(*objects);
  // A drag that holds project items is judged as a move; anything else has to qualify for making a
  // prefab.
  if (!ProjectItemRules::ProjectItemsOf(list).empty()) return ProjectItemRules::CanDrop(folder, list, kComparison);
  return ProjectItemRules::CanCreatePrefab(list);
}

VornEngine::Task<> ProjectFolderViewModel::DropExternalObjectsAsync() {
  VornEngine::Ref<ProjectFolderViewModel> self(this);
  // Runs on each way out, including after the awaited move or an exception, and touches the model
  // only if it still exists.
  VornEngine::ScopeGuard refuse([self] {
    if (ProjectFolderViewModel* model = self.Get()) model->SetCanDropExternalObjects(false);
  });
  // Checked again at the drop itself; this also guarantees that the folder and the drag objects
  // read below are present.
  if (!AllowDropExternalObjects()) co_return;
  const ItemPtr folder = ExternalDropFolder();
  const UIControls::ItemList list = ListOf(*ExternalDragObjects());
  if (const ItemList items = ProjectItemRules::ProjectItemsOf(list); !items.empty()) {
    co_await MoveAsync(items, folder);
    co_return;
  }
  QvCommon::ExposeToEditor* first = ProjectDragDrop::ExposedOf(list.front());
  // The prefab is made from the first dragged object only, and only if that object permits it.
  if (QvCommon::IQvStudio* editor = Editor(); editor && first && first->CanCreatePrefab)
    editor->CreatePrefab(folder, first, std::nullopt, [](const QvSL::ProjectItems&) {});
}

}  // namespace Arbelt::DaRevadi::ViewModels
