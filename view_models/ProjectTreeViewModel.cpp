/*
 * Presents the store's folders as tree rows and carries edits, drops and menu commands between the
 * control and the store. Rows are read from the items' own Children lists, and later changes reach
 * the control as raised Args events. Creating, duplicating and moving wait for the store and test
 * a Ref to the view model before touching it again. Renames and deletions only raise events for
 * others to carry out. m_dropTarget, m_lastAdded and m_raiseItemsRemoved tie a running step to the
 * calls that arrive while it runs.
 */
#include "view_models/ProjectTreeViewModel.h"

#include <algorithm>
#include <exception>

#include "core/ExposeToEditor.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/ProjectDragDrop.h"
#include "editor_shell/ProjectItemRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/formats/CultureText.h"

namespace Arbelt::DaRevadi::ViewModels {

using QvSL::ProjectItem;
using ItemPtr = ProjectTreeViewModel::ItemPtr;

namespace {

// Handed to the rename and drop rules, for which "Art" and "art" are thus the same name.
constexpr NameComparison kTreeComparison = NameComparison::IgnoreCase;

// A null item, such as the parent of the root, becomes an empty value and not a value holding a
// null pointer.
Reflection::Value TreeValueOf(const ItemPtr& item) { return item ? Reflection::Value(item) : Reflection::Value(); }

UIControls::ItemList TreeListOf(const ::Binding::Sequence& sequence) {
  UIControls::ItemList list;
  list.reserve(static_cast<std::size_t>(sequence.Count()));
  for (const Reflection::Value& item : sequence) list.push_back(item);
  return list;
}

// An item without a name reads as empty text; the item itself must not be null.
std::string NameOf(const ItemPtr& item) { return item->Name().value_or(""); }

// The folder children's names, the excluded one left out.
std::vector<std::string> FolderNames(const ProjectItem& parent, const ItemPtr& excluded) {
  // Passing null as the excluded item leaves nothing out, since null children are skipped anyway.
  std::vector<std::string> names;
  if (parent.Children)
    for (const ItemPtr& child : *parent.Children)
      if (child && child->IsFolder() && child != excluded) names.push_back(NameOf(child));
  return names;
}

// The child list re-sorted in place, stably, with the culture-aware order the tree window shows.
void SortChildren(ProjectItem& item) {
  if (!item.Children) return;
  // This reorders the item's own list, so other readers of Children, IndexOf among them, see the
  // new order too.
  std::stable_sort(item.Children->begin(), item.Children->end(), [](const ItemPtr& a, const ItemPtr& b) {
    return Formats::CultureText::CompareCulture(a->NameExt(), b->NameExt()) < 0;
  });
}

}  // namespace

// ---- Life ----

void ProjectTreeViewModel::OnEnable() {
  Base::OnEnable();
  // The store is held only while the component is enabled, so the commands test Project() for null
  // and a store registered later is picked up at the next enable.
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
}

void ProjectTreeViewModel::OnFirstFrame() {
  QvCommon::IOC::RegisterFallback<Models::IProjectTreeModel>(static_cast<Models::IProjectTreeModel*>(this));
  m_registered = true;
}

void ProjectTreeViewModel::OnDisable() {
  m_project = {};
  Base::OnDisable();
}

void ProjectTreeViewModel::OnDestroy() {
  Base::OnDestroy();
  // Destruction can come before the first frame, when nothing was registered yet. The exchange
  // also clears the flag, so the registration is withdrawn at most once.
  if (std::exchange(m_registered, false))
    QvCommon::IOC::UnregisterFallback<Models::IProjectTreeModel>(static_cast<const Models::IProjectTreeModel*>(this));
}

std::string ProjectTreeViewModel::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(Localization(), id, std::string(fallback));
}

void ProjectTreeViewModel::ReportFailure(std::exception_ptr failure, const char* operation) const {
  // The exception itself goes to the log alone; the box names just the operation, as in "Move
  // failed". Without a window manager the log entry is all that remains.
  VornEngine::Debug::LogException(failure);
  if (QvCommon::IWindowManager* wm = WindowManager())
    wm->MessageBox(Text("ID_DaRevadi_ProjectTreeView_OperationFailed", "Operation failed"),
                   std::string(operation) + " failed", {});
}

// ---- State ----

void ProjectTreeViewModel::SetRootFolder(ItemPtr root) {
  // Setting the same root again does not bind the rows anew. A null root does bind, and
  // GetChildren then gives an empty tree.
  if (m_root == root) return;
  m_root = std::move(root);
  if (m_root) SortChildren(*m_root);
  BindData();
}

void ProjectTreeViewModel::SetSelectedItem(const ItemPtr& item) {
  if (!item) {
    Base::SetSelectedItem(nullptr);
    return;
  }
  // The item is looked up by its path under the shown root, so that a different object for the
  // same folder still selects the tree's own one. If the path leads to nothing displayable, the
  // selection stays as it was.
  const ItemPtr found = m_root ? m_root->Get(item->ToString()) : nullptr;
  if (!CanDisplay(found)) return;
  const ItemPtr parent = found->Parent.lock();
  // The parent is opened first so that the row is there to be selected and scrolled to. The root
  // has no parent and is opened itself.
  Expand(parent ? parent : found);
  // Scrolling is on for this one selection only; left on, later selections would move the view as
  // well.
  SetScrollIntoView(true);
  Base::SetSelectedItem(found);
  SetScrollIntoView(false);
}

void ProjectTreeViewModel::OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) {
  Base::OnSelectedItemsChanged(oldItems, newItems);
  SelectionChanged.Raise(oldItems, newItems);
}

bool ProjectTreeViewModel::HasSelectedChildFolder() const {
  const ItemPtr item = SelectedItem();
  // Parent is a weak pointer that has expired for the root, so the root does not count as a child
  // folder and the menu offers neither Duplicate nor Delete for it.
  return item && !item->Parent.expired();
}

// ---- Data source ----

UIControls::HierarchicalDataFlags ProjectTreeViewModel::GetFlags() {
  // GetChildren sorts by name at each read, so an order made by hand would not last.
  return Flags::Default & ~(Flags::CanSelectAll | Flags::CanUnselectAll | Flags::CanRemove | Flags::CanReorder);
}

UIControls::HierarchicalDataItemFlags ProjectTreeViewModel::GetItemFlags(const ItemPtr& item) {
  ItemFlags flags = ItemFlags::Default;
  QvSL::IProjectAsync* project = Project();
  if (project && project->Utils().IsStatic(item)) {
    flags = flags & ~(ItemFlags::CanEdit | ItemFlags::CanRemove | ItemFlags::CanChangeParent);
  } else if (item && item->Parent.expired()) {
    // The root keeps CanRemove here; it is RemoveSelectedItems that refuses to delete it, with a
    // message.
    flags = flags & ~(ItemFlags::CanEdit | ItemFlags::CanChangeParent);
  }
  // During a drag, rows that cannot take the dragged items stop being parents. With no source
  // items CanDrop asks only whether the item can be displayed.
  if (!CanDrop(item, SourceItems())) flags = flags & ~ItemFlags::CanBeParent;
  return flags;
}

bool ProjectTreeViewModel::HasChildren(const ItemPtr& parent) {
  if (parent && parent == m_dropTarget) return true;
  // Apart from the drop target this agrees with GetChildren, since both count just the children
  // CanDisplay accepts.
  return parent && parent->Children &&
         std::any_of(parent->Children->begin(), parent->Children->end(), [this](const ItemPtr& c) { return CanDisplay(c); });
}

std::optional<std::vector<ItemPtr>> ProjectTreeViewModel::GetChildren(const ItemPtr& parent) {
  // A null parent asks for the top level, which is the root alone.
  if (!parent) return m_root ? std::vector<ItemPtr>{m_root} : std::vector<ItemPtr>();
  std::vector<ItemPtr> folders;
  if (!parent->Children) return folders;
  // Sorting at each read puts children that were added or renamed since the last one in their
  // place.
  SortChildren(*parent);
  for (const ItemPtr& child : *parent->Children)
    if (CanDisplay(child)) folders.push_back(child);
  return folders;
}

int ProjectTreeViewModel::IndexOf(const ItemPtr& parent, const ItemPtr& item) {
  // The root has a null parent and so gets -1. For other items the index is the place in the whole
  // Children list, in which children without a row count too.
  if (!parent || !parent->Children) return -1;
  const auto found = std::find(parent->Children->begin(), parent->Children->end(), item);
  return found == parent->Children->end() ? -1 : static_cast<int>(found - parent->Children->begin());
}

// ---- Calls of the project window ----

void ProjectTreeViewModel::UpdateProjectItem(const ItemPtr& item) {
  if (!CanDisplay(item)) return;
  RaiseHierarchicalDataChanged(Args::Reset(TreeValueOf(item)));
  // A renamed folder sorts elsewhere among its siblings: its row follows.
  if (const ItemPtr parent = item->Parent.lock()) PlaceAmongSiblings(parent, item, FolderNames(*parent, item));
}

void ProjectTreeViewModel::ChangeParent(const ItemPtr& item, const ItemPtr& oldParent) {
  // Only the control is told; the item's Parent and the Children lists are not changed here.
  RaiseHierarchicalDataChanged(Args::ParentChanged(TreeValueOf(oldParent), TreeValueOf(item)));
}

void ProjectTreeViewModel::RemoveProjectItemsFromTree(const std::vector<ItemPtr>& items) {
  {
    // Only rows are taken away here. With the flag on, OnItemsRemoved could raise ItemsRemoved for
    // the selection as if the user had deleted it. The guard turns the flag on again even if a
    // handler throws.
    m_raiseItemsRemoved = false;
    VornEngine::ScopeGuard restore([this] { m_raiseItemsRemoved = true; });
    for (const ItemPtr& item : items)
      if (CanDisplay(item)) RaiseHierarchicalDataChanged(Args::ItemRemoved(TreeValueOf(item->Parent.lock()), TreeValueOf(item)));
  }
  if (!HasSelectedItems()) return;
  const auto removed = [&](const ItemPtr& item) { return std::find(items.begin(), items.end(), item) != items.end(); };
  // The selection changes only when it holds a removed item. With A and B selected, removing A
  // leaves B selected; with A alone selected, the selection falls back to the root.
  if (std::none_of(SelectedItems()->begin(), SelectedItems()->end(), removed)) return;
  auto kept = std::make_shared<std::vector<ItemPtr>>();
  std::copy_if(SelectedItems()->begin(), SelectedItems()->end(), std::back_inserter(*kept),
               [&](const ItemPtr& item) { return !removed(item); });
  if (kept->empty()) {
    SetSelectedItem(m_root);
  } else {
    SetSelectedItems(std::move(kept));
  }
}

void ProjectTreeViewModel::AddItem(const ItemPtr& parent, const ItemPtr& folder, bool select, bool expand) {
  if (!parent || !folder) return;
  // The folder's own name is left out, so the call works whether or not the parent already lists
  // the folder.
  AddItem(parent, folder, FolderNames(*parent, folder), select, expand);
}

void ProjectTreeViewModel::AddItem(const ItemPtr& parent, const ItemPtr& folder,
                                   const std::vector<std::string>& existingNames, bool select, bool expand) {
  if (!parent || !folder) return;
  // Remembered so that CreateFolderAsync can tell, once the store answers, that its folder was
  // added here in the meantime.
  m_lastAdded = folder;
  // The row has to be added before PlaceAmongSiblings can move it to its sorted place.
  RaiseHierarchicalDataChanged(Args::ItemAdded(TreeValueOf(parent), TreeValueOf(folder)));
  PlaceAmongSiblings(parent, folder, existingNames);
  if (expand) Expand(parent);
  if (select) {
    SetScrollIntoView(true);
    Base::SetSelectedItem(folder);
    SetScrollIntoView(false);
  }
}

void ProjectTreeViewModel::PlaceAmongSiblings(const ItemPtr& parent, const ItemPtr& folder,
                                              const std::vector<std::string>& existingNames) {
  // Without other names there is no neighbour to place the row against.
  if (existingNames.empty() || !parent->Children) return;
  // The order the rows show, so that the row lands among them where a reload would put it.
  const auto less = [](const std::string& x, const std::string& y) { return Formats::CultureText::CompareCulture(x, y) < 0; };
  const std::string name = NameOf(folder);
  std::vector<std::string> names = existingNames;
  names.push_back(name);
  std::sort(names.begin(), names.end(), less);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // The folder's place among the sorted names. With "Art" and "Sound" present, a new "Maps" gets 1
  // and is put after siblings[0], "Art"; a new "Able" gets 0 and is put before "Art".
  const auto i = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  std::vector<ItemPtr> siblings;
  for (const ItemPtr& child : *parent->Children)
    if (child && child->IsFolder()) siblings.push_back(child);
  std::stable_sort(siblings.begin(), siblings.end(),
                   [&](const ItemPtr& x, const ItemPtr& y) { return less(NameOf(x), NameOf(y)); });
  if (i == 0) {
    // At place 0 the folder itself is siblings[0], so its neighbour is siblings[1]. This relies on
    // the folder being in the parent's Children already.
    if (siblings.size() > 1) RaiseHierarchicalDataChanged(Args::PrevSiblingsChanged(TreeValueOf(folder), TreeValueOf(siblings[1])));
  } else if (i - 1 < siblings.size()) {
    RaiseHierarchicalDataChanged(Args::NextSiblingsChanged(TreeValueOf(folder), TreeValueOf(siblings[i - 1])));
  }
}

// ---- Context menu ----

void ProjectTreeViewModel::OnContextMenu(MenuItemViewModelList& menuItems) {
  Base::OnContextMenu(menuItems);
  const auto add = [&](const char* id, const char* fallback, std::function<void()> action, std::function<bool()> valid) {
    auto item = std::make_shared<MenuItemViewModel>();
    item->Path = Text(id, fallback);
    item->Action = [action = std::move(action)](const std::string&) { action(); };
    // Validity is worked out when Validate runs, so it follows the selection of that moment and
    // not the one at which the menu was built.
    item->Validate = [valid = std::move(valid)](MenuItemViewModel::ValidationArgs& args) { args.IsValid = valid(); };
    menuItems.push_back(std::move(item));
  };
  // Offered even with nothing selected; CreateFolderAsync then returns without doing anything.
  add("ID_DaRevadi_ProjectTreeView_CreateFolder", "Create Folder", [this] { CreateFolderAsync().Forget(); },
      [] { return true; });
  add("ID_DaRevadi_ProjectTreeView_Duplicate", "Duplicate", [this] { DuplicateAsync().Forget(); },
      [this] { return HasSelectedChildFolder(); });
  add("ID_DaRevadi_ProjectTreeView_Delete", "Delete", [this] { RemoveSelectedItems(); },
      [this] { return HasSelectedChildFolder(); });
  add("ID_DaRevadi_ProjectTreeView_Rename", "Rename", [this] { SetIsEditing(true); }, [this] {
    const ItemPtr item = SelectedItem();
    // GetItemFlags takes CanEdit from static items and from the root, so neither can be renamed
    // from the menu.
    return item && (GetItemFlags(item) & ItemFlags::CanEdit) == ItemFlags::CanEdit;
  });
}

// ---- Store steps ----

VornEngine::Task<> ProjectTreeViewModel::CreateFolderAsync() {
  // The parent is held from here on, because the selection may change while the store works and
  // the new folder still belongs under this one.
  const ItemPtr parent = SelectedItem();
  QvSL::IProjectAsync* project = Project();
  if (!parent || !project) co_return;
  // Taken before the folder exists: the list serves first to find a free name and later to place
  // the new row.
  const std::vector<std::string> names = FolderNames(*parent, nullptr);
  const std::string name = project->Utils().GetUniqueName(Text("ID_DaRevadi_ProjectTreeView_Folder", "Folder"), names);
  VornEngine::Ref<ProjectTreeViewModel> self(this);
  std::exception_ptr failure;
  QvSL::ProjectItems made;
  {
    // The scope ends before any failure is reported, so the editor is no longer marked busy when
    // the message box opens.
    BusyScope busy(Editor());
    try {
      QvSL::ProjectItems parents{parent};
      std::vector<std::string> newNames{name};
      made = co_await project->Safe().CreateFoldersAsync(std::move(parents), std::move(newNames),
                                                         VornEngine::CancellationToken());
    } catch (...) {
      // Kept for later, since reporting uses this object, which first has to be found still alive.
      failure = std::current_exception();
    }
  }
  if (!self) co_return;
  if (failure) {
    ReportFailure(failure, "Create Folder");
    co_return;
  }
  // The folder may have been added through AddItem during the wait; adding it again would give it
  // a second row.
  if (made.empty() || !made.front() || made.front() == m_lastAdded.lock()) co_return;
  // The child is listed under its parent first, because AddItem places the row by reading the
  // parent's Children.
  parent->AddChild(made.front());
  AddItem(parent, made.front(), names);
}

VornEngine::Task<> ProjectTreeViewModel::DuplicateAsync() {
  QvSL::IProjectAsync* project = Project();
  if (!project || !HasSelectedItems()) co_return;
  VornEngine::Ref<ProjectTreeViewModel> self(this);
  try {
    // The copies are not taken from the result, so this step adds no rows for them.
    co_await project->Safe().DuplicateAsync(*SelectedItems(), VornEngine::CancellationToken());
  } catch (...) {
    if (self) ReportFailure(std::current_exception(), "Duplicate");
  }
}

VornEngine::Task<> ProjectTreeViewModel::MoveAsync(std::vector<ItemPtr> items, ItemPtr target) {
  QvSL::IProjectAsync* project = Project();
  if (!project) co_return;
  VornEngine::Ref<ProjectTreeViewModel> self(this);
  const ItemPtr selected = SelectedItem();
  // The path is noted before the move so that the selection can be found again after the rows are
  // bound anew.
  const std::string selectedPath = selected ? selected->ToString() : std::string();
  std::exception_ptr failure;
  {
    BusyScope busy(Editor());
    try {
      co_await project->Safe().MoveAsync(std::move(items), std::move(target), VornEngine::CancellationToken());
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // After a success nothing is left to do, as the rows already stand where the drop put them.
  if (!failure || !self) co_return;
  // The control moved its rows before the store answered: after a refusal the rows follow the store again.
  m_dropTarget = nullptr;
  if (m_root) SortChildren(*m_root);
  // Binding reads the rows again through GetChildren. The drop target has to be cleared by then,
  // or HasChildren would still report the target as a parent.
  BindData();
  // If the path no longer leads to an item, the null result clears the selection.
  if (m_root && !selectedPath.empty()) SetSelectedItem(m_root->Get(selectedPath));
  ReportFailure(failure, "Move");
}

// ---- Delete ----

void ProjectTreeViewModel::RemoveSelectedItems() {
  if (!HasSelectedItems()) return;
  QvCommon::IWindowManager* wm = WindowManager();
  // Without a window manager nobody can be asked to confirm, so nothing is deleted.
  if (!wm) return;
  const auto& selected = *SelectedItems();
  // One root in the selection refuses the whole deletion: with the root and two folders selected,
  // the two folders stay as well.
  if (std::any_of(selected.begin(), selected.end(), [](const ItemPtr& item) { return item->Parent.expired(); })) {
    wm->MessageBox(Text("ID_DaRevadi_ProjectTreeView_UnableToRemove", "Unable to remove"),
                   Text("ID_DaRevadi_ProjectTreeView_UnableToRemoveRootFolder", "Unable to remove root folder"), {});
    return;
  }
  // The dialog answers later, when the view model may be gone; the callback tests this Ref before
  // using it.
  VornEngine::Ref<ProjectTreeViewModel> self(this);
  wm->Confirmation(
      Text("ID_DaRevadi_ProjectTreeView_DeleteSelectedAssets", "Delete selected assets"),
      Text("ID_DaRevadi_ProjectTreeView_YouCannotUndoThisAction", "You cannot undo this action"),
      [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        ProjectTreeViewModel* model = self.Get();
        if (!model) return;
        model->RaiseHierarchicalDataChanged(Args::RemoveSelected());
        // The selection moves to the root only after the removal, because OnItemsRemoved reads the
        // selection to tell which items go.
        if (QvSL::IProjectAsync* project = model->Project()) model->SetSelectedItem(project->State().RootFolder());
      },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {}, Text("ID_DaRevadi_ProjectTreeView_Btn_Delete", "Delete"),
      Text("ID_DaRevadi_ProjectTreeView_Btn_Cancel", "Cancel"));
}

void ProjectTreeViewModel::OnItemsRemoved() {
  Base::OnItemsRemoved();
  // Stays quiet while RemoveProjectItemsFromTree takes rows away, so ItemsRemoved is not raised
  // from there.
  if (!m_raiseItemsRemoved || !HasSelectedItems()) return;
  ItemsRemoved.Raise(*SelectedItems());
}

// ---- Rename in place ----

void ProjectTreeViewModel::OnItemBeginEdit() {
  Base::OnItemBeginEdit();
  // The edit writes into the item's own name, so the old one must be saved before typing starts.
  if (const ItemPtr& item = TargetItem()) m_oldName = NameOf(item);
}

bool ProjectTreeViewModel::CanRename(const ItemPtr& item, const std::string& newName) const {
  return item && ProjectItemRules::AcceptedName(*item, newName, kTreeComparison).has_value();
}

void ProjectTreeViewModel::OnItemEndEdit() {
  Base::OnItemEndEdit();
  const ItemPtr item = TargetItem();
  if (!item) return;
  const std::string edited = NameOf(item);
  // The old name goes back first, so that the rules judge the new name against an unchanged item
  // and a refusal needs no further undoing. Editing "Art" to "Maps" restores "Art", checks "Maps",
  // then sets it and raises ItemRenamed with "Art" as the old name.
  item->SetName(m_oldName);
  if (!CanRename(item, edited)) return;
  // The name the rules hand back is stored, not the typed text, and it is compared with the old
  // name to decide whether there was a rename at all.
  const std::string accepted = *ProjectItemRules::AcceptedName(*item, edited, kTreeComparison);
  item->SetName(accepted);
  if (accepted != m_oldName) ItemRenamed.Raise(item, m_oldName);
}

// ---- Clicks and selection ----

void ProjectTreeViewModel::OnItemDoubleClick() {
  Base::OnItemDoubleClick();
  const ItemPtr item = TargetItem();
  if (!item) return;
  if (IsExpanded(item)) {
    Collapse(item);
  } else {
    Expand(item);
  }
}

void ProjectTreeViewModel::OnSelectAll() {
  // Takes what GetExpandedItems lists and not the whole folder tree under the root.
  SetSelectedItems(std::make_shared<const std::vector<ItemPtr>>(GetExpandedItems()));
}

// ---- Drags inside the tree ----

bool ProjectTreeViewModel::CanDrop(const ItemPtr& target, const Sequence& dragItems) const {
  if (!CanDisplay(target)) return false;
  // No dragged items counts as a yes, so callers that need real objects, such as
  // AllowDropExternalObjects, must test the sequence for null themselves.
  if (!dragItems) return true;
  return ProjectItemRules::CanDrop(target, TreeListOf(*dragItems), kTreeComparison);
}

void ProjectTreeViewModel::OnItemDragEnter() {
  Base::OnItemDragEnter();
  // A row that cannot take the dragged items is dropped as target as soon as the drag enters it.
  if (!CanDrop(TargetItem(), SourceItems())) SetTargetItem(nullptr);
}

void ProjectTreeViewModel::OnItemsDrop() {
  SetCanDropItems(false);
  // Only a drop into a row moves items; a drop that would set an order between siblings is
  // ignored.
  if (LastDragDropAction() != DragDropAction::SetLastChild || !SourceItems()) return;
  MoveIntoOpenedTargetAsync(ProjectItemRules::ProjectItemsOf(TreeListOf(*SourceItems())), TargetItem()).Forget();
}

// The tree shows the folders in the target's row, opened, from the drop on; the store moves them there later. Until it
// answers the target counts as a parent, so that the rows bound again at the drop keep it open and the view model
// takes the open row as expanded. A refused move leaves no open row without children.
VornEngine::Task<> ProjectTreeViewModel::MoveIntoOpenedTargetAsync(std::vector<ItemPtr> items, ItemPtr target) {
  VornEngine::Ref<ProjectTreeViewModel> self(this);
  m_dropTarget = target;
  // The target is copied into the call, not moved, because it is needed again after the wait.
  // Store failures are caught and reported inside MoveAsync and do not come through here.
  co_await MoveAsync(std::move(items), target);
  if (!self) co_return;
  // Must be cleared before the test below: HasChildren answers true for the drop target whatever
  // it holds, so an empty folder would never be collapsed.
  m_dropTarget = nullptr;
  if (target && IsExpanded(target) && !HasChildren(target)) Collapse(target);
}

// ---- Objects from other windows ----

bool ProjectTreeViewModel::CanCreatePrefab(const ItemPtr& target, const Sequence& objects) const {
  return CanDisplay(target) && objects && ProjectItemRules::CanCreatePrefab(TreeListOf(*objects));
}

bool ProjectTreeViewModel::AllowDropExternalObjects() {
  const Sequence& objects = ExternalDragObjects();
  // Two kinds of drop are allowed: scene objects to save as a template, and project items to move.
  // The null test comes before CanDrop, which would accept a missing sequence.
  return CanCreatePrefab(TargetItem(), objects) || (objects && CanDrop(TargetItem(), objects));
}

void ProjectTreeViewModel::OnExternalObjectDrop() { DropExternalObjectsAsync().Forget(); }

VornEngine::Task<> ProjectTreeViewModel::DropExternalObjectsAsync() {
  VornEngine::Ref<ProjectTreeViewModel> self(this);
  // Runs on every way out, after the wait for a move and after an exception too, and does nothing
  // if the view model is gone by then.
  VornEngine::ScopeGuard refuse([self] {
    if (ProjectTreeViewModel* model = self.Get()) model->SetCanDropExternalObjects(false);
  });
  const ItemPtr target = TargetItem();
  // The target and the objects are copied into locals, so the step does not depend on the drag
  // state after this point.
  const Sequence objects = ExternalDragObjects();
  // Moving comes first: objects that pass both tests are moved and no template is made.
  if (objects && CanDrop(target, objects)) {
    co_await MoveAsync(ProjectItemRules::ProjectItemsOf(TreeListOf(*objects)), target);
  } else if (CanCreatePrefab(target, objects)) {
    const UIControls::ItemList list = TreeListOf(*objects);
    QvCommon::ExposeToEditor* first = nullptr;
    // The search stops at the first object that has an ExposeToEditor, so dropping three scene
    // objects saves one template, from the first.
    for (const Reflection::Value& object : list)
      if ((first = ProjectDragDrop::ExposedOf(object))) break;
    // The callback ignores the created items, so no row is added from here.
    if (QvCommon::IQvStudio* editor = Editor(); editor && first)
      editor->CreatePrefab(target, first, std::nullopt, [](const QvSL::ProjectItems&) {});
  }
}

}  // namespace Arbelt::DaRevadi::ViewModels
