// The project folder window's context menus (on a row, and on the empty area) and the commands behind them.

#include <algorithm>

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/IContextMenu.h"
#include "editor_shell/ProjectFolderView.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "editor_shell/ProjectContents.h"
#include "editor_shell/ProjectItemRules.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopeGuard.h"
#include "project_store/base/IVornObjectFactory.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi {

using QvSL::ProjectItem;
using UIControls::ItemList;

namespace {

// CreateFolderAsync and CreateAssetOfType test only whether the command is empty; this text is
// never compared, so what matters is that it isn't empty.
constexpr const char* kCurrentFolder = "CurrentFolder";

}  // namespace

// ---- Opening ----

void ProjectFolderViewImpl::OnItemClick(VornEngine::Object*, UIControls::ItemArgs& args) {
  if (args.PointerEventData && args.PointerEventData->Button() == VornEngine::UI::PointerEventData::InputButton::Right)
    OpenItemMenu(args.Items);
}

// A hold opens the same menu as a right click, but it goes by the pointer's id and not by its
// button, and only pointer 0 counts.
void ProjectFolderViewImpl::OnItemHold(VornEngine::Object*, UIControls::ItemArgs& args) {
  if (args.PointerEventData && args.PointerEventData->PointerId() == 0) OpenItemMenu(args.Items);
}

void ProjectFolderViewImpl::OnClick(VornEngine::Object*, UIControls::PointerEventArgs& args) {
  if (args.Data && args.Data->Button() == VornEngine::UI::PointerEventData::InputButton::Right) OpenAreaMenu();
}

void ProjectFolderViewImpl::OnHold(VornEngine::Object*, UIControls::PointerEventArgs& args) {
  if (args.Data && args.Data->PointerId() == 0) OpenAreaMenu();
}

// The items given here only reach the ContextMenu subscribers. The validators and commands read
// the list's selection again when they run, so they act on what is selected at that moment.
void ProjectFolderViewImpl::OpenItemMenu(const ItemList& items) {
  UIControls::MenuItemList menuItems;
  OnContextMenu(menuItems);
  OpenMenu(std::move(menuItems), ProjectItemRules::ProjectItemsOf(items));
}

void ProjectFolderViewImpl::OpenAreaMenu() {
  UIControls::MenuItemList menuItems;
  AddCreateEntries(menuItems, true);
  // With no folder shown the menu still opens and subscribers get an empty item list; the create
  // commands then stop for lack of a parent.
  const ItemPtr folder = FirstFolder();
  OpenMenu(std::move(menuItems), folder ? Items{folder} : Items{});
}

// Subscribers see the finished entries before anything is displayed and may change them. When they
// leave none, no menu opens.
void ProjectFolderViewImpl::OpenMenu(UIControls::MenuItemList menuItems, Items items) {
  if (m_contextMenu.HasSubscribers()) {
    ProjectTreeContextMenuEventArgs args(std::move(items), std::move(menuItems));
    m_contextMenu.Raise(this, args);
    // The list was moved into the arguments, so it has to be moved back, or the subscribers' edits
    // and the entries themselves would be lost.
    menuItems = std::move(args.MenuItems);
  }
  auto* contextMenu = QvCommon::IOC::Resolve<QvCommon::IContextMenu>();
  if (contextMenu && !menuItems.empty()) contextMenu->Open(menuItems);
}

// ---- Entries ----

void ProjectFolderViewImpl::AddCreateEntries(UIControls::MenuItemList& menuItems, bool areaMenu) {
  using Validator = void (ProjectFolderViewImpl::*)(UIControls::MenuItemValidationArgs&);
  // The slash separates the menu levels: "Create/" joined with "Folder" gives the path
  // "Create/Folder".
  const std::string create = Text("ID_DaRevadi_ProjectFolderView_Create", "Create") + "/";
  const auto validate = [this](UIControls::MenuItemInfo& entry, Validator validator) {
    entry.Validate.AddListener(VornEngine::Delegate<void(UIControls::MenuItemValidationArgs&)>::Bind(this, validator));
  };
  auto folder = std::make_shared<UIControls::MenuItemInfo>();
  folder->Path = create + Text("ID_DaRevadi_ProjectFolderView_Folder", "Folder");
  // In the item menu the command stays empty, which sends the new folder into the selected folder
  // instead of the first shown one.
  if (areaMenu) folder->Command = kCurrentFolder;
  folder->Action.AddListener(
      VornEngine::Delegate<void(std::string)>::Bind(this, &ProjectFolderViewImpl::CreateFolderContextMenuCmd));
  // The area menu's folder goes into the shown folder whatever is selected, so the selection check
  // would be out of place there.
  if (!areaMenu) validate(*folder, &ProjectFolderViewImpl::CreateValidateContextMenuCmd);
  menuItems.push_back(std::move(folder));

  QvSL::IProjectAsync* project = m_project.Get();
  // The asset kinds come from the project; without one the menu offers just the folder entry.
  if (!project) return;
  for (const ProjectContents::CreatableAsset& kind : ProjectContents::CreatableAssets(*project)) {
    // The joined id is a temporary that lives until the call ends, which is long enough because
    // Text returns a string of its own.
    const std::string text = Text(("ID_DaRevadi_ProjectFolderView_" + std::string(kind.Key)).c_str(), kind.Fallback);
    auto entry = std::make_shared<UIControls::MenuItemInfo>();
    entry->Path = create + text;
    entry->Command = kCurrentFolder;
    // The action runs long after this loop, so the lambda holds copies of the type and name, and a
    // Ref instead of a bare this, which turns the click into a no-op once the window is destroyed.
    VornEngine::Ref<ProjectFolderViewImpl> self(this);
    const Reflection::TypeInfo* type = kind.Type;
    std::string name = ProjectContents::DefaultAssetName(kind, text);
    entry->Action.AddListener(VornEngine::Delegate<void(std::string)>::FromLambda([self, type, name](std::string command) {
      if (ProjectFolderViewImpl* window = self.Get()) window->CreateAssetOfType(type, name, command);
    }));
    validate(*entry, &ProjectFolderViewImpl::CreateValidateContextMenuCmd);
    menuItems.push_back(std::move(entry));
  }
}

void ProjectFolderViewImpl::OnContextMenu(UIControls::MenuItemList& menuItems) {
  using Validator = void (ProjectFolderViewImpl::*)(UIControls::MenuItemValidationArgs&);
  using Command = void (ProjectFolderViewImpl::*)(std::string);
  AddCreateEntries(menuItems, false);
  const auto add = [&](const char* id, const char* fallback, Command command, Validator validator) {
    auto item = std::make_shared<UIControls::MenuItemInfo>();
    item->Path = Text(id, fallback);
    item->Action.AddListener(VornEngine::Delegate<void(std::string)>::Bind(this, command));
    item->Validate.AddListener(VornEngine::Delegate<void(UIControls::MenuItemValidationArgs&)>::Bind(this, validator));
    menuItems.push_back(std::move(item));
  };
  add("ID_DaRevadi_ProjectFolderView_Open", "Open", &ProjectFolderViewImpl::OpenContextMenuCmd,
      &ProjectFolderViewImpl::OpenValidateContextMenuCmd);
  add("ID_DaRevadi_ProjectFolderView_Duplicate", "Duplicate", &ProjectFolderViewImpl::DuplicateContextMenuCmd,
      &ProjectFolderViewImpl::DuplicateValidateContextMenuCmd);
  add("ID_DaRevadi_ProjectFolderView_Delete", "Delete", &ProjectFolderViewImpl::DeleteContextMenuCmd,
      &ProjectFolderViewImpl::DeleteValidateContextMenuCmd);
  add("ID_DaRevadi_ProjectFolderView_Rename", "Rename", &ProjectFolderViewImpl::RenameContextMenuCmd,
      &ProjectFolderViewImpl::RenameValidateContextMenuCmd);
}

// ---- Validations ----

void ProjectFolderViewImpl::CreateValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  const Reflection::Value selected = list ? list->SelectedItem() : Reflection::Value();
  // No selection leaves the entry enabled. Otherwise the selected item must be a folder: a
  // selected material, for example, turns IsValid off.
  if (selected.IsEmpty()) return;
  const ItemPtr item = selected.SharedAs<ProjectItem>();
  if (!item || !item->IsFolder()) args.IsValid = false;
}

void ProjectFolderViewImpl::OpenValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  const Items selected = SelectedItems().value_or(Items{});
  QvSL::IProjectAsync* project = m_project.Get();
  // Exactly one item may be selected, and it must be a folder or a scene. Two selected folders
  // give a size of 2 and fail, and the size test also guards front() against an empty selection.
  const bool openable = selected.size() == 1 &&
                        (selected.front()->IsFolder() || (project && project->Utils().IsScene(selected.front())));
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  const ItemPtr item = list ? list->SelectedItem().SharedAs<ProjectItem>() : nullptr;
  ProjectTreeCancelEventArgs open(item ? Items{item} : Items{});
  // The built-in verdict is only the starting value. Subscribers can clear Cancel to allow another
  // kind of item or set it to refuse one, and the entry follows whatever is left after the event.
  open.Cancel = !openable;
  m_validateOpen.Raise(this, open);
  if (open.Cancel) args.IsValid = false;
}

void ProjectFolderViewImpl::DuplicateValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  const ItemPtr item = list ? list->SelectedItem().SharedAs<ProjectItem>() : nullptr;
  // Parent is a weak pointer, so an item that never had a parent, such as a root, and one whose
  // parent is gone both count as expired and are refused.
  if (!item || item->Parent.expired()) args.IsValid = false;
}

void ProjectFolderViewImpl::DeleteValidateContextMenuCmd(UIControls::MenuItemValidationArgs& args) {
  DuplicateValidateContextMenuCmd(args);
}

// The entry stays enabled here; RenameContextMenuCmd checks whether the row can be edited.
void ProjectFolderViewImpl::RenameValidateContextMenuCmd(UIControls::MenuItemValidationArgs&) {}

// ---- Commands ----

void ProjectFolderViewImpl::CreateFolderContextMenuCmd(std::string command) { CreateFolderAsync(std::move(command)).Forget(); }

// The command is taken by value because the coroutine's frame must own it across the suspension.
VornEngine::Task<> ProjectFolderViewImpl::CreateFolderAsync(std::string command) {
  QvSL::IProjectAsync* project = m_project.Get();
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  if (!m_folders || !project) co_return;
  const bool fromArea = !command.empty();
  const ItemPtr parent = fromArea ? FirstFolder() : (list ? list->SelectedItem().SharedAs<ProjectItem>() : nullptr);
  if (!parent) co_return;
  // The window can be destroyed while the store works, so self is tested after the await before
  // any member is touched.
  VornEngine::Ref<ProjectFolderViewImpl> self(this);
  BusyScope busy(m_editor.Get());
  const Items made = co_await ProjectContents::CreateUniqueFolderAsync(
      *project, parent, Text("ID_DaRevadi_ProjectFolderView_Folder", "Folder"));
  if (!self || made.empty() || !made.front()) co_return;
  parent->AddChild(made.front());
  // A folder made from the area menu belongs among the rows on display. One made from the item
  // menu lies inside the selected row's folder, so the list gains no row.
  if (fromArea) InsertItems({made.front()}, true);
}

void ProjectFolderViewImpl::CreateAssetOfType(const Reflection::TypeInfo* type, const std::string& name,
                                              const std::string& command) {
  if (!m_folders) return;
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  const ItemPtr parent = command.empty() ? (list ? list->SelectedItem().SharedAs<ProjectItem>() : nullptr) : FirstFolder();
  auto* factory = QvCommon::IOC::Resolve<QvSL::IVornObjectFactory>();
  // Both are checked before an instance is created, so no object is made without a folder to save
  // it in.
  if (!parent || !factory) return;
  VornEngine::Object* asset = factory->CreateInstance(type);
  if (!asset) return;
  // SaveNewAssetAsync is given no name, so the object must carry it before the save.
  asset->SetName(name);
  CreateAsset(asset, parent);
}

// The object is destroyed once it has been saved, so pass an instance made for this purpose, not
// one still in use.
void ProjectFolderViewImpl::CreateAsset(VornEngine::Object* asset, ItemPtr folder) {
  CreateAssetAsync(asset, std::move(folder)).Forget();
}

VornEngine::Task<> ProjectFolderViewImpl::CreateAssetAsync(VornEngine::Object* asset, ItemPtr folder) {
  QvSL::IProjectAsync* project = m_project.Get();
  if (!m_folders || !project || !asset) co_return;
  // A Ref is kept because the object may be destroyed during the save; Get then returns null and
  // the final Destroy is skipped.
  VornEngine::Ref<VornEngine::Object> object(asset);
  VornEngine::Ref<ProjectFolderViewImpl> self(this);
  {
    // The inner block ends the busy state as soon as the save is done, before subscribers run and
    // the window is activated.
    BusyScope busy(m_editor.Get());
    co_await ProjectContents::SaveNewAssetAsync(*project, asset, folder);
  }
  if (!self) co_return;
  // The shown folder is read after the await, so a change of folder during the save counts. An
  // asset saved elsewhere raises a double click on its folder, letting subscribers navigate there.
  if (folder != FirstFolder()) {
    ProjectTreeEventArgs open({folder});
    m_itemDoubleClick.Raise(this, open);
  }
  if (QvCommon::IQvStudio* editor = m_editor.Get()) editor->ActivateWindow(m_projectFolderView.Get());
  if (VornEngine::Object* made = object.Get()) VornEngine::Object::Destroy(made);
}

void ProjectFolderViewImpl::OpenContextMenuCmd(std::string) {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  const ItemPtr item = list ? list->SelectedItem().SharedAs<ProjectItem>() : nullptr;
  ProjectTreeEventArgs clicked(item ? Items{item} : Items{});
  m_itemDoubleClick.Raise(this, clicked);
  // Built from the first event's arguments, so a change subscribers made to that list carries over
  // to ItemOpen.
  ProjectTreeEventArgs opened(clicked.ProjectItems);
  m_itemOpen.Raise(this, opened);
}

void ProjectFolderViewImpl::DuplicateContextMenuCmd(std::string) {
  DuplicateAsync(SelectedItems().value_or(Items{})).Forget();
}

// Items is a copy, so a later selection change doesn't affect the running step. No member is used
// after the await, hence no self check.
VornEngine::Task<> ProjectFolderViewImpl::DuplicateAsync(Items items) {
  QvSL::IProjectAsync* project = m_project.Get();
  if (!project) co_return;
  BusyScope busy(m_editor.Get());
  co_await project->Safe().DuplicateAsync(std::move(items), VornEngine::CancellationToken());
}

void ProjectFolderViewImpl::DeleteContextMenuCmd(std::string) { DeleteSelectedItems(); }

void ProjectFolderViewImpl::DeleteSelectedItems() {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  // Subscribers are asked before the dialog appears, so a veto spares the user the question.
  if (m_itemsDeleting.HasSubscribers() && list && list->SelectedItemsCount() > 0) {
    ProjectTreeCancelEventArgs args(SelectedItems().value_or(Items{}));
    m_itemsDeleting.Raise(this, args);
    if (args.Cancel) return;
  }
  QvCommon::IWindowManager* wm = m_windowManager.Get();
  if (!wm) return;
  // The dialog may be answered after the window is gone, so its callback goes through a Ref. Rows
  // are removed only on confirmation, and it is the selection at that time that goes.
  VornEngine::Ref<ProjectFolderViewImpl> self(this);
  wm->Confirmation(
      Text("ID_DaRevadi_ProjectFolderView_DeleteSelectedAssets", "Delete Selected Assets"),
      Text("ID_DaRevadi_ProjectFolderView_YouCanNotUndoThisAction", "You cannot undo this action"),
      [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        ProjectFolderViewImpl* window = self.Get();
        if (!window) return;
        if (UIControls::VirtualizingTreeView* l = window->m_listBox.Get()) l->RemoveSelectedItems();
        QvCommon::IQvStudio* editor = window->m_editor.Get();
        if (editor && editor->Selection()) ProjectContents::ClearSelectionWithoutUndo(*editor->Selection(), editor->Undo());
      },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {},
      Text("ID_DaRevadi_ProjectFolderView_BtnDelete", "Delete"), Text("ID_DaRevadi_ProjectFolderView_BtnCancel", "Cancel"));
}

void ProjectFolderViewImpl::RenameContextMenuCmd(std::string) {
  UIControls::VirtualizingTreeView* list = m_listBox.Get();
  // This only switches the row to editing and changes no name. Without a row for the selected
  // item, or with one that can't be edited, nothing happens.
  UIControls::VirtualizingTreeViewItem* row = list ? list->GetTreeViewItem(list->SelectedItem()) : nullptr;
  if (row && row->CanEdit()) row->SetIsEditing(true);
}

}  // namespace Arbelt::DaRevadi
