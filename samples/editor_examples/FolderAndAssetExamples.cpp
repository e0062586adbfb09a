/*
 * Two menus run the same kind of project commands by different routes: the first works on the
 * project store under its lock, the second goes through the IQvStudio facade under a busy mark. A
 * command reads the selection, returns early when something it needs is missing, and starts a
 * coroutine that it does not wait for. As that work can outlast the click, scene objects and
 * materials are held through Ref, and the first menu reads folders and assets again once it has
 * the lock. The first menu also logs the store's events between OnInit and OnCleanup.
 */
#include "samples/editor_examples/FolderAndAssetExamples.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/GameObjectExtensions.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/KnownAssemblies.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/IProjectFolder.h"
#include "editor_shell/IProjectTree.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/Registry.h"
#include "project_store/IProjectAsyncExtensions.h"
#include "samples/editor_examples/EditorEventScenes.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/ExamplePrompt.h"
#include "samples/editor_examples/LockedCommand.h"
#include "samples/editor_examples/PreviewBytes.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "scene_view/base/MaterialExt.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "view_models/base/IProjectFolderViewModel.h"
#include "view_models/base/IProjectTreeModel.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::BusyScope;
using Arbelt::DaRevadi::Models::IProjectFolderViewModel;
using Arbelt::DaRevadi::Models::IProjectTreeModel;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IQvE;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::QvSL::IProjectAsync;
using Arbelt::QvSL::IProjectAsyncExtensions;
using Arbelt::QvSL::ProjectEventArgs;
using Arbelt::QvSL::ProjectItems;
using VornEngine::Task;
using ItemPtr = std::shared_ptr<Arbelt::QvSL::ProjectItem>;

namespace {

// One key for three uses: the resource's registration, its loading in CreateMaterial and the
// texture's own name.
constexpr const char* kDuck = "Duck";
const VornEngine::CancellationToken kNoCancel = VornEngine::CancellationToken::None();

// ---- What the commands read ----

VornEngine::SceneObject* SelectedSceneObject() {
  IQvE* editor = IOC::Resolve<IQvE>();
  auto* selection = editor ? editor->Selection() : nullptr;
  return selection ? selection->ActiveGameObject() : nullptr;
}

// Shared by the Create Prefab validators of both menus, so they are enabled under the same
// condition: something is selected and it is not already a prefab.
bool CanSaveAsTemplate(VornEngine::SceneObject* object) {
  return object && !Arbelt::QvCommon::GameObjectExtensions::IsPrefab(object);
}

VornEngine::Material* SelectedMaterial() {
  IQvE* editor = IOC::Resolve<IQvE>();
  auto* selection = editor ? editor->Selection() : nullptr;
  // The cast yields null when the active object is of another type, such as a scene object, and
  // that disables Update Material in both menus.
  return selection ? dynamic_cast<VornEngine::Material*>(selection->ActiveObject()) : nullptr;
}

// The selections of the project windows: the shell's own windows when they are up, else the view models of a
// project window built on those.
ProjectItems Copy(const IProjectTreeModel::Items& items) { return items ? *items : ProjectItems(); }

// When a tree window is resolved its answer is final: with nothing selected there the result is
// empty, and the view model is not asked. The window gives at most one item, the view model
// possibly several, so callers must cope with both.
ProjectItems TreeSelection() {
  if (auto* tree = IOC::Resolve<Arbelt::DaRevadi::IProjectTree>()) {
    ItemPtr selected = tree->SelectedItem();
    return selected ? ProjectItems{std::move(selected)} : ProjectItems();
  }
  auto* model = IOC::Resolve<IProjectTreeModel>();
  return model && model->HasSelectedItems() ? Copy(model->SelectedItems()) : ProjectItems();
}

ProjectItems FolderSelection() {
  // The selection is read from the implementation class, hence the cast. A folder window of
  // another class falls through to the view model, just as no window does.
  if (auto* folder = dynamic_cast<Arbelt::DaRevadi::ProjectFolderViewImpl*>(IOC::Resolve<Arbelt::DaRevadi::IProjectFolder>()))
    return folder->SelectedItems().value_or(ProjectItems());
  auto* model = IOC::Resolve<IProjectFolderViewModel>();
  return model && model->HasSelectedItems() ? Copy(model->SelectedItems()) : ProjectItems();
}

// Recognises the root folder by its lack of a parent. Parent is a weak pointer, so a parent that
// no longer exists counts as none, and a null item is treated like the root; either way the item
// blocks a deletion.
bool HasNoParent(const ItemPtr& item) { return !item || !item->Parent.lock(); }

// The colour shows on screen before anything is saved.
void Recolour(VornEngine::Material& material) {
  Arbelt::QvCommon::MaterialExt::Color(
      &material, VornEngine::Color(VornEngine::Random::Value(), VornEngine::Random::Value(), VornEngine::Random::Value(), 1));
}

// ---- The store's events ----

// The first item's name followed by the text; nothing for no items.
void LogFirst(const ProjectItems& items, const char* what) {
  // Three deleted items "A", "B" and "C" give the single line "A deleted". An item without a name
  // leaves just the text.
  if (!items.empty() && items[0]) VornEngine::Debug::Log(items[0]->Name().value_or("") + what);
}

// ---- The commands' bodies, run under the project lock ----

// A path the store refuses (a separator, "..", an absolute or empty name) is the user's to correct, so it is shown;
// after the lock and the busy mark were given back, and a frame later, as the prompt that started it closes.
void RunShowingRefusal(IProjectAsync& project, std::string header, std::function<Task<>()> body) {
  // The lambda captures nothing and takes everything as parameters, which live in the coroutine's
  // frame. Captures would live in the lambda object, a temporary that is gone at the end of this
  // statement while the coroutine may still be suspended. The project is passed by reference and
  // has to outlive the work.
  [](IProjectAsync& store, std::string title, std::function<Task<>()> run) -> Task<> {
    std::optional<std::string> refusal;
    try {
      Task<> running = RunLocked(store, std::move(run));
      co_await running;
    } catch (const VornEngine::ArgumentException& e) {
      // Just noted here, because co_await is not allowed inside a catch handler and the message
      // has to wait a frame. Exceptions of other types are not caught and end in Forget.
      refusal = e.what();
    }
    if (!refusal) co_return;
    co_await VornEngine::Dispatcher::Yield();
    // Resolved only now, after the waits, as the window manager may have gone in the meantime; the
    // refusal is then dropped.
    if (IWindowManager* wm = IOC::Resolve<IWindowManager>()) wm->MessageBox(title, *refusal, nullptr);
  }(project, std::move(header), std::move(body)).Forget();
}

// Started and not waited for, as a menu command is; a failure reaches the log.
void Run(IProjectAsync& project, std::function<Task<>()> body) { RunLocked(project, std::move(body)).Forget(); }

Task<> CreateFolderBody(IProjectAsync& project, std::string path) {
  // A folder that exists already counts as success: the command ends without a create call and
  // without a message.
  if (IProjectAsyncExtensions::GetFolder(project.Utils(), path, false)) co_return;
  Task<ProjectItems> creating = IProjectAsyncExtensions::CreateFolderAsync(project, std::move(path));
  co_await creating;
}

Task<> DeleteFolderBody(IProjectAsync& project, std::string path) {
  // An ArgumentException about the path passes through the co_await below to RunShowingRefusal,
  // which turns it into the message box.
  Task<> deleting = IProjectAsyncExtensions::DeleteFolderAsync(project, std::move(path));
  co_await deleting;
}

Task<> DeleteItems(IProjectAsync& project, ProjectItems items) {
  // The selection is read late and may be empty by then; the store is not called for nothing.
  if (items.empty()) co_return;
  Task<> deleting = project.DeleteAsync(std::move(items), kNoCancel);
  co_await deleting;
}

// New assets in the folder: what the object depends on and the store does not know yet, then the object itself,
// each named after its object. Runs inside the caller's lock.
Task<> SaveWithDependencies(IProjectAsync& project, ItemPtr folder, VornEngine::Object* object) {
  // The object can be destroyed while the dependencies are being gathered. The Ref notices that,
  // the raw pointer would not, so it is checked after the wait and before the pointer is used
  // again.
  VornEngine::Ref<VornEngine::Object> held(object);
  Task<Arbelt::QvSL::VornObjects> finding = project.GetDependenciesAsync(object, true, kNoCancel);
  const Arbelt::QvSL::VornObjects dependencies = co_await finding;
  if (!held) throw VornEngine::InvalidOperationException("The object to save was destroyed.");
  Arbelt::QvSL::VornObjects objects;
  for (const auto& dependency : dependencies) {
    // Drops nulls, repeats and the object itself. For a material whose dependencies come back as
    // {duck, null, duck, material}, only the duck is kept; the material is then appended, giving
    // {duck, material}.
    if (dependency && dependency.Get() != object &&
        std::find(objects.begin(), objects.end(), dependency) == objects.end())
      objects.push_back(dependency);
  }
  objects.emplace_back(object);
  std::vector<Arbelt::QvSL::PreviewBytes> previews;
  for (const auto& saved : objects) previews.push_back(PreviewBytesOf(saved.Get()));
  // Folders, previews and objects are parallel lists matched by index, so they must have equal
  // lengths. Two objects need two previews and the same folder twice, which is what the count
  // constructor makes.
  Task<ProjectItems> saving = project.SaveAsync(ProjectItems(objects.size(), folder), std::move(previews), objects,
                                                std::nullopt, true, kNoCancel);
  co_await saving;
}

}  // namespace

// The target folder for new prefabs and materials, used by both menus. With several folders
// selected the first one wins; with none it is the project's root.
ItemPtr FolderAndAssetExampleMenu::GetFolder(IProjectAsync& project) {
  const ProjectItems selected = TreeSelection();
  return selected.empty() ? project.State().RootFolder() : selected.front();
}

void FolderAndAssetExampleMenu::OnInit() {
  EditorExtension::OnInit();
  m_wm = Arbelt::QvCommon::InterfaceRef<IWindowManager>(IOC::Resolve<IWindowManager>());
  m_project = IOC::Resolve<IProjectAsync>();
  // Without a project service there are no events to follow, and each command of this menu returns
  // early on the null pointer.
  if (!m_project) return;
  Arbelt::QvSL::IProjectEvents& events = m_project->Events();
  using Saved = std::vector<Arbelt::QvSL::SavedObject>;
  using Pair = std::pair<ProjectItems, ProjectItems>;
  // The handlers capture nothing, so none of them depends on this menu object. The subscriptions
  // are kept in the member for OnCleanup to clear.
  m_events = {
      events.BeginSave().Subscribe([](IProjectAsync*, const ProjectEventArgs<Saved>& args) {
        // A fixed text rather than an item's name, logged for any save that begins with at least
        // one object in its payload.
        if (!args.Payload.empty()) VornEngine::Debug::Log("Scene saving");
      }),
      events.SaveCompleted().Subscribe([](IProjectAsync*, const ProjectEventArgs<std::pair<ProjectItems, bool>>& args) {
        // A save that failed logs nothing here; the name comes from the items, the first half of
        // the payload.
        if (!args.HasError) LogFirst(args.Payload.first, " saved");
      }),
      events.BeginLoad().Subscribe(
          [](IProjectAsync*, const ProjectEventArgs<ProjectItems>& args) { LogFirst(args.Payload, " loading"); }),
      events.LoadCompleted().Subscribe(
          [](IProjectAsync*, const ProjectEventArgs<std::pair<ProjectItems, Arbelt::QvSL::VornObjects>>& args) {
            if (!args.HasError) LogFirst(args.Payload.first, " loaded");
          }),
      events.DeleteCompleted().Subscribe(
          [](IProjectAsync*, const ProjectEventArgs<ProjectItems>& args) { LogFirst(args.Payload, " deleted"); }),
      events.DuplicateCompleted().Subscribe(
          [](IProjectAsync*, const ProjectEventArgs<Pair>& args) { LogFirst(args.Payload.first, " duplicated"); }),
      events.CreateFoldersCompleted().Subscribe([](IProjectAsync*, const ProjectEventArgs<ProjectItems>& args) {
        LogFirst(args.Payload, " folder created");
      }),
      events.CreatePrefabsCompleted().Subscribe([](IProjectAsync*, const ProjectEventArgs<ProjectItems>& args) {
        LogFirst(args.Payload, " prefab created");
      }),
  };
}

void FolderAndAssetExampleMenu::OnCleanup() {
  // Undoes OnInit: once the project and the window manager are cleared, the commands stop at their
  // null checks.
  EditorExtension::OnCleanup();
  m_events = {};
  m_project = nullptr;
  m_wm = {};
}

void FolderAndAssetExampleMenu::CreateFolder() {
  IWindowManager* wm = m_wm.Get();
  if (!wm || !m_project) return;
  // Captures the project pointer and not this: the prompt may be answered after OnCleanup, when
  // the menu's own fields are already empty.
  PromptName(*wm, "Enter Folder Name", "My Folder", [project = m_project](const std::string& path) {
    RunShowingRefusal(*project, "Unable to create folder", [project, path] { return CreateFolderBody(*project, path); });
  });
}

void FolderAndAssetExampleMenu::DeleteFolder() {
  IWindowManager* wm = m_wm.Get();
  if (!wm || !m_project) return;
  PromptName(*wm, "Enter Folder Name", "My Folder", [project = m_project](const std::string& path) {
    RunShowingRefusal(*project, "Unable to delete folder", [project, path] { return DeleteFolderBody(*project, path); });
  });
}

bool FolderAndAssetExampleMenu::CanDeleteSelectedFolders() {
  const ProjectItems selected = TreeSelection();
  // An empty selection disables the command, since none_of alone would be true for it. So {Scenes}
  // enables it, while {} and {root, Scenes} do not.
  return !selected.empty() && std::none_of(selected.begin(), selected.end(), &HasNoParent);
}

void FolderAndAssetExampleMenu::DeleteSelectedFolders() {
  if (!m_project) return;
  IProjectAsync& project = *m_project;
  // The coroutine refers to the project service itself, not to the menu's member, which OnCleanup
  // may set to null while it runs.
  Run(project, [&project]() -> Task<> {
    // Read once the lock is held: the root may have been selected since the menu checked.
    const ProjectItems selected = TreeSelection();
    // One root among the items refuses the whole selection, so the others are not deleted either.
    // An empty selection passes this test and ends in DeleteItems, which does nothing.
    if (std::any_of(selected.begin(), selected.end(), &HasNoParent)) {
      VornEngine::Debug::LogWarning("The root folder is selected: no folder was deleted");
      co_return;
    }
    Task<> deleting = DeleteItems(project, selected);
    co_await deleting;
  });
}

bool FolderAndAssetExampleMenu::CanCreatePrefab() { return CanSaveAsTemplate(SelectedSceneObject()); }

void FolderAndAssetExampleMenu::CreatePrefab() {
  // The object is fixed at the click, while the folder is read under the lock below: a new tree
  // selection made in between changes where the prefab goes, but not what is saved.
  VornEngine::Ref<VornEngine::SceneObject> object(SelectedSceneObject());
  if (!m_project || !object) return;
  IProjectAsync& project = *m_project;
  Run(project, [&project, object]() -> Task<> {
    // Destroyed while waiting for the lock: the exception ends the task, and Run's Forget takes it
    // to the log.
    if (!object) throw VornEngine::InvalidOperationException("The object to save was destroyed.");
    Task<ProjectItems> creating = project.CreatePrefabsAsync({GetFolder(project)}, {object}, true, &PreviewBytesOf, kNoCancel);
    co_await creating;
  });
}

void FolderAndAssetExampleMenu::CreateMaterial() {
  if (!m_project) return;
  // Works on a copy, so that the colour, name and texture set below do not alter the default
  // material that others share.
  VornEngine::Material* material = VornEngine::Object::Instantiate(Arbelt::QvCommon::RenderPipelineInfo::DefaultMaterial());
  // The asset takes its name from the object, so this is the name it gets in the project.
  material->SetName("Material");
  Arbelt::QvCommon::MaterialExt::Color(material, VornEngine::Color(0, 1, 0, 1));
  // The duck is a dependency of the material. SaveWithDependencies stores it in the same folder as
  // long as the project does not know it yet; later materials find it there.
  Arbelt::QvCommon::MaterialExt::MainTexture(material, VornEngine::Resources::Load<VornEngine::Texture2D>(kDuck));
  IProjectAsync& project = *m_project;
  VornEngine::Ref<VornEngine::Material> held(material);
  Run(project, [&project, held]() -> Task<> {
    // The folder is looked up here, inside the lock, and not at the click.
    Task<> saving = SaveWithDependencies(project, GetFolder(project), held.Get());
    co_await saving;
  });
}

bool FolderAndAssetExampleMenu::CanUpdateMaterial() { return SelectedMaterial() != nullptr; }

void FolderAndAssetExampleMenu::UpdateMaterial() {
  VornEngine::Ref<VornEngine::Material> material(SelectedMaterial());
  if (!m_project || !material) return;
  // Happens at the click, before the lock is asked for, so the new colour stays on the material
  // even if the save below does not take place.
  Recolour(*material);
  IProjectAsync& project = *m_project;
  Run(project, [&project, material]() -> Task<> {
    // Null in two cases: the material was destroyed while the lock was awaited, or the project has
    // no asset for it. Both end in the same warning.
    const ItemPtr item = material ? project.Utils().ToProjectItem(material.Get()) : nullptr;
    if (!item) {
      VornEngine::Debug::LogWarning("The material has no asset in the project: it was not saved");
      co_return;
    }
    Task<> saving = project.SaveAsync({item}, {material}, kNoCancel);
    co_await saving;
    // The preview is a step of its own: SaveAsync above is given no preview bytes, so the item
    // would keep the picture of the old colour without the new bytes and the second save.
    item->SetPreview(PreviewBytesOf(material.Get()));
    Task<> previews = project.SavePreviewsAsync({item}, kNoCancel);
    co_await previews;
  });
}

bool FolderAndAssetExampleMenu::CanDeleteSelectedAssets() { return !FolderSelection().empty(); }

void FolderAndAssetExampleMenu::DeleteSelectedAssets() {
  if (!m_project) return;
  IProjectAsync& project = *m_project;
  Run(project, [&project]() -> Task<> {
    // Read again under the lock, so what is deleted is the selection at that moment, not the one
    // the validator saw. If it has become empty, DeleteItems returns at once.
    Task<> deleting = DeleteItems(project, FolderSelection());
    co_await deleting;
  });
}

// ---- Through the facade ----

namespace {

// Called from inside the coroutines below, so a missing studio fails their task and goes on to
// Forget instead of being thrown out of the menu command.
Arbelt::QvCommon::IQvStudio& Studio() {
  auto* studio = IOC::Resolve<Arbelt::QvCommon::IQvStudio>();
  if (!studio) throw VornEngine::InvalidOperationException("The editor is not running.");
  return *studio;
}

Task<> CreatePrefabThroughStudio(VornEngine::Ref<VornEngine::SceneObject> object) {
  Arbelt::QvCommon::IQvStudio& studio = Studio();
  // Lives in the coroutine's frame, so the editor stays marked busy across the waits until the
  // coroutine ends, also when it ends with an exception.
  const BusyScope busy(&studio);
  auto* project = IOC::Resolve<IProjectAsync>();
  // The same rule as in the first menu: the folder selected in the tree, or else the root.
  ItemPtr folder = project ? FolderAndAssetExampleMenu::GetFolder(*project) : nullptr;
  auto* exposed = object ? object->GetComponent<Arbelt::QvCommon::ExposeToEditor>() : nullptr;
  Task<ProjectItems> creating = studio.CreatePrefabAsync(std::move(folder), exposed, true);
  co_await creating;
}

Task<> UpdateMaterialThroughStudio(VornEngine::Ref<VornEngine::Material> material) {
  Arbelt::QvCommon::IQvStudio& studio = Studio();
  const BusyScope busy(&studio);
  Recolour(*material);
  Task<ProjectItems> saving = studio.SaveAssetsAsync({material.Get()});
  const ProjectItems saved = co_await saving;
  // The facade saves only what the project has: a material of no asset is said so, not passed over in silence.
  if (saved.empty()) VornEngine::Debug::LogWarning("The material has no asset in the project: it was not saved");
}

// Takes the items by value: the caller returns while the deletion is still running, and its local
// list is gone by then.
Task<> DeleteAssetsThroughStudio(ProjectItems items) {
  Arbelt::QvCommon::IQvStudio& studio = Studio();
  const BusyScope busy(&studio);
  Task<ProjectItems> deleting = studio.DeleteAssetsAsync(std::move(items));
  co_await deleting;
}

}  // namespace

bool FolderAndAssetExampleIQvStudioMenu::CanCreatePrefab() { return CanSaveAsTemplate(SelectedSceneObject()); }

void FolderAndAssetExampleIQvStudioMenu::CreatePrefab() {
  // This menu stores no services. It checks just the selection here and resolves the studio when
  // the coroutine runs.
  VornEngine::Ref<VornEngine::SceneObject> object(SelectedSceneObject());
  if (object) CreatePrefabThroughStudio(object).Forget();
}

bool FolderAndAssetExampleIQvStudioMenu::CanUpdateMaterial() { return SelectedMaterial() != nullptr; }

void FolderAndAssetExampleIQvStudioMenu::UpdateMaterial() {
  VornEngine::Ref<VornEngine::Material> material(SelectedMaterial());
  if (material) UpdateMaterialThroughStudio(material).Forget();
}

bool FolderAndAssetExampleIQvStudioMenu::CanDeleteSelectedAssets() { return !FolderSelection().empty(); }

void FolderAndAssetExampleIQvStudioMenu::DeleteSelectedAssets() {
  // Unlike the first menu, the selection is taken at the click and handed over, so a later change
  // of selection does not alter what is deleted.
  ProjectItems selected = FolderSelection();
  if (!selected.empty()) DeleteAssetsThroughStudio(std::move(selected)).Forget();
}

// ---- Registration and scene ----

namespace {

// A small yellow duck's head on blue water.
VornEngine::Texture2D* Duck() {
  constexpr int kSize = 16;
  auto* texture = VornEngine::Texture2D::Create(kSize, kSize);
  // SaveWithDependencies names assets after their objects, so the saved texture is called this as
  // well.
  texture->SetName(kDuck);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = x - 7.5f;
      const float dy = y - 8.5f;
      VornEngine::Color texel(0.25f, 0.5f, 0.85f, 1);
      // The tests run from back to front, each painting over the ones before. The head is a disc
      // around (7.5, 8.5) with a radius of about 5.5: at (12, 8) the sum is 20.25 + 0.25 = 20.5,
      // below 30 and so yellow, until the beak's test turns it orange. At (9, 10) it is 4.5,
      // yellow again, and the eye then makes it black.
      if (dx * dx + dy * dy < 30) texel = VornEngine::Color(1, 0.85f, 0.1f, 1);
      if (x >= 12 && y >= 7 && y <= 9) texel = VornEngine::Color(1, 0.5f, 0.1f, 1);
      if (x == 9 && y == 10) texel = VornEngine::Color(0, 0, 0, 1);
      texture->SetPixel(x, y, texel);
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace

void RegisterFolderAndAssetExamples() {
  constexpr const char* kModule = "Samples.FolderAndAssetExamples";
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  using Menu = FolderAndAssetExampleMenu;
  // A validator belongs to its command through the same path, marked with true, so a path must be
  // changed in both places. Create Folder, Delete Folder and Create Material have no validator and
  // rely on the checks in their own bodies. The quoted method names are the registered ones and
  // can differ from the C++ names, as "SaveScene" does for CreateFolder.
  module.Component<Menu, Arbelt::QvCommon::EditorExtension>("Arbelt.DaRevadi.Examples.Scene33", "FolderAndAssetExampleMenu")
      .Attribute(ExampleMenuDefinition())
      .Method("SaveScene", &Menu::CreateFolder, ExampleMenuCommand("Example/Create Folder"))
      .Method("DeleteFolder", &Menu::DeleteFolder, ExampleMenuCommand("Example/Delete Folder"))
      .Method("DeleteSelectedFolders", &Menu::DeleteSelectedFolders, ExampleMenuCommand("Example/Delete Selected Folders"))
      .Method("CanDeleteSelectedFolders", &Menu::CanDeleteSelectedFolders,
              ExampleMenuCommand("Example/Delete Selected Folders", true))
      .Method("CreatePrefab", &Menu::CreatePrefab, ExampleMenuCommand("Example/Create Prefab"))
      .Method("CanCreatePrefabIProjectAsync", &Menu::CanCreatePrefab, ExampleMenuCommand("Example/Create Prefab", true))
      .Method("CreateMaterial", &Menu::CreateMaterial, ExampleMenuCommand("Example/Create Material"))
      .Method("UpdateMaterial", &Menu::UpdateMaterial, ExampleMenuCommand("Example/Update Material"))
      .Method("CanUpdateMaterial", &Menu::CanUpdateMaterial, ExampleMenuCommand("Example/Update Material", true))
      .Method("DeleteSelectedAssets", &Menu::DeleteSelectedAssets, ExampleMenuCommand("Example/Delete Selected Assets"))
      .Method("CanDeleteSelectedAssets", &Menu::CanDeleteSelectedAssets,
              ExampleMenuCommand("Example/Delete Selected Assets", true));
  using Studio = FolderAndAssetExampleIQvStudioMenu;
  // Registered on ScriptBehaviour and not on EditorExtension, as this menu needs no start-up or
  // cleanup step. The extra "IQvStudio" segment keeps its paths apart from the first menu's
  // commands of the same names.
  module.Component<Studio, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Examples.Scene33",
                                                        "FolderAndAssetExampleIQvStudioMenu")
      .Attribute(ExampleMenuDefinition())
      .Method("CreatePrefab", &Studio::CreatePrefab, ExampleMenuCommand("Example/IQvStudio/Create Prefab"))
      .Method("CanCreatePrefab", &Studio::CanCreatePrefab, ExampleMenuCommand("Example/IQvStudio/Create Prefab", true))
      .Method("UpdateMaterial", &Studio::UpdateMaterial, ExampleMenuCommand("Example/IQvStudio/Update Material"))
      .Method("CanUpdateMaterial", &Studio::CanUpdateMaterial,
              ExampleMenuCommand("Example/IQvStudio/Update Material", true))
      .Method("DeleteSelectedAssets", &Studio::DeleteSelectedAssets,
              ExampleMenuCommand("Example/IQvStudio/Delete Selected Assets"))
      .Method("CanDeleteSelectedAssets", &Studio::CanDeleteSelectedAssets,
              ExampleMenuCommand("Example/IQvStudio/Delete Selected Assets", true));
  // Registers the function, not a texture; CreateMaterial asks for it under this key.
  VornEngine::Resources::Register<VornEngine::Texture2D>(kDuck, &Duck);
}

void BuildFolderAndAssetExampleScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  // The base calls this after it has registered the project service and before it creates the
  // editor, so the first menu is already in place when the extensions are initialised, and its
  // OnInit can find the project.
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<FolderAndAssetExampleMenu>();
    examples.AddComponent<FolderAndAssetExampleIQvStudioMenu>();
  };
  BuildEditorExampleScene(options);
  // Gives Create Prefab something to select. CreateCube also adds the ExposeToEditor component
  // that the studio's version of the command looks for.
  CreateCube("Cube");
}

}  // namespace Tavrin::Samples
