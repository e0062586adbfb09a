/*
 * Feeds the hierarchy tree from the editor's registry of exposed objects and carries what the user
 * does in the tree back to the scene, the selection, the undo history and the project. Registry
 * events become notices that add, remove or move single rows, while BindData rebinds the tree as a
 * whole. A filter text turns the tree into a flat list of matching names, which is why so many
 * methods branch on it. Selection runs both ways between tree and editor, with a flag to stop the
 * echo. Drops inside the tree are recorded for undo in two halves, around the move; templates
 * dropped from the project are loaded asynchronously and then copied in.
 */
#include "view_models/HierarchyViewModel.h"

#include <algorithm>
#include <any>
#include <exception>
#include <memory>
#include <utility>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/HierarchyRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "project_store/ProjectItem.h"
#include "view_models/base/IProjectTreeModel.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::DaRevadi::ViewModels {

using QvCommon::ExposeToEditor;
using Item = HierarchyViewModel::Item;
using Args = UIControls::HierarchicalDataChangedEventArgs;
using ItemFlags = UIControls::HierarchicalDataItemFlags;

namespace {

// A null object becomes an empty value, which the notices below use as the parent of a row at the
// root level.
Reflection::Value ValueOf(ExposeToEditor* object) { return object ? Reflection::Value(Item(object)) : Reflection::Value(); }

std::vector<Item> ItemsOf(const std::vector<ExposeToEditor*>& objects) { return {objects.begin(), objects.end()}; }

// A marked object still exists and can come back when its mark is cleared, so lists taken from the
// registry have to leave it out here.
std::vector<ExposeToEditor*> Alive(std::vector<ExposeToEditor*> objects) {
  std::erase_if(objects, [](ExposeToEditor* object) { return object->MarkAsDestroyed(); });
  return objects;
}

bool IsHiddenInHierarchy(const ExposeToEditor* object) {
  return VornEngine::HasFlag(object->SceneObject()->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy);
}

}  // namespace

// ---- Life ----

void HierarchyViewModel::OnEnable() {
  Base::OnEnable();
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  m_placementModel =
      QvCommon::InterfaceRef<Models::IPlacementModel>(QvCommon::IOC::Resolve<Models::IPlacementModel>());
  m_groupingModel = QvCommon::InterfaceRef<Models::IGroupingModel>(QvCommon::IOC::Resolve<Models::IGroupingModel>());
  Enable();
  if (QvCommon::IQvStudio* editor = Editor()) {
    // These two connections stay out of m_liveConnections, because Enable and Disable clear that
    // list and the next scene load must still be heard.
    m_sceneLoading = editor->SceneLoading().Subscribe([this] { OnSceneLoading(); });
    m_sceneLoaded = editor->SceneLoaded().Subscribe([this] { OnSceneLoaded(); });
  }
}

void HierarchyViewModel::OnFirstFrame() {
  EditorSelectionToSelectedObjects();
}

void HierarchyViewModel::OnDisable() {
  // Connections end before the service references are dropped, so no event handler runs with the
  // services already gone.
  m_sceneLoading.Reset();
  m_sceneLoaded.Reset();
  Disable();
  m_project = nullptr;
  m_placementModel = nullptr;
  m_groupingModel = nullptr;
  Base::OnDisable();
}

void HierarchyViewModel::Enable() {
  // A scene that loads while enabled ends in Enable again: the old connections go first, so none doubles.
  m_liveConnections.clear();
  // Binding comes before the selection is copied, since the copy also opens the parents of the
  // selected rows. The subscriptions follow last, and without an editor there is nothing to
  // subscribe to.
  BindData();
  EditorSelectionToSelectedObjects();
  QvCommon::IQvStudio* editor = Editor();
  if (!editor) return;
  m_liveConnections.emplace_back(editor->PlaymodeStateChanged().Subscribe([this] { OnPlaymodeStateChanged(); }));
  if (QvCommon::IRuntimeSelection* selection = Selection())
    m_liveConnections.emplace_back(selection->SelectionChanged().Subscribe(
        [this](const QvCommon::ObjectArray& unselected) { OnEditorSelectionChanged(unselected); }));
  SubscribeRegistry();
}

// Needs an editor: Enable returns before this call when there is none, and Editor() is used here
// without a further test.
void HierarchyViewModel::SubscribeRegistry() {
  QvCommon::IRuntimeObjects* registry = Editor()->Object();
  if (!registry) return;
  // The inner lambda copies the member pointer, because the parameter is gone by the time an event
  // fires. The stored connection keeps the handler subscribed until m_liveConnections is cleared.
  const auto on = [this](QvCommon::ObjectEvent& event, void (HierarchyViewModel::*handler)(ExposeToEditor*)) {
    m_liveConnections.emplace_back(event.Subscribe([this, handler](ExposeToEditor* o) { (this->*handler)(o); }));
  };
  on(registry->Awaked(), &HierarchyViewModel::OnObjectAwaked);
  on(registry->Enabled(), &HierarchyViewModel::OnObjectEnabled);
  on(registry->Disabled(), &HierarchyViewModel::OnObjectDisabled);
  on(registry->Destroying(), &HierarchyViewModel::OnObjectDestroying);
  on(registry->MarkAsDestroyedChanging(), &HierarchyViewModel::OnObjectMarkAsDestroyedChanged);
  m_liveConnections.emplace_back(registry->ParentChanged().Subscribe(
      [this](ExposeToEditor* o, ExposeToEditor* oldParent, ExposeToEditor* newParent) {
        OnObjectParentChanged(o, oldParent, newParent);
      }));
  on(registry->NameChanged(), &HierarchyViewModel::OnObjectNameChanged);
}

// ---- Filter ----

void HierarchyViewModel::SetFilterText(std::string value) {
  if (m_filterText == value) return;
  m_filterText = std::move(value);
  // Has to be set before BindData: the next root query in GetChildren takes the flag and so
  // filters the registry's cached list.
  m_forceUseCache = true;
  RaisePropertyChanged("FilterText");
  BindData();
}

bool HierarchyViewModel::IsFilterTextEmpty() const { return HierarchyRules::IsBlankFilter(m_filterText); }

bool HierarchyViewModel::Filter(const Item& item) const {
  return item && HierarchyRules::MatchesFilter(item->SceneObject()->Name(), m_filterText);
}

// The exchange stands first so that the flag is cleared in play mode as well. The other way round,
// the short circuit would leave it set during play, and the first query after play would wrongly
// use the cache.
bool HierarchyViewModel::UseCacheOnce() {
  QvCommon::IQvStudio* editor = Editor();
  return std::exchange(m_forceUseCache, false) || (editor && editor->IsPlaying());
}

// ---- Data source ----

UIControls::HierarchicalDataItemFlags HierarchyViewModel::GetItemFlags(const Item& item) {
  // Starts with the default rights and only takes some away. With a filter set, an item whose
  // CanDelete and CanRename are both true loses CanEdit and CanChangeParent but keeps CanRemove.
  // Parents cannot be changed then because the flat list does not show them.
  ItemFlags flags = ItemFlags::Default;
  const bool filtered = !IsFilterTextEmpty();
  if (item && !item->CanDelete) flags = flags & ~ItemFlags::CanRemove;
  if ((item && !item->CanRename) || filtered) flags = flags & ~ItemFlags::CanEdit;
  if (filtered) flags = flags & ~ItemFlags::CanChangeParent;
  return flags;
}

Item HierarchyViewModel::GetParent(const Item& item) { return item ? Item(item->GetParent(false)) : Item(); }

bool HierarchyViewModel::HasChildren(const Item& parent) {
  // Rows of the filtered list have no levels below them, so none may offer to open.
  if (!IsFilterTextEmpty()) return false;
  if (parent) return parent->HasChildren(false);
  QvCommon::IQvStudio* editor = Editor();
  QvCommon::IRuntimeObjects* registry = editor ? editor->Object() : nullptr;
  if (!registry) return false;
  // Reads the cached roots and leaves m_forceUseCache alone, so that the flag is still there for
  // GetChildren. Roots that are marked as destroyed do not count: if all of them are marked, the
  // tree is empty.
  const std::vector<ExposeToEditor*> roots = registry->Get(true, true);
  return std::any_of(roots.begin(), roots.end(), [](ExposeToEditor* root) { return !root->MarkAsDestroyed(); });
}

std::optional<std::vector<Item>> HierarchyViewModel::GetChildren(const Item& parent) {
  if (parent) return ItemsOf(parent->GetChildren(false));
  QvCommon::IQvStudio* editor = Editor();
  QvCommon::IRuntimeObjects* registry = editor ? editor->Object() : nullptr;
  if (!registry) return std::vector<Item>();
  // Taken only after the registry is known to exist, so a query that fails earlier does not use up
  // the flag.
  const bool useCache = UseCacheOnce();
  if (IsFilterTextEmpty()) return ItemsOf(Alive(HierarchyRules::RootsInSiblingOrder(registry->Get(true, useCache))));
  // The first argument is false here, so the search covers objects at every depth and not just the
  // roots. That makes the result one flat list of matches.
  return ItemsOf(Alive(HierarchyRules::FilteredByName(registry->Get(false, useCache), m_filterText)));
}

int HierarchyViewModel::IndexOf(const Item& parent, const Item& item) {
  std::vector<ExposeToEditor*> siblings;
  if (parent) {
    siblings = parent->GetChildren(false);
  } else if (QvCommon::IRuntimeObjects* registry = Editor() ? Editor()->Object() : nullptr) {
    siblings = Alive(registry->Get(true, true));
  }
  const auto found = std::find(siblings.begin(), siblings.end(), item.Get());
  // The answer is -1 when the item is not among the siblings or there is no registry. Marked roots
  // are dropped before the search: with roots A, B and C and B marked, C has index 1.
  return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

// The counterpart of Remove: it takes the mark off before it sets the parent. An empty parent
// makes the item a root.
void HierarchyViewModel::Add(const Item& parent, const Item& item) {
  if (!item) return;
  item->SetMarkAsDestroyed(false);
  item->SceneObject()->Transform()->SetParent(parent ? parent->SceneObject()->Transform() : nullptr, true);
}

void HierarchyViewModel::Insert(const Item& parent, const Item& item, int index) {
  Add(parent, item);
  // The index counts among the children of the current parent, so the parent has to be set first,
  // by Add.
  if (item) item->SceneObject()->Transform()->SetSiblingIndex(index);
}

// Only marks the object and destroys nothing, so that clearing the mark can bring the row back.
void HierarchyViewModel::Remove(const Item& /*parent*/, const Item& item) {
  if (item) item->SetMarkAsDestroyed(true);
}

void HierarchyViewModel::ExpandTo(const Item& item) {
  // With a filter set there are no parent rows to open, so the call does nothing.
  if (IsFilterTextEmpty()) Base::ExpandTo(item);
}

// ---- Commands ----

std::vector<VornEngine::SceneObject*> HierarchyViewModel::EditorSelectionObjects() const {
  std::vector<VornEngine::SceneObject*> objects;
  if (QvCommon::IRuntimeSelection* selection = Selection())
    for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection->GameObjects())
      if (object) objects.push_back(object.Get());
  return objects;
}

void HierarchyViewModel::OnSelectAll() {
  // Covers the rows that are expanded into view. The new selection reaches the editor through
  // OnSelectedItemsChanged.
  SetSelectedItems(std::make_shared<const std::vector<Item>>(GetExpandedItems()));
}

void HierarchyViewModel::OnDelete() {
  // Works on the editor's own selection, which can hold objects that have no row in the tree. The
  // context menu's commands take the tree's selected rows instead.
  if (QvCommon::IQvStudio* editor = Editor()) editor->Delete(EditorSelectionObjects());
}

void HierarchyViewModel::OnDuplicate() {
  if (QvCommon::IQvStudio* editor = Editor()) editor->Duplicate(EditorSelectionObjects());
}

namespace {
// Begin and end of a rename record must name the same member, so both take it from here.
const Reflection::MemberInfo* NameMember() { return Reflection::TypeOf<ExposeToEditor>().GetMember("Name"); }
}  // namespace

void HierarchyViewModel::OnItemBeginEdit() {
  Base::OnItemBeginEdit();
  // Kept until the edit ends, because the target item can be another one by then and the record
  // has to be closed on the item it was begun for.
  m_editedItem = TargetItem();
  if (!m_editedItem) return;
  m_nameBeforeEdit = m_editedItem->SceneObject()->Name();
  if (QvCommon::IRuntimeUndo* undo = Undo()) undo->BeginRecordValue(Reflection::Value(m_editedItem), NameMember());
}

void HierarchyViewModel::OnItemEndEdit() {
  Base::OnItemEndEdit();
  // Clearing the field at once makes a second end notice, or one without a beginning, return below
  // without touching the undo history.
  const Item item = std::exchange(m_editedItem, Item());
  if (!item) return;
  // The old name goes back before the record is closed, so the recorded end value is the restored
  // one: "Cube" edited to an empty text ends as "Cube". Only a text without characters counts as
  // empty here; one made of spaces is kept.
  if (item->SceneObject()->Name().empty()) item->SetName(m_nameBeforeEdit);
  if (QvCommon::IRuntimeUndo* undo = Undo()) undo->EndRecordValue(Reflection::Value(item), NameMember());
}

void HierarchyViewModel::OnItemHold() {
  // The menu's commands act on the selection, so the held row's object becomes the active one
  // before the menu opens.
  if (const Item& item = TargetItem(); item && Selection()) Selection()->SetActiveObject(item->SceneObject());
  OpenContextMenu();
}

// ---- Drag and drop ----

std::vector<ExposeToEditor*> HierarchyViewModel::DraggedObjects() const {
  std::vector<ExposeToEditor*> objects;
  if (const Sequence& items = SourceItems())
    for (const Reflection::Value& item : *items)
      if (ExposeToEditor* object = item.ReferenceAs<ExposeToEditor>()) objects.push_back(object);
  return objects;
}

// The state says in which direction the record refreshes the tree: false on undo, true on redo.
// RefreshTree compares it with the direction of the replay.
void HierarchyViewModel::AddRefreshRecord(bool oldState) {
  Undo()->CreateRecord(std::any(), std::any(), std::any(oldState),
                       [this](QvCommon::Record& r) { return RefreshTree(r, true); },
                       [this](QvCommon::Record& r) { return RefreshTree(r, false); });
}

// The callers test Undo() first, as it is used here unchecked. The flag tells OnItemsDrop that the
// old places are already on record.
void HierarchyViewModel::RecordPlacesBeforeDrop() {
  QvCommon::IRuntimeUndo* undo = Undo();
  m_dropRecordBegun = true;
  undo->BeginRecord();
  AddRefreshRecord(false);
  for (VornEngine::Transform* transform : HierarchyRules::DropRecordOrder(
           DraggedObjects(), TargetItem().Get(), LastDragDropAction() == DragDropAction::SetLastChild))
    undo->BeginRecordTransform(transform, transform->Parent(), transform->GetSiblingIndex());
  undo->EndRecord();
}

// A drop that moves nothing records nothing: a step that undoes nothing would cut off the redo steps.
void HierarchyViewModel::OnItemsBeginDrop() {
  Base::OnItemsBeginDrop();
  if (Undo() && DropMovesRows()) RecordPlacesBeforeDrop();
}

void HierarchyViewModel::OnItemsDrop() {
  Base::OnItemsDrop();
  // Read and cleared before the early return, so that a drop that stops there leaves no stale flag
  // for the next one.
  const bool begun = std::exchange(m_dropRecordBegun, false);
  QvCommon::IRuntimeUndo* undo = Undo();
  if (!undo || !DropMovesRows()) return;
  // A drop below the last row comes without its begin-drop notice: its places are recorded here, before the
  // objects move, else undo would skip the move and undo the step before it.
  if (!begun) RecordPlacesBeforeDrop();
  // RecordPlacesBeforeDrop sets the flag again when it is called from here. If it stayed set, the
  // next drop without a begin notice would skip recording its old places.
  m_dropRecordBegun = false;
  const DragDropAction action = LastDragDropAction();
  // Any action that is not one of the two sibling drops counts as a drop into the target, as its
  // last child.
  const HierarchyRules::DropPlace place = action == DragDropAction::SetNextSibling   ? HierarchyRules::DropPlace::After
                                          : action == DragDropAction::SetPrevSilbling ? HierarchyRules::DropPlace::Before
                                                                                      : HierarchyRules::DropPlace::LastChild;
  undo->BeginRecord();
  // The callback reads parent and index when MoveDropped calls it for a transform, and this closes
  // the record that was begun with the old place.
  HierarchyRules::MoveDropped(DraggedObjects(), TargetItem().Get(), place, [undo](VornEngine::Transform* transform) {
    undo->EndRecordTransform(transform, transform->Parent(), transform->GetSiblingIndex());
  });
  // Added after the moves, as the false record was added before them, so the two enclose all the
  // places of the drop.
  AddRefreshRecord(true);
  undo->EndRecord();
}

// A row the replay took out (its object went into a collapsed parent) has left the tree's selection too, so the
// selection is taken from the editor's again before the selected rows are opened into view.
bool HierarchyViewModel::RefreshTree(QvCommon::Record& record, bool isRedo) {
  const bool* oldState = std::any_cast<bool>(&record.OldState());
  // A drop leaves one record with false and one with true. On undo isRedo is false, so only the
  // false record goes on to rebind; on redo only the true one does. The tree is thus rebuilt once
  // for each direction and not twice. A state that is no bool gives a null pointer and is passed
  // over.
  if (!oldState || *oldState != isRedo) return false;
  BindData();
  EditorSelectionToSelectedObjects();
  return false;
}

// ---- Context menu ----

std::string HierarchyViewModel::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(Localization(), id, std::string(fallback));
}

std::vector<VornEngine::SceneObject*> HierarchyViewModel::SelectedGameObjects() const {
  std::vector<VornEngine::SceneObject*> objects;
  if (const Items& selected = SelectedItems())
    for (const Item& item : *selected)
      if (item) objects.push_back(item->SceneObject());
  return objects;
}

// One selected row with the permission is enough: with three rows selected, of which one has
// CanDelete, Delete is offered. The member pointer lets one test serve several permissions.
bool HierarchyViewModel::AnySelectedAllows(bool ExposeToEditor::*permission) const {
  const Items& selected = SelectedItems();
  return selected && std::any_of(selected->begin(), selected->end(),
                                 [permission](const Item& item) { return item && (*item).*permission; });
}

void HierarchyViewModel::OnContextMenu(MenuItemViewModelList& menuItems) {
  Base::OnContextMenu(menuItems);
  using Command = void (HierarchyViewModel::*)(const std::string&);
  using Validator = void (HierarchyViewModel::*)(MenuItemViewModel::ValidationArgs&);
  // The stored callbacks capture this, action and valid by value, because they run long after this
  // lambda and its parameters are gone. The reference capture is used only while the menu is being
  // filled.
  const auto add = [&](const char* id, const char* fallback, const char* command, Command action, Validator valid) {
    auto item = std::make_shared<MenuItemViewModel>();
    item->Path = Text(id, fallback);
    if (command) item->SetCommand(command);
    item->Action = [this, action](const std::string& arg) { (this->*action)(arg); };
    item->Validate = [this, valid](MenuItemViewModel::ValidationArgs& args) { (this->*valid)(args); };
    menuItems.push_back(std::move(item));
  };
  using VM = HierarchyViewModel;
  add("ID_DaRevadi_CreatePrefab", "Create Prefab", nullptr, &VM::CreatePrefabContextMenuCmd,
      &VM::CreatePrefabValidateContextMenuCmd);
  add("ID_DaRevadi_HierarchyViewImpl_Duplicate", "Duplicate", nullptr, &VM::DuplicateContextMenuCmd,
      &VM::DuplicateValidateContextMenuCmd);
  add("ID_DaRevadi_HierarchyViewImpl_Delete", "Delete", nullptr, &VM::DeleteContextMenuCmd,
      &VM::DeleteValidateContextMenuCmd);
  add("ID_DaRevadi_HierarchyViewImpl_Rename", "Rename", nullptr, &VM::RenameContextMenuCmd,
      &VM::RenameValidateContextMenuCmd);
  add("ID_DaRevadi_HierarchyViewModel_Group", "Grouping/Group", nullptr, &VM::GroupContextMenuCmd,
      &VM::GroupValidateContextMenuCmd);
  // Shares both handlers with the entry above. Only the command text tells them apart, and it must
  // stay equal to the text that GroupContextMenuCmd compares its argument with.
  add("ID_DaRevadi_HierarchyViewModel_GroupLocal", "Grouping/Group (Local)", "Local", &VM::GroupContextMenuCmd,
      &VM::GroupValidateContextMenuCmd);
  add("ID_DaRevadi_HierarchyViewModel_Ungroup", "Grouping/Ungroup", nullptr, &VM::UngroupContextMenuCmd,
      &VM::UngroupValidateContextMenuCmd);
}

void HierarchyViewModel::CreatePrefabValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args) {
  args.IsValid = HasSelectedItems();
}

// Into the project window's selected folder, else the root folder. The tree's selection can outlive its folder
// (deleted since it was selected): the store would refuse to save there, so the root takes the template instead.
void HierarchyViewModel::CreatePrefabContextMenuCmd(const std::string&) {
  QvCommon::IQvStudio* editor = Editor();
  QvSL::IProjectAsync* project = Project();
  const Item item = SelectedItem();
  if (!editor || !project || !item) return;
  const std::shared_ptr<QvSL::ProjectItem> root = project->State().RootFolder();
  std::shared_ptr<QvSL::ProjectItem> folder;
  if (Models::IProjectTreeModel* tree = QvCommon::IOC::Resolve<Models::IProjectTreeModel>()) folder = tree->SelectedItem();
  if (folder && folder->IsFolder() && root && !folder->IsDescendantOf(root.get())) {
    VornEngine::Debug::LogWarning("The folder \"" + folder->Name().value_or("") +
                                  "\" no longer exists: the prefab is created in the root folder");
    folder = nullptr;
  }
  // A selected file, or no selection at all, also leads to the root folder, but without the
  // warning.
  if (!folder || !folder->IsFolder()) folder = root;
  editor->CreatePrefab(std::move(folder), item.Get(), std::nullopt, {});
}

void HierarchyViewModel::DuplicateValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args) {
  args.IsValid = AnySelectedAllows(&ExposeToEditor::CanDuplicate);
}

void HierarchyViewModel::DuplicateContextMenuCmd(const std::string&) {
  if (QvCommon::IQvStudio* editor = Editor()) editor->Duplicate(SelectedGameObjects());
}

void HierarchyViewModel::DeleteValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args) {
  args.IsValid = AnySelectedAllows(&ExposeToEditor::CanDelete);
}

void HierarchyViewModel::DeleteContextMenuCmd(const std::string&) {
  if (QvCommon::IQvStudio* editor = Editor()) editor->Delete(SelectedGameObjects());
}

void HierarchyViewModel::RenameValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args) {
  const Item item = SelectedItem();
  args.IsValid = item && item->CanRename;
}

void HierarchyViewModel::RenameContextMenuCmd(const std::string&) { SetIsEditing(true); }

void HierarchyViewModel::GroupValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args) {
  Models::IGroupingModel* grouping = GroupingModel();
  args.IsValid = HasSelectedItems() && grouping && grouping->CanGroup(SelectedGameObjects());
}

// The selection is taken when the prompt opens: the user may select other objects before answering. A name left
// blank gives "Group", so that no group is made without a name.
void HierarchyViewModel::GroupContextMenuCmd(const std::string& arg) {
  QvCommon::IWindowManager* wm = WindowManager();
  if (!wm || !GroupingModel()) return;
  // The answer can come after this view model is gone, so the callback holds a reference it can
  // test and not a bare this. It asks for the grouping model again too, since OnDisable clears it.
  VornEngine::Ref<HierarchyViewModel> self(this);
  // Worked out now, because arg is a reference that need not live until the prompt is answered.
  const bool local = arg == "Local";
  wm->Prompt(Text("ID_DaRevadi_HierarchyViewModel_EnterGroupName", "Enter Group Name"),
             Text("ID_DaRevadi_HierarchyViewModel_DefaultGroupName", "Group"),
             [self, objects = SelectedGameObjects(), local](UIControls::Dialog*, PromptDialogArgs& args) {
               HierarchyViewModel* vm = self.Get();
               Models::IGroupingModel* grouping = vm ? vm->GroupingModel() : nullptr;
               if (!grouping) return;
               const std::string name = HierarchyRules::IsBlankFilter(args.Text) ? std::string("Group") : args.Text;
               grouping->GroupAndRecord(objects, name, local);
             },
             [](UIControls::Dialog*, PromptDialogArgs&) {}, "OK", "Cancel");
}

void HierarchyViewModel::UngroupValidateContextMenuCmd(MenuItemViewModel::ValidationArgs& args) {
  Models::IGroupingModel* grouping = GroupingModel();
  args.IsValid = HasSelectedItems() && grouping && grouping->CanUngroup(SelectedGameObjects());
}

void HierarchyViewModel::UngroupContextMenuCmd(const std::string&) {
  if (Models::IGroupingModel* grouping = GroupingModel()) grouping->UngroupAndRecord(SelectedGameObjects());
}

// ---- Object templates from the project ----

bool HierarchyViewModel::AllowDropExternalObjects() {
  // Without a target row the answer is yes whatever is being dragged; DropTemplatesAsync still
  // stops when it finds no template among the dragged objects. On a row, a filter forbids the
  // drop, since the flat list shows no place for a new child or sibling.
  if (!TargetItem()) return true;
  if (!IsFilterTextEmpty()) return false;
  QvSL::IProjectAsync* project = Project();
  return project && !TemplatesIn(ExternalDragObjects(), *project).empty();
}

namespace {
// An exception pointer can only be read by throwing it again, so it must not be null. An exception
// that is not a std::exception gives an empty text.
std::string MessageOf(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}
}  // namespace

VornEngine::Task<> HierarchyViewModel::DropTemplatesAsync() {
  QvSL::IProjectAsync* project = Project();
  const QvSL::ProjectItems templates =
      project && AllowDropExternalObjects() ? TemplatesIn(ExternalDragObjects(), *project) : QvSL::ProjectItems{};
  if (templates.empty()) {
    SetCanDropExternalObjects(false);
    co_return;
  }
  VornEngine::Ref<HierarchyViewModel> self(this);
  // Target and action are copied before the wait, as the user can begin another drag while the
  // templates load.
  const Item target = TargetItem();
  const DragDropAction action = LastDragDropAction();
  // Declared outside the block so that its outcome can be read after the busy scope has ended. The
  // copying or the error message then runs with the editor no longer marked busy.
  VornEngine::Task<QvSL::VornObjects> load;
  {
    const BusyScope busy(Editor());
    load = project->Safe().LoadAsync(templates, VornEngine::CancellationToken());
    co_await load.WhenCompleted();
  }
  // Disabled or gone meanwhile: the drop is over for this tree.
  HierarchyViewModel* vm = self.Get();
  // From here on only vm is used, since this may have been destroyed during the wait.
  if (!vm || !vm->IsActiveAndEnabled()) co_return;
  if (load.IsCompletedSuccessfully()) {
    vm->OnProjectItemsLoaded(load.Result(), target, action);
    co_return;
  }
  std::exception_ptr failure = load.Exception();
  // A cancelled load has no exception of its own. One is made here because MessageOf rethrows what
  // it is given.
  if (!failure)
    failure = std::make_exception_ptr(VornEngine::OperationCanceledException("The templates' load was cancelled."));
  VornEngine::Debug::LogException(failure);
  vm->SetCanDropExternalObjects(false);
  if (QvCommon::IWindowManager* wm = vm->WindowManager())
    wm->MessageBox(QvCommon::ILocalizationExt::GetString(vm->Localization(),
                                                         "ID_DaRevadi_HierarchyView_UnableToLoadAssetItems",
                                                         std::string("Unable to load asset items")),
                   MessageOf(failure), {});
}

void HierarchyViewModel::OnProjectItemsLoaded(const QvSL::VornObjects& objects, const Item& dropTarget,
                                              DragDropAction action) {
  QvCommon::IQvStudio* editor = Editor();
  if (!editor) return;
  // While the flag is set, OnObjectAwaked stays silent for the new copies. Their rows are
  // announced below instead, once each copy has its final parent; otherwise a copy would be
  // announced twice. The scope resets the flag on every way out.
  const VornEngine::ScopedFlag spawning(m_isSpawningPrefab);
  CopyTemplates(*editor, objects, [&](ExposeToEditor& exposed) {
    VornEngine::Transform* copy = exposed.SceneObject()->Transform();
    const Reflection::Value copyValue = ValueOf(&exposed);
    if (!dropTarget) {
      copy->SetParent(nullptr, true);
      RaiseHierarchicalDataChanged(Args::ItemAdded(Reflection::Value(), copyValue));
      return;
    }
    VornEngine::Transform* target = dropTarget->SceneObject()->Transform();
    if (action == DragDropAction::SetLastChild) {
      copy->SetParent(target, true);
      RaiseHierarchicalDataChanged(Args::ItemAdded(Reflection::Value(dropTarget), copyValue));
      Expand(dropTarget);
    } else if (action == DragDropAction::SetPrevSilbling || action == DragDropAction::SetNextSibling) {
      const bool after = action == DragDropAction::SetNextSibling;
      copy->SetParent(target->Parent(), false);
      // With the target at index 2, a copy dropped after it goes to 3, and one dropped before it
      // goes to 2 and pushes the target on to 3. The parent is set first, as the index counts
      // among its children.
      copy->SetSiblingIndex(target->GetSiblingIndex() + (after ? 1 : 0));
      // The row has to exist before it can be placed, so the added notice comes first and the
      // sibling notice then moves it next to the target.
      RaiseHierarchicalDataChanged(Args::ItemAdded(ValueOf(dropTarget->GetParent(false)), copyValue));
      RaiseHierarchicalDataChanged(after ? Args::NextSiblingsChanged(copyValue, Reflection::Value(dropTarget))
                                         : Args::PrevSiblingsChanged(copyValue, Reflection::Value(dropTarget)));
    }
  });
  SetCanDropExternalObjects(false);
}

// ---- Registry notices ----

void HierarchyViewModel::OnObjectAwaked(ExposeToEditor* object) {
  if (m_isSpawningPrefab || object->MarkAsDestroyed()) return;
  // Unfiltered, the row goes below its real parent. With a filter, only a match gets a row, and it
  // goes to the root level.
  if (IsFilterTextEmpty()) {
    RaiseHierarchicalDataChanged(Args::ItemAdded(ValueOf(object->GetParent(false)), ValueOf(object)));
  } else if (Filter(Item(object))) {
    RaiseHierarchicalDataChanged(Args::ItemAdded(Reflection::Value(), ValueOf(object)));
  }
}

void HierarchyViewModel::RaiseActiveNotices(ExposeToEditor* object) {
  object->RaisePropertyChanged("ActiveSelf");
  object->RaisePropertyChanged("ActiveInHierarchy");
}

void HierarchyViewModel::OnObjectDestroying(ExposeToEditor* object) {
  // In the filtered list each row lies at the root level, so the notice then names no parent.
  const Reflection::Value parent = IsFilterTextEmpty() ? ValueOf(object->GetParent(false)) : Reflection::Value();
  RaiseHierarchicalDataChanged(Args::ItemRemoved(parent, ValueOf(object)));
}

void HierarchyViewModel::OnObjectMarkAsDestroyedChanged(ExposeToEditor* object) {
  if (object->MarkAsDestroyed()) {
    RaiseHierarchicalDataChanged(Args::ItemRemoved(ValueOf(object->GetParent(false)), ValueOf(object)));
  } else if (IsHiddenInHierarchy(object)) {
    // An object hidden in the hierarchy gets no row back when its mark is cleared.
    return;
  } else if (IsFilterTextEmpty()) {
    RaiseHierarchicalDataChanged(Args::ItemAdded(ValueOf(object->GetParent(false)), ValueOf(object)));
    // The added notice names the parent but no position, so the row is moved to its place among
    // its siblings afterwards.
    SetSiblingIndex(object);
  } else if (Filter(Item(object))) {
    AddSortedByName(object);
  }
}

// Moves only the row: the transform's sibling index is read and never written here. The scene's
// roots are fetched when a root object first needs them and are reused as long as the list is not
// empty. An object without a next sibling raises no notice and its row stays where it was added.
void HierarchyViewModel::SetSiblingIndex(ExposeToEditor* object) {
  if (!object->SceneObject()->Transform()->Parent() && m_rootGameObjects.empty()) {
    m_rootGameObjects = VornEngine::SceneManager::GetActiveScene().RootObjects();
    std::stable_sort(m_rootGameObjects.begin(), m_rootGameObjects.end(), [](auto* a, auto* b) {
      return a->Transform()->GetSiblingIndex() < b->Transform()->GetSiblingIndex();
    });
  }
  if (ExposeToEditor* next = object->NextSibling(m_rootGameObjects))
    RaiseHierarchicalDataChanged(Args::PrevSiblingsChanged(ValueOf(object), ValueOf(next)));
}

void HierarchyViewModel::OnObjectParentChanged(ExposeToEditor* object, ExposeToEditor* oldParent,
                                               ExposeToEditor* /*newParent*/) {
  QvCommon::IQvStudio* editor = Editor();
  // The filtered list shows no parents, so a new parent moves no row in it.
  if ((editor && editor->IsPlaymodeStateChanging()) || !IsFilterTextEmpty()) return;
  RaiseHierarchicalDataChanged(Args::ParentChanged(ValueOf(oldParent), ValueOf(object)));
}

void HierarchyViewModel::OnObjectNameChanged(ExposeToEditor* object) {
  // Without a filter, rows follow sibling order and not names, so a rename moves nothing.
  if (IsFilterTextEmpty()) return;
  if (!Filter(Item(object))) {
    RaiseHierarchicalDataChanged(Args::ParentChanged(Reflection::Value(), ValueOf(object)));
    return;
  }
  AddSortedByName(object);
  EditorSelectionToSelectedObjects();
}

// Meant for the filtered tree: only then does the root query return the matches by name. Without a
// filter it would return the scene's roots in sibling order.
void HierarchyViewModel::AddSortedByName(ExposeToEditor* object) {
  // The object's own row, when it has one, is no place to put it.
  std::vector<Item> rows = GetChildren(Item()).value_or(std::vector<Item>());
  std::erase(rows, Item(object));
  std::vector<std::string> names;
  names.reserve(rows.size());
  for (const Item& row : rows) names.push_back(row->SceneObject()->Name());
  // The anchor is the index of the row the object goes behind, and names must keep the order of
  // rows for it to fit. With rows Box, Door and Wall, the name Lamp gives 1 and goes behind Door,
  // while Apple gives a negative value and goes before Box. If there are no other rows, the added
  // notice alone is enough.
  const std::ptrdiff_t anchor = HierarchyRules::SortedNameAnchor(std::move(names), object->SceneObject()->Name());
  RaiseHierarchicalDataChanged(Args::ItemAdded(Reflection::Value(), ValueOf(object)));
  if (anchor >= 0) {
    RaiseHierarchicalDataChanged(
        Args::NextSiblingsChanged(ValueOf(object), Reflection::Value(rows[static_cast<std::size_t>(anchor)])));
  } else if (!rows.empty()) {
    RaiseHierarchicalDataChanged(Args::PrevSiblingsChanged(ValueOf(object), Reflection::Value(rows.front())));
  }
}

void HierarchyViewModel::Disable() { m_liveConnections.clear(); }

// ---- Selection ----

void HierarchyViewModel::EditorSelectionToSelectedObjects() {
  QvCommon::IRuntimeSelection* selection = Selection();
  if (!selection) return;
  auto items = std::make_shared<std::vector<Item>>();
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection->GameObjects())
    if (HierarchyRules::IsSelectableInTree(object.Get()))
      if (ExposeToEditor* exposed = object->GetComponent<ExposeToEditor>()) items->emplace_back(exposed);
  // Keeps OnSelectedItemsChanged from writing the copy back. The copy can be smaller than the
  // original: if the editor has three objects selected and one has no ExposeToEditor, the tree
  // gets two, and writing them back would drop the third from the editor's selection.
  m_copyingEditorSelection = true;
  SetSelectedItems(std::move(items));
  m_copyingEditorSelection = false;
  const Items& selected = SelectedItems();
  if (!selected) return;
  // In sibling order, so that rows open from the top.
  std::vector<Item> opening;
  // Gathers the rows before the first ExpandTo, so that the test sees the tree as it was. Roots
  // have no parent to open and are passed over.
  for (const Item& item : *selected)
    if (const Item parent = GetParent(item); parent && !IsExpanded(parent)) opening.push_back(item);
  std::stable_sort(opening.begin(), opening.end(), [](const Item& x, const Item& y) {
    return x->SceneObject()->Transform()->GetSiblingIndex() < y->SceneObject()->Transform()->GetSiblingIndex();
  });
  // With a filter set this opens nothing, as ExpandTo returns at once.
  for (const Item& item : opening) ExpandTo(item);
}

void HierarchyViewModel::OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) {
  Base::OnSelectedItemsChanged(oldItems, newItems);
  QvCommon::IRuntimeSelection* selection = Selection();
  if (m_copyingEditorSelection || !selection) return;
  // Stays empty when newItems is null, so clearing the tree's selection clears the editor's as
  // well.
  QvCommon::ObjectArray objects;
  if (newItems)
    for (const Item& item : *newItems)
      if (item) objects.emplace_back(item->SceneObject());
  selection->SetObjects(objects);
}

}  // namespace Arbelt::DaRevadi::ViewModels
