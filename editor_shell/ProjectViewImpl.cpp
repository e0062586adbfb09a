/*
 * Connects the folder tree, the folder list, the filter field and the project store. The child
 * windows raise events for what the user did, handlers here turn them into store or editor calls,
 * and the store's completion events come back to update both windows. The list is filled by
 * ApplyFilter, FillAsync and CoSetItems in turn, with a generation number that lets a newer
 * filling overrule an older one. OnFirstFrame must find the windows and the store before Subscribe
 * runs, and OnUpdate stays idle until m_started is set.
 */
#include "editor_shell/ProjectViewImpl.h"

#include <algorithm>
#include <exception>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "editor_shell/ProjectItemView.h"
#include "editor_shell/ProjectTreeViewImpl.h"
#include "editor_shell/ProjectView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/YieldInstructions.h"
#include "scene_view/IResourcePreviewUtility.h"
#include "ui_controls/DockPanel.h"

namespace Arbelt::DaRevadi {

using QvSL::ProjectItem;

namespace {

// Seconds without a further change to the filter text before it is applied, so that typing a word
// does not query the store for each letter.
constexpr float kFilterDelay = 0.3f;

// Empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Undo recording off for one change, then as it was.
template <class F>
void WithoutUndo(QvCommon::IQvE* editor, F change) {
  QvCommon::IRuntimeUndo* undo = editor ? editor->Undo() : nullptr;
  // The earlier state is kept rather than assumed to be on, so a caller that had already switched
  // recording off finds it still off afterwards.
  const bool recording = undo && undo->Enabled();
  if (undo) undo->SetEnabled(false);
  // A guard rather than a plain call, so recording also comes back when the change throws.
  VornEngine::ScopeGuard restore([undo, recording] {
    if (undo) undo->SetEnabled(recording);
  });
  change();
}

}  // namespace

// ---- Set-up ----

void ProjectViewImpl::OnFirstFrame() {
  m_projectView = SceneObject()->GetComponent<ProjectView>();
  ProjectView* view = m_projectView.Get();
  if (view) {
    // The child windows add their logic on their own first frame; whichever comes first adds it.
    if (ProjectTreeView* tree = view->m_projectTree.Get()) {
      m_projectTree = tree->SceneObject()->GetComponent<ProjectTreeViewImpl>();
      if (!m_projectTree) m_projectTree = tree->SceneObject()->AddComponent<ProjectTreeViewImpl>();
    }
    if (ProjectFolderView* folder = view->m_projectResources.Get()) {
      m_projectFolder = folder->SceneObject()->GetComponent<ProjectFolderViewImpl>();
      if (!m_projectFolder) m_projectFolder = folder->SceneObject()->AddComponent<ProjectFolderViewImpl>();
    }
    m_filterInput = view->m_filterInput;
  }
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvStudio>(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
  m_windowManager = QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  // The window is of no use without the store. Returning before Subscribe leaves m_started unset,
  // and OnUpdate does nothing until the object is gone.
  if (!m_project) {
    VornEngine::Debug::LogWarning("QvSLDeps.Get.Project is null");
    VornEngine::Object::Destroy(SceneObject());
    return;
  }
  m_resourcePreview = QvCommon::InterfaceRef<QvCommon::IResourcePreviewUtility>(
      QvCommon::IOC::Resolve<QvCommon::IResourcePreviewUtility>());
  // Only a warning: FillAsync skips the previews when there is no utility for them, and the list
  // still fills.
  if (!m_resourcePreview) VornEngine::Debug::LogWarning("QvEDeps.Get.ResourcePreview is null");
  if (auto* dock = SceneObject()->GetComponent<UIControls::DockPanel>()) dock->UseEditorCursorHelper(m_editor.Get());
  // Before the first LoadProject, so that selection changes caused by loading already reach the
  // handlers.
  Subscribe();
  m_started = true;
  QvSL::IProjectAsync* project = m_project.Get();
  // A project opened before this window existed raised its event with nobody here to hear it, so
  // its tree is loaded now instead of in OnProjectOpened.
  if (project->State().IsOpened()) {
    if (ProjectTreeViewImpl* tree = m_projectTree.Get()) tree->LoadProject(project->State().RootFolder());
    StartRoutine(CoSelectRoot());
  }
}

// Expects a non-null m_project, which OnFirstFrame has checked. The handlers capture a bare this,
// so their connections are kept in m_connections and must not outlive the component.
void ProjectViewImpl::Subscribe() {
  using Object = VornEngine::Object;
  if (VornEngine::UI::InputField* input = m_filterInput.Get())
    input->OnValueChanged().AddListener(VornEngine::Delegate<void(std::string)>::Bind(this, &ProjectViewImpl::OnFilterChanged));
  if (ProjectFolderViewImpl* folder = m_projectFolder.Get()) {
    m_connections.emplace_back(folder->ItemDoubleClick().Subscribe([this](Object*, ProjectTreeEventArgs& a) { OnFolderDoubleClick(a); }));
    // The flag tells OnRenamed which window the rename came from: true for the folder list, false
    // for the tree.
    m_connections.emplace_back(folder->ItemRenamed().Subscribe([this](Object*, ProjectTreeRenamedEventArgs& a) { OnRenamed(a, true); }));
    m_connections.emplace_back(folder->ItemsDeleted().Subscribe([this](Object*, ProjectTreeEventArgs& a) { OnDeleted(a); }));
    m_connections.emplace_back(folder->SelectionChanged().Subscribe([this](Object*, ProjectTreeEventArgs& a) { OnFolderSelectionChanged(a); }));
  }
  if (ProjectTreeViewImpl* tree = m_projectTree.Get()) {
    m_connections.emplace_back(tree->SelectionChanged().Subscribe(
        [this](Object*, SelectionChangedArgs<ProjectItem>& a) { OnTreeSelectionChanged(a); }));
    m_connections.emplace_back(tree->ItemRenamed().Subscribe([this](Object*, ProjectTreeRenamedEventArgs& a) { OnRenamed(a, false); }));
    m_connections.emplace_back(tree->ItemsDeleted().Subscribe([this](Object*, ProjectTreeEventArgs& a) { OnDeleted(a); }));
  }
  QvSL::IProjectEvents& events = m_project->Events();
  using QvSL::IProjectAsync;
  m_connections.emplace_back(events.OpenProjectCompleted().Subscribe(
      [this](IProjectAsync*, const QvSL::ProjectEventArgs<std::shared_ptr<QvSL::ProjectInfo>>&) { OnProjectOpened(); }));
  m_connections.emplace_back(events.CloseProjectCompleted().Subscribe(
      [this](IProjectAsync*, const QvSL::ProjectEventArgs<std::string>&) { OnProjectClosed(); }));
  m_connections.emplace_back(
      events.ImportCompleted().Subscribe([this](IProjectAsync*, const QvSL::ProjectEventArgs<Items>&) { OnImported(); }));
  m_connections.emplace_back(events.DeleteCompleted().Subscribe(
      [this](IProjectAsync*, const QvSL::ProjectEventArgs<Items>& a) { OnDeleteCompleted(a.Payload); }));
  m_connections.emplace_back(events.CreateFoldersCompleted().Subscribe(
      [this](IProjectAsync*, const QvSL::ProjectEventArgs<Items>& a) { OnFoldersCreated(a.Payload); }));
  m_connections.emplace_back(events.MoveCompleted().Subscribe(
      [this](IProjectAsync*, const QvSL::ProjectEventArgs<std::pair<Items, Items>>& a) {
        OnMoveCompleted(a.Payload.first, a.Payload.second);
      }));
  m_connections.emplace_back(events.SaveCompleted().Subscribe(
      [this](IProjectAsync*, const QvSL::ProjectEventArgs<std::pair<Items, bool>>& a) {
        OnSaveCompleted(a.Payload.first, a.Payload.second, a.HasError);
      }));
  m_connections.emplace_back(events.DuplicateCompleted().Subscribe(
      [this](IProjectAsync*, const QvSL::ProjectEventArgs<std::pair<Items, Items>>& a) { OnDuplicateCompleted(a.Payload.second); }));
}

void ProjectViewImpl::OnDestroy() {
  // Drops the subscriptions whose handlers hold this. The input field's listener is not among them
  // and is removed below with a delegate bound to the same object and method.
  m_connections.clear();
  if (VornEngine::UI::InputField* input = m_filterInput.Get())
    input->OnValueChanged().RemoveListener(
        VornEngine::Delegate<void(std::string)>::Bind(this, &ProjectViewImpl::OnFilterChanged));
}

// Selects the root at the end of the frame, after the tree has been loaded. The project and the
// tree are looked up after the wait, not before it.
VornEngine::Routine ProjectViewImpl::CoSelectRoot() {
  co_yield VornEngine::WaitForEndOfFrame{};
  QvSL::IProjectAsync* project = m_project.Get();
  if (ProjectTreeViewImpl* tree = m_projectTree.Get(); tree && project) tree->SetSelectedItem(project->State().RootFolder());
}

// ---- Filter ----

void ProjectViewImpl::OnFilterChanged(std::string text) {
  // Has to compare with the old m_filter before it is overwritten. Going from "rock" to "" sets
  // the flag; going from "ro" to "rock", or from "" to " ", does not.
  m_tryToChangeSelectedFolder = !IsBlank(m_filter) && IsBlank(text);
  m_filter = std::move(text);
  // Each change pushes the moment back: text typed at 10.0 s and again at 10.2 s is applied once,
  // just after 10.5 s.
  m_applyFilterTime = VornEngine::Time::SinceStart() + kFilterDelay;
}

void ProjectViewImpl::OnUpdate() {
  if (!m_started || VornEngine::Time::SinceStart() <= m_applyFilterTime) return;
  // Disarms the timer, so the filter is applied once and then not again until the text changes.
  m_applyFilterTime = std::numeric_limits<float>::infinity();
  ApplyFilter();
}

void ProjectViewImpl::ApplyFilter() {
  ProjectTreeViewImpl* tree = m_projectTree.Get();
  ProjectFolderViewImpl* folder = m_projectFolder.Get();
  QvSL::IProjectAsync* project = m_project.Get();
  if (!project) return;
  Items folders;
  // A blank filter lists the folders selected in the tree; any other text searches the folders
  // flattened from the root, whatever the tree has selected.
  if (IsBlank(m_filter)) {
    // A search may have led to an item outside the tree's selected folder. When the filter is then
    // cleared, the tree moves to that item's folder so the item stays in view: with Scenes
    // selected and a hit picked in Materials, clearing the text selects Materials.
    if (m_tryToChangeSelectedFolder && tree && folder) {
      const ItemPtr selectedFolder = tree->SelectedItem();
      const Items picked = folder->SelectedItems().value_or(Items{});
      const bool inFolder = std::any_of(picked.begin(), picked.end(),
                                        [&](const ItemPtr& item) { return item->Parent.lock() == selectedFolder; });
      if (selectedFolder && !picked.empty() && !inFolder) {
        tree->SetSelectedItem(picked.front()->Parent.lock());
        // Nothing is filled here: the tree's selection change calls ApplyFilter again through
        // OnTreeSelectionChanged, by then with the flag off.
        return;
      }
    }
    if (tree) folders = tree->SelectedFolders();
  } else if (ItemPtr root = project->State().RootFolder()) {
    folders = root->Flatten(false, true);
  }
  FillAsync(std::move(folders), m_filter).Forget();
}

void ProjectViewImpl::OnTreeSelectionChanged(SelectionChangedArgs<ProjectItem>&) {
  // Without a notification, because the field's own change would run OnFilterChanged and schedule
  // a second filling.
  if (VornEngine::UI::InputField* input = m_filterInput.Get()) input->SetTextWithoutNotify("");
  m_filter.clear();
  // The folder just chosen must win; with the flag still on, an item picked in the list could pull
  // the selection back to its own folder.
  m_tryToChangeSelectedFolder = false;
  ApplyFilter();
}

VornEngine::Task<> ProjectViewImpl::FillAsync(Items folders, std::string pattern) {
  QvSL::IProjectAsync* project = m_project.Get();
  // A closed project has no folders to list (the store refuses its empty path).
  if (!project || !project->State().IsOpened()) co_return;
  // Numbered before the wait, so the order of the requests decides which listing is shown, not the
  // order of the store's answers.
  const int generation = ++m_fillGeneration;
  VornEngine::Ref<ProjectViewImpl> self(this);
  // The store call consumes its argument, while the folders are needed again for CoSetItems.
  Items asked = folders;
  Items assets;
  try {
    assets = co_await project->Safe().GetAssetItemsAsync(std::move(asked), std::move(pattern),
                                                         VornEngine::CancellationToken());
  } catch (...) {
    // The project closed while it was listed: the listing is stale, not a failure.
    if (project->State().IsOpened()) throw;
    co_return;
  }
  if (!self) co_return;
  if (QvCommon::IResourcePreviewUtility* previews = m_resourcePreview.Get())
    StartRoutine(ProjectItemView::CoCreatePreviews(assets, project, previews, nullptr));
  StartRoutine(CoSetItems(generation, std::move(folders), std::move(assets)));
}

VornEngine::Routine ProjectViewImpl::CoSetItems(int generation, Items folders, Items assets) {
  // If filling 5 starts while filling 4 waits here or in the store, 4 finds m_fillGeneration at 5
  // and leaves the list alone.
  for (int i = 0; i < 3; ++i) co_yield VornEngine::WaitForEndOfFrame{};
  // A later filling has started since: it sets the list.
  if (generation != m_fillGeneration) co_return;
  ProjectFolderViewImpl* folder = m_projectFolder.Get();
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!folder) co_return;
  QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  // The editor's selection is off while the items are exchanged, so replacing the list does not
  // count as the user selecting something. The guard turns it on again on every way out.
  if (selection) selection->SetEnabled(false);
  VornEngine::ScopeGuard enable([selection] {
    if (selection) selection->SetEnabled(true);
  });
  folder->SetItems(std::move(folders), std::move(assets), true);
}

// ---- The folder list's events ----

void ProjectViewImpl::OnFolderDoubleClick(ProjectTreeEventArgs& args) {
  const ItemPtr item = args.ProjectItem();
  QvSL::IProjectAsync* project = m_project.Get();
  if (!item || !project) return;
  if (item->IsFolder()) {
    // Opening a folder only selects it in the tree; the resulting selection change fills the list.
    if (ProjectTreeViewImpl* tree = m_projectTree.Get()) tree->SetSelectedItem(item);
  } else if (project->Utils().IsScene(item)) {
    OpenSceneAsync(item).Forget();
  }
}

VornEngine::Task<> ProjectViewImpl::OpenSceneAsync(ItemPtr scene) {
  QvSL::IProjectAsync* project = m_project.Get();
  QvCommon::IQvStudio* editor = m_editor.Get();
  if (!project) co_return;
  // Play mode is ended before the load starts, not once the scene has arrived.
  if (editor) editor->SetIsPlaying(false);
  BusyScope busy(editor);
  VornEngine::Ref<ProjectViewImpl> self(this);
  std::string failure;
  try {
    Items items{scene};
    co_await project->Safe().LoadAsync(std::move(items), VornEngine::CancellationToken());
  } catch (const std::exception& e) {
    // The caller forgets the task, so the failure is kept and shown to the user here instead of
    // being thrown on.
    failure = e.what();
  }
  if (failure.empty() || !self) co_return;
  if (QvCommon::IWindowManager* wm = m_windowManager.Get()) {
    const std::string header =
        QvCommon::ILocalizationExt::GetString(m_localization.Get(), "ID_DaRevadi_ProjectView_UnableToLoadScene",
                                              std::string("Unable to load scene"));
    wm->MessageBox(header + " " + scene->ToString(), failure, {});
  }
  VornEngine::Debug::LogError(failure);
}

// Selecting nothing in the list is an ordinary step that undo may take back. After a deletion it
// is done without undo, since undoing it would select an asset that no longer exists.
void ProjectViewImpl::ClearActiveObject(bool withoutUndo) {
  QvCommon::IQvStudio* editor = m_editor.Get();
  QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  if (!selection) return;
  if (withoutUndo) {
    WithoutUndo(editor, [selection] { selection->SetActiveObject(nullptr); });
  } else {
    selection->SetActiveObject(nullptr);
  }
}

void ProjectViewImpl::OnFolderSelectionChanged(ProjectTreeEventArgs& args) {
  QvSL::IProjectAsync* project = m_project.Get();
  Items assets;
  // Folders and scenes are left out: selecting a scene must not load it, which is what a double
  // click does. If nothing else is picked, the active object is cleared.
  for (const ItemPtr& item : args.ProjectItems)
    if (item && !item->IsFolder() && !(project && project->Utils().IsScene(item))) assets.push_back(item);
  if (assets.empty()) {
    ClearActiveObject(false);
    return;
  }
  LoadSelectionAsync(std::move(assets)).Forget();
}

VornEngine::Task<> ProjectViewImpl::LoadSelectionAsync(Items items) {
  QvSL::IProjectAsync* project = m_project.Get();
  if (!project) co_return;
  VornEngine::Ref<ProjectViewImpl> self(this);
  QvSL::VornObjects loaded;
  {
    // The inner scope ends the busy state as soon as the load is over, before the selection
    // changes.
    BusyScope busy(m_editor.Get());
    loaded = co_await project->Safe().LoadAsync(std::move(items), VornEngine::CancellationToken());
  }
  // self is tested first because the window may have been destroyed during the load, and m_editor
  // belongs to it.
  QvCommon::IQvStudio* editor = self ? m_editor.Get() : nullptr;
  if (!editor || !editor->Selection()) co_return;
  ProjectFolderViewImpl* folder = m_projectFolder.Get();
  // The new selection came from the list itself, so the list must not react to it as if the editor
  // had made it.
  if (folder) folder->SetHandleEditorSelectionChange(false);
  VornEngine::ScopeGuard restore([folder] {
    if (folder) folder->SetHandleEditorSelectionChange(true);
  });
  editor->Selection()->SetObjects(loaded);
}

void ProjectViewImpl::OnRenamed(ProjectTreeRenamedEventArgs& args, bool fromFolderList) {
  const ItemPtr item = args.ProjectItem();
  if (!item) return;
  // A rename made in the tree already shows in its row; one made in the list has to be passed on.
  // It is done before RenameAsync, which gives the item its old name back.
  if (fromFolderList)
    if (ProjectTreeViewImpl* tree = m_projectTree.Get()) tree->UpdateProjectItem(item);
  RenameAsync(item, args.OldName().value_or("")).Forget();
}

VornEngine::Task<> ProjectViewImpl::RenameAsync(ItemPtr item, std::string oldName) {
  QvSL::IProjectAsync* project = m_project.Get();
  if (!project) co_return;
  BusyScope busy(m_editor.Get());
  // The new name has to be read before the old one is restored. Renaming Rock to Stone puts Stone
  // in names, sets the item back to Rock and asks the store for Stone.
  std::vector<std::string> names{item->Name().value_or("")};
  // The store names the item itself once it has renamed it; a refusal leaves the old name.
  item->SetName(oldName);
  Items items{item};
  co_await project->Safe().RenameAsync(std::move(items), std::move(names), VornEngine::CancellationToken());
}

void ProjectViewImpl::OnDeleted(ProjectTreeEventArgs& args) {
  // While OnDeleteCompleted runs, a deletion event only echoes what the store has done; passing it
  // on would ask for the same deletion twice.
  if (m_applyingStoreDeletion) return;
  if (auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvStudio>()) editor->DeleteAssets(args.ProjectItems, {});
}

// ---- The store's completion events ----

void ProjectViewImpl::OnProjectOpened() {
  ProjectTreeViewImpl* tree = m_projectTree.Get();
  if (!tree) return;
  const ItemPtr root = m_project->State().RootFolder();
  tree->LoadProject(root);
  // Clearing the selection first makes selecting the root a real change even if its row was
  // selected already, and that change is what fills the list.
  if (tree->TreeView()) tree->TreeView()->SetSelectedIndex(-1);
  tree->SetSelectedItem(root);
}

void ProjectViewImpl::OnProjectClosed() {
  if (ProjectTreeViewImpl* tree = m_projectTree.Get()) {
    tree->LoadProject(nullptr);
    if (tree->TreeView()) tree->TreeView()->SetSelectedIndex(-1);
  }
  // Emptied directly, because FillAsync returns early for a closed project and would leave the old
  // items standing.
  if (ProjectFolderViewImpl* folder = m_projectFolder.Get()) folder->SetItems(std::nullopt, std::nullopt, true);
}

void ProjectViewImpl::OnImported() {
  ProjectTreeViewImpl* tree = m_projectTree.Get();
  if (!tree) return;
  const ItemPtr selected = tree->SelectedItem();
  // Kept as a path because the tree is loaded afresh and the item is looked up again below the
  // root.
  const std::string path = selected ? selected->ToString() : std::string();
  const ItemPtr root = m_project->State().RootFolder();
  tree->LoadProject(root);
  // With no selection to bring back, the root is selected.
  if (path.empty()) {
    tree->SetSelectedItem(root);
    return;
  }
  // The root remains the same item after the reload, so selecting it again would change nothing;
  // resetting the index first makes the list fill with the imported items.
  if (selected == root && tree->TreeView()) tree->TreeView()->SetSelectedIndex(-1);
  tree->SetSelectedItem(root ? root->Get(path) : nullptr);
}

void ProjectViewImpl::OnDeleteCompleted(const Items& deleted) {
  // The rows of what the store deleted go without asking the store to delete it again.
  m_applyingStoreDeletion = true;
  VornEngine::ScopeGuard done([this] { m_applyingStoreDeletion = false; });
  if (ProjectTreeViewImpl* tree = m_projectTree.Get()) {
    tree->RemoveProjectItemsFromTree(deleted);
    // The deletion may have taken the selected folder's row with it; the root then steps in so the
    // list still has a folder to show.
    tree->SelectRootIfNothingSelected();
  }
  Items assets;
  for (const ItemPtr& item : deleted)
    if (item && !item->IsFolder()) assets.push_back(item);
  if (ProjectFolderViewImpl* folder = m_projectFolder.Get()) folder->OnDeleted(assets);
  QvCommon::IQvStudio* editor = m_editor.Get();
  VornEngine::Object* active = editor && editor->Selection() ? editor->Selection()->ActiveObject() : nullptr;
  if (!active) return;
  QvSL::IProjectUtils& utils = m_project->Utils();
  // The active object is a loaded object and the deleted ones are project items, so they can be
  // matched only through their persistent IDs.
  const Reflection::Value activeID = utils.ToPersistentID(active);
  if (std::any_of(assets.begin(), assets.end(), [&](const ItemPtr& item) { return utils.ToPersistentID(item) == activeID; }))
    ClearActiveObject(true);
}

void ProjectViewImpl::OnFoldersCreated(const Items& folders) {
  ProjectTreeViewImpl* tree = m_projectTree.Get();
  if (!tree || folders.empty()) return;
  for (const ItemPtr& folder : folders) tree->AddItem(folder->Parent.lock(), folder);
  // The last folder created ends up selected, whatever AddItem selected on the way.
  tree->SetSelectedItem(folders.back());
}

void ProjectViewImpl::OnMoveCompleted(const Items& oldParents, const Items& moved) {
  // The list drops every moved item, folder or asset; the tree has rows for folders alone, so only
  // those change parent below.
  if (ProjectFolderViewImpl* folder = m_projectFolder.Get()) folder->Remove(moved);
  ProjectTreeViewImpl* tree = m_projectTree.Get();
  if (!tree) return;
  // The two lists run in parallel: oldParents[i] is where moved[i] came from. If the parents run
  // short, null is passed instead of reading past the end.
  for (std::size_t i = 0; i < moved.size(); ++i)
    if (moved[i] && moved[i]->IsFolder()) tree->ChangeParent(moved[i], i < oldParents.size() ? oldParents[i] : nullptr);
}

void ProjectViewImpl::OnSaveCompleted(const Items& saved, bool userAction, bool hasError) {
  // A failed save adds nothing to the list.
  if (hasError) return;
  if (ProjectFolderViewImpl* folder = m_projectFolder.Get()) folder->InsertItems(saved, userAction);
}

void ProjectViewImpl::OnDuplicateCompleted(const Items& duplicates) {
  if (ProjectFolderViewImpl* folder = m_projectFolder.Get()) folder->InsertItems(duplicates, true);
  ProjectTreeViewImpl* tree = m_projectTree.Get();
  if (!tree) return;
  // The copies are added without selecting or opening them; otherwise every copied folder would
  // change the selection and start another filling. One selection follows at the end.
  for (const ItemPtr& duplicate : duplicates)
    if (duplicate && duplicate->IsFolder()) tree->AddItem(duplicate->Parent.lock(), duplicate, false, false);
  // The first copy is selected. If it is an asset it has no row, and the tree keeps its selection.
  tree->SetSelectedItem(duplicates.empty() ? nullptr : duplicates.front());
}

}  // namespace Arbelt::DaRevadi
