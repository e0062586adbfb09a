/*
 * Keeps a folder tree and a contents list in line with a project store. Init resolves the store
 * and subscribes to both panes and to the store's events; OnDisable undoes this, and later enables
 * repeat it. A tree selection or a filter text leads to ApplyFilter, which picks the folders, and
 * on to DataBindAsync, which waits for the store's answer and fills the list. Edits go the other
 * way: a pane raises an event, the request goes out, and the resumed call or a completion event
 * updates the panes. Each coroutine holds a Ref to the view model, which may be gone when the
 * store answers.
 */
#include "view_models/ProjectViewModel.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/FailureText.h"
#include "editor_shell/IResourcePreviewUtilityExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopeGuard.h"
#include "scene_view/IResourcePreviewUtility.h"
#include "view_models/ProjectFolderViewModel.h"
#include "view_models/ProjectTreeViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

using ItemPtr = ProjectViewModel::ItemPtr;
using ItemList = ProjectViewModel::ItemList;

namespace {

constexpr int kPreviewBatch = 10;

// True for an empty text too, since all_of holds on an empty range. The lambda takes an unsigned
// char because isspace is undefined for negative values, which bytes above 127 have where char is
// signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// ---- Life ----

void ProjectViewModel::SetPanes(ProjectTreeViewModel* tree, ProjectFolderViewModel* folder) {
  m_projectTree = tree;
  m_projectFolder = folder;
}

void ProjectViewModel::OnEnable() {
  ViewModel::OnEnable();
  // The first enable comes before the first frame, which runs Init itself: subscribing here too would double it.
  if (m_isStarted) Init();
}

void ProjectViewModel::OnFirstFrame() {
  // Set before Init, so from here on each enable after a disable runs Init through OnEnable.
  m_isStarted = true;
  // Looks only for panes that SetPanes left unset, and before Init, because Subscribe can connect
  // only panes that are already known.
  if (!m_projectTree) m_projectTree = SceneObject()->GetComponentInChildren<ProjectTreeViewModel>(true);
  if (!m_projectFolder) m_projectFolder = SceneObject()->GetComponentInChildren<ProjectFolderViewModel>(true);
  Init();
  QvSL::IProjectAsync* project = Project();
  if (!project) return;
  if (ProjectTreeViewModel* tree = ProjectTree(); tree && project->State().IsOpened()) {
    tree->SetRootFolder(project->State().RootFolder());
    // The root folder goes in first, because the tree selects by looking the path up among its own
    // folders. Clearing the selection then makes selecting the root a change even if it was
    // selected already.
    tree->SetSelectedItem(nullptr);
    tree->SetSelectedItem(project->State().RootFolder());
  }
  ApplyFilter(false);
}

void ProjectViewModel::OnDisable() {
  // The handlers capture this without checking it and some use m_project unchecked, so the
  // connections go before the store reference does.
  m_connections.clear();
  m_project = {};
  ViewModel::OnDisable();
}

void ProjectViewModel::Init() {
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  if (!m_project) {
    VornEngine::Debug::LogWarning("QvSLDeps.Project is null");
    // Without a store the window has nothing to show, so its whole object is destroyed and nothing
    // gets subscribed.
    VornEngine::Object::Destroy(SceneObject());
    return;
  }
  // Old connections are dropped first, so that running Init again cannot leave a handler connected
  // twice.
  m_connections.clear();
  Subscribe();
  ProjectTreeViewModel* tree = ProjectTree();
  if (!tree || !tree->RootFolder()) return;
  const ItemPtr selected = tree->SelectedItem();
  // No store events arrive while disabled, so the selected folder may have gone from the root in
  // the meantime. It is looked up by path, and the root takes its place if nothing is found.
  if (!selected || !tree->RootFolder()->Get(selected->ToString())) tree->SetSelectedItem(tree->RootFolder());
  ApplyFilter(false);
}

// Expects m_project to be set, which Init has checked. A pane that is absent is skipped; the
// store's events are connected either way.
void ProjectViewModel::Subscribe() {
  auto& c = m_connections;
  if (ProjectTreeViewModel* tree = ProjectTree()) {
    c.emplace_back(tree->SelectionChanged.Subscribe([this](const auto&, const auto&) { OnTreeSelectionChanged(); }));
    c.emplace_back(tree->ItemRenamed.Subscribe(
        [this](const ItemPtr& item, const std::string& old) { OnItemRenamed(item, old); }));
    c.emplace_back(tree->ItemsRemoved.Subscribe([this](const ItemList& items) { OnItemsRemoved(items); }));
  }
  if (ProjectFolderViewModel* folder = ProjectFolder()) {
    c.emplace_back(folder->SelectionChanged.Subscribe([this](const auto&, const auto&) { OnFolderSelectionChanged(); }));
    c.emplace_back(folder->ItemRenamed.Subscribe(
        [this](const ItemPtr& item, const std::string& old) { OnItemRenamed(item, old); }));
    c.emplace_back(folder->ItemsRemoved.Subscribe([this](const ItemList& items) { OnItemsRemoved(items); }));
    c.emplace_back(folder->ItemOpen().Subscribe([this](const ItemPtr& item) { OnFolderOpen(item); }));
  }
  QvSL::IProjectEvents& events = m_project->Events();
  using QvSL::IProjectAsync;
  using QvSL::ProjectEventArgs;
  using Pair = std::pair<ItemList, ItemList>;
  c.emplace_back(events.OpenProjectCompleted().Subscribe(
      [this](IProjectAsync*, const ProjectEventArgs<std::shared_ptr<QvSL::ProjectInfo>>&) { OnOpenProjectCompleted(); }));
  c.emplace_back(events.CloseProjectCompleted().Subscribe(
      [this](IProjectAsync*, const ProjectEventArgs<std::string>&) { OnCloseProjectCompleted(); }));
  c.emplace_back(events.ImportCompleted().Subscribe(
      [this](IProjectAsync*, const ProjectEventArgs<ItemList>&) { OnImportCompleted(); }));
  c.emplace_back(events.DeleteCompleted().Subscribe(
      [this](IProjectAsync*, const ProjectEventArgs<ItemList>& a) { OnDeleteCompleted(a.Payload); }));
  c.emplace_back(events.CreateFoldersCompleted().Subscribe(
      [this](IProjectAsync*, const ProjectEventArgs<ItemList>& a) { OnCreateFoldersCompleted(a.Payload); }));
  // The payload pairs two lists: first the old parents, then the moved items, matched by index in
  // OnMoveCompleted.
  c.emplace_back(events.MoveCompleted().Subscribe(
      [this](IProjectAsync*, const ProjectEventArgs<Pair>& a) { OnMoveCompleted(a.Payload.first, a.Payload.second); }));
  c.emplace_back(events.SaveCompleted().Subscribe(
      [this](IProjectAsync*, const ProjectEventArgs<std::pair<ItemList, bool>>& a) {
        ProjectFolderViewModel* folder = ProjectFolder();
        // A failed save adds no rows; the payload is used only when HasError is off.
        if (!a.HasError && folder) folder->InsertItems(a.Payload.first, a.Payload.second);
      }));
  c.emplace_back(events.DuplicateCompleted().Subscribe(
      [this](IProjectAsync*, const ProjectEventArgs<Pair>& a) { OnDuplicateCompleted(a.Payload.second); }));
}

std::string ProjectViewModel::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(Localization(), id, std::string(fallback));
}

// ---- Search and listing ----

void ProjectViewModel::SetFilterText(std::string value) {
  if (value == m_filterText) return;
  // True only when a search ends, that is, when the text goes from something to blank. "ab" to ""
  // sets it; "ab" to "abc" does not. It must be worked out before the new text replaces the old
  // one.
  m_tryToChangeSelectedFolder = !IsBlank(m_filterText) && IsBlank(value);
  m_filterText = std::move(value);
  RaisePropertyChanged("FilterText");
  ApplyFilter(false);
}

// Chooses the folders to list: the root's flattened folders during a search, otherwise the tree's
// selection. With clear set, the old rows go before the store has answered.
void ProjectViewModel::ApplyFilter(bool clear) {
  QvSL::IProjectAsync* project = Project();
  ProjectTreeViewModel* tree = ProjectTree();
  if (!project) return;
  ItemList folders;
  if (!IsBlank(m_filterText)) {
    if (const ItemPtr root = project->State().RootFolder()) folders = root->Flatten(false, true);
  } else {
    ProjectFolderViewModel* folder = ProjectFolder();
    if (m_tryToChangeSelectedFolder && tree && folder && tree->SelectedItem() && folder->HasSelectedItems()) {
      const ItemPtr selectedFolder = tree->SelectedItem();
      const ItemList& picked = *folder->SelectedItems();
      // When no picked item lies directly in the selected folder, the tree moves to the first
      // one's parent. With folder A selected and only B/x picked from the search results, the tree
      // goes to B. The return leaves the listing to OnTreeSelectionChanged, which calls back here
      // with B selected.
      if (std::none_of(picked.begin(), picked.end(),
                       [&](const ItemPtr& item) { return item->Parent.lock() == selectedFolder; })) {
        tree->SetSelectedItem(picked.front()->Parent.lock());
        return;
      }
    }
    if (!tree || !tree->SelectedItems()) return;
    folders = *tree->SelectedItems();
  }
  // A filter of nothing but spaces counts as no search and is passed on as an empty pattern.
  DataBindAsync(std::move(folders), IsBlank(m_filterText) ? std::string() : m_filterText, clear).Forget();
}

VornEngine::Task<> ProjectViewModel::DataBindAsync(ItemList folders, std::string searchPattern, bool clear) {
  QvSL::IProjectAsync* project = Project();
  if (!project) co_return;
  // With listings 4 and 5 both waiting, m_listing is 5, so the answer to 4 is dropped whichever
  // comes first.
  const int listing = ++m_listing;
  if (ProjectFolderViewModel* folder = ProjectFolder(); clear && folder) folder->SetItems(ItemList{}, ItemList{}, true);
  VornEngine::Ref<ProjectViewModel> self(this);
  ItemList assets;
  try {
    // The folders are passed without being moved, because SetItems needs them again after the
    // answer.
    assets = co_await project->Safe().GetAssetItemsAsync(folders, std::move(searchPattern), VornEngine::CancellationToken());
  } catch (...) {
    VornEngine::Debug::LogException(std::current_exception());
    // A failed listing is only logged; the rows stay as they were, or stay empty if clear had
    // removed them.
    co_return;
  }
  // A later listing has started since: its answer sets the list.
  if (!self || listing != m_listing) co_return;
  if (auto* previews = QvCommon::IOC::Resolve<QvCommon::IResourcePreviewUtility>())
    StartRoutine(IResourcePreviewUtilityExtensions::CoCreatePreviews(previews, assets, nullptr, true, kPreviewBatch));
  ProjectFolderViewModel* folder = ProjectFolder();
  if (!folder) co_return;
  QvCommon::IRuntimeSelection* selection = Selection();
  // The editor's selection is switched off while the rows are replaced, so that filling the list
  // does not change it. The guard switches it on again even if SetItems throws.
  if (selection) selection->SetEnabled(false);
  VornEngine::ScopeGuard enable([selection] {
    if (selection) selection->SetEnabled(true);
  });
  folder->SetItems(std::move(folders), std::move(assets), true);
}

void ProjectViewModel::OnTreeSelectionChanged() {
  ProjectTreeViewModel* tree = ProjectTree();
  bool clear = false;
  if (tree && tree->SelectedItems() && tree->SelectedItems()->size() == 1) {
    const ItemPtr& only = tree->SelectedItems()->front();
    // A single folder without children has its old rows cleared at once. With several folders
    // selected, or one that has children, the old rows stay until the answer arrives.
    clear = !only->Children || only->Children->empty();
  }
  if (!m_filterText.empty()) {
    // The field is emptied directly: SetFilterText would call ApplyFilter itself, and the listing
    // would start twice.
    m_filterText.clear();
    m_tryToChangeSelectedFolder = false;
    RaisePropertyChanged("FilterText");
  }
  ApplyFilter(clear);
}

// ---- Renames and removals from the panes ----

void ProjectViewModel::OnItemRenamed(const ItemPtr& item, const std::string& oldName) {
  if (item) RenameAsync(item, oldName).Forget();
}

// On entry the item already carries the new name. After "Old" becomes "New" in a pane, names holds
// "New", the item goes back to "Old", and the store is asked to rename it to "New". The new name
// must be read before SetName overwrites it.
VornEngine::Task<> ProjectViewModel::RenameAsync(ItemPtr item, std::string oldName) {
  QvSL::IProjectAsync* project = Project();
  if (!project) co_return;
  VornEngine::Ref<ProjectViewModel> self(this);
  std::exception_ptr failure;
  {
    // The inner braces end the busy state before the panes are updated and before a message box
    // can open.
    BusyScope busy(Editor());
    std::vector<std::string> names{item->Name().value_or(std::string())};
    // The store names the item once it has renamed it; a refusal leaves the old name.
    item->SetName(oldName);
    ItemList items{item};
    try {
      co_await project->Safe().RenameAsync(std::move(items), std::move(names), VornEngine::CancellationToken());
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // If the view model was destroyed during the wait, the panes are left alone and a failure is not
  // reported.
  if (!self) co_return;
  // The store named the item, or the old name came back: both panes show the name it has, where it sorts.
  if (ProjectTreeViewModel* tree = ProjectTree()) tree->UpdateProjectItem(item);
  if (ProjectFolderViewModel* folder = ProjectFolder()) folder->UpdateItem(item);
  if (failure) ReportRenameFailure(failure);
}

// The exception is logged first, so it is recorded even when there is no window manager to show a
// message.
void ProjectViewModel::ReportRenameFailure(std::exception_ptr failure) const {
  VornEngine::Debug::LogException(failure);
  // The name came back: the user learns why.
  if (QvCommon::IWindowManager* wm = WindowManager())
    wm->MessageBox(Text("ID_DaRevadi_ProjectView_UnableToRename", "Unable to rename"), FailureText(failure), {});
}

// Passes a removal made in a pane to the editor, not straight to the store. During
// OnDeleteCompleted the flag stops it, as the store has already deleted those items.
void ProjectViewModel::OnItemsRemoved(const ItemList& items) {
  if (m_applyingStoreDeletion) return;
  if (QvCommon::IQvStudio* editor = Editor()) editor->DeleteAssets(items, {});
}

// ---- Contents selection and opening ----

void ProjectViewModel::OnFolderSelectionChanged() {
  QvSL::IProjectAsync* project = Project();
  ProjectFolderViewModel* folder = ProjectFolder();
  ItemList assets;
  // Folders and scenes are left out: LoadAsync on a scene is how OpenSceneAsync opens it, so a
  // mere click would do the same. Picking a folder and one plain asset loads just the asset;
  // picking only a scene clears the active object.
  if (project && folder && folder->HasSelectedItems())
    for (const ItemPtr& item : *folder->SelectedItems())
      if (!item->IsFolder() && !project->Utils().IsScene(item)) assets.push_back(item);
  if (!assets.empty()) {
    LoadSelectionAsync(std::move(assets)).Forget();
  } else if (QvCommon::IRuntimeSelection* selection = Selection()) {
    selection->SetActiveObject(nullptr);
  }
}

VornEngine::Task<> ProjectViewModel::LoadSelectionAsync(ItemList items) {
  QvSL::IProjectAsync* project = Project();
  if (!project) co_return;
  VornEngine::Ref<ProjectViewModel> self(this);
  QvSL::VornObjects loaded;
  try {
    // The busy state ends with the try block, on success and on failure, before the editor's
    // selection changes.
    BusyScope busy(Editor());
    loaded = co_await project->Safe().LoadAsync(std::move(items), VornEngine::CancellationToken());
  } catch (...) {
    VornEngine::Debug::LogException(std::current_exception());
    co_return;
  }
  QvCommon::IRuntimeSelection* selection = self ? Selection() : nullptr;
  if (!selection) co_return;
  ProjectFolderViewModel* folder = ProjectFolder();
  // The list shows this selection already: mirroring it back would be an echo.
  const bool mirrored = folder && folder->HandleEditorSelectionChange();
  if (folder) folder->SetHandleEditorSelectionChange(false);
  // Restores the earlier value instead of plain true, so a list that was not following the
  // editor's selection still does not afterwards.
  VornEngine::ScopeGuard restore([folder, mirrored] {
    if (folder) folder->SetHandleEditorSelectionChange(mirrored);
  });
  selection->SetObjects(loaded);
}

// A folder is only selected in the tree, whose change event then fills the list. A scene is
// loaded. Any other asset is ignored here, since selecting it has already started its load.
void ProjectViewModel::OnFolderOpen(const ItemPtr& item) {
  QvSL::IProjectAsync* project = Project();
  if (!item || !project) return;
  if (item->IsFolder()) {
    if (ProjectTreeViewModel* tree = ProjectTree()) tree->SetSelectedItem(item);
  } else if (project->Utils().IsScene(item)) {
    OpenSceneAsync(item).Forget();
  }
}

VornEngine::Task<> ProjectViewModel::OpenSceneAsync(ItemPtr scene) {
  QvSL::IProjectAsync* project = Project();
  if (!project) co_return;
  // Play mode is switched off before the load is requested.
  if (QvCommon::IQvStudio* editor = Editor()) editor->SetIsPlaying(false);
  VornEngine::Ref<ProjectViewModel> self(this);
  std::exception_ptr failure;
  {
    BusyScope busy(Editor());
    // The list gets its own pointer to the scene, because it is moved into the call while scene is
    // still needed to name the item in a failure message.
    ItemList items{scene};
    try {
      co_await project->Safe().LoadAsync(std::move(items), VornEngine::CancellationToken());
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // Runs after the busy scope has closed, and only while the view model still exists.
  if (failure && self) ReportSceneFailure(*scene, failure);
}

void ProjectViewModel::ReportSceneFailure(const QvSL::ProjectItem& scene, std::exception_ptr failure) const {
  const std::string message = FailureText(failure);
  VornEngine::Debug::LogError(message);
  if (QvCommon::IWindowManager* wm = WindowManager())
    wm->MessageBox(Text("ID_DaRevadi_ProjectView_UnableToLoadScene", "Unable to load scene") + " " + scene.ToString(),
                   message, {});
}

// ---- The store's completion events ----

void ProjectViewModel::OnOpenProjectCompleted() {
  ProjectTreeViewModel* tree = ProjectTree();
  if (!tree) return;
  const ItemPtr root = m_project->State().RootFolder();
  // The new root must be in place before it is selected, as the tree finds folders by path under
  // its own root. The null selection in between makes the root count as newly selected.
  tree->SetRootFolder(root);
  tree->SetSelectedItem(nullptr);
  tree->SetSelectedItem(root);
}

void ProjectViewModel::OnCloseProjectCompleted() {
  if (ProjectTreeViewModel* tree = ProjectTree()) {
    tree->SetRootFolder(nullptr);
    tree->SetSelectedItem(nullptr);
  }
  if (ProjectFolderViewModel* folder = ProjectFolder()) folder->SetItems(std::nullopt, std::nullopt, true);
}

void ProjectViewModel::OnImportCompleted() {
  ProjectTreeViewModel* tree = ProjectTree();
  if (!tree) return;
  const ItemPtr selected = tree->SelectedItem();
  // The path is taken before BindData rebuilds the tree, and the folder is then looked up again by
  // that path, so the selection does not depend on the old item object. With nothing selected, the
  // root is chosen.
  const std::string path = selected ? selected->ToString() : std::string();
  const ItemPtr root = m_project->State().RootFolder();
  tree->BindData();
  if (path.empty()) {
    tree->SetSelectedItem(root);
    return;
  }
  // Selecting the root again would be no change, so it is cleared first; the change event then
  // lists the imported items.
  if (selected == root) tree->SetSelectedItem(nullptr);
  tree->SetSelectedItem(root ? root->Get(path) : nullptr);
}

void ProjectViewModel::OnDeleteCompleted(const ItemList& items) {
  m_applyingStoreDeletion = true;
  // The flag stays on until the method returns, by whichever path, so both panes can drop their
  // rows without OnItemsRemoved asking for another deletion.
  VornEngine::ScopeGuard done([this] { m_applyingStoreDeletion = false; });
  if (ProjectTreeViewModel* tree = ProjectTree()) tree->RemoveProjectItemsFromTree(items);
  if (ProjectFolderViewModel* folder = ProjectFolder()) folder->OnRemoved(items);
  QvCommon::IRuntimeSelection* selection = Selection();
  VornEngine::Object* active = selection ? selection->ActiveObject() : nullptr;
  if (!active) return;
  QvSL::IProjectUtils& utils = m_project->Utils();
  // The active object is a loaded engine object and the deleted entries are project items, so the
  // two are matched by persistent ID. Folders are passed over in the comparison.
  const Reflection::Value activeID = utils.ToPersistentID(active);
  const bool deleted = std::any_of(items.begin(), items.end(), [&](const ItemPtr& item) {
    return item && !item->IsFolder() && utils.ToPersistentID(item) == activeID;
  });
  if (!deleted) return;
  QvCommon::IRuntimeUndo* undo = Undo();
  // The active object is gone from the store, so clearing it must not become an undo step that
  // could bring it back. The earlier state is restored, so undo that was off stays off.
  const bool recording = undo && undo->Enabled();
  if (undo) undo->SetEnabled(false);
  VornEngine::ScopeGuard restore([undo, recording] {
    if (undo) undo->SetEnabled(recording);
  });
  selection->SetActiveObject(nullptr);
}

void ProjectViewModel::OnCreateFoldersCompleted(const ItemList& folders) {
  ProjectTreeViewModel* tree = ProjectTree();
  if (!tree || folders.empty()) return;
  // The last folder's parent decides for the whole batch, and is compared before the tree is
  // touched. Creating A/x and A/y while A is selected adds both to the list; while B is selected,
  // the tree moves to y instead.
  const bool same = folders.back()->Parent.lock() == tree->SelectedItem();
  for (const ItemPtr& folder : folders) {
    tree->AddItem(folder->Parent.lock(), folder, false, true);
    if (ProjectFolderViewModel* list = ProjectFolder(); same && list) list->InsertItems({folder}, true);
  }
  if (!same) tree->SetSelectedItem(folders.back());
}

void ProjectViewModel::OnMoveCompleted(const ItemList& oldParents, const ItemList& items) {
  // The moved items leave the list whether or not there is a tree to update.
  if (ProjectFolderViewModel* folder = ProjectFolder()) folder->Remove(items);
  ProjectTreeViewModel* tree = ProjectTree();
  if (!tree) return;
  // Only folders have rows in the tree, so other items are skipped without shifting the index into
  // oldParents. With three items and two old parents, the third is passed a null parent.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->IsFolder()) tree->ChangeParent(items[i], i < oldParents.size() ? oldParents[i] : nullptr);
}

void ProjectViewModel::OnDuplicateCompleted(const ItemList& duplicates) {
  ProjectFolderViewModel* folder = ProjectFolder();
  // The copies get their rows before the last step selects them in the list.
  if (folder) folder->InsertItems(duplicates, true);
  if (ProjectTreeViewModel* tree = ProjectTree()) {
    // The list receives every copy, the tree only the folders, added without being selected or
    // expanded one by one.
    for (const ItemPtr& duplicate : duplicates)
      if (duplicate && duplicate->IsFolder()) tree->AddItem(duplicate->Parent.lock(), duplicate, false, false);
    tree->SetSelectedItem(duplicates.empty() ? nullptr : duplicates.front());
  }
  if (folder) folder->SetSelectedItems(std::make_shared<const ItemList>(duplicates));
}

}  // namespace Arbelt::DaRevadi::ViewModels
