/*
 * Implements a project store that opens projects, saves and loads engine objects as records, edits
 * the item tree and keeps loose values by key. The storage reads and writes, the project state
 * holds the open project's tree, path and item cache, and the identifier map ties engine objects
 * to identifiers. A save or load goes through a public method that raises the events and an inner
 * road that drives a steps object between awaits. Operations that begin with WorkingToken are tied
 * to the project state's token, so Dispose ends them as cancelled. SaveRoad refuses to run until
 * OpenProjectAsync has published a project.
 */
#include "project_store/ProjectAsyncImpl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>

#include "core/IOC.h"
#include "core/PathHelper.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/Registry.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimeScene.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/StoreCommon.h"
#include "project_store/StorageItems.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/base/QvSLSettings.h"
#include "project_store/base/StoreID.h"
#include "serializer/base/PersistentObject.h"
#include "serializer/base/PersistentRuntimeScene.h"
#include "serializer/base/PersistentRuntimeTemplate.h"
#include "serializer/base/PersistentSurrogateBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/Transform.h"
#include "project_store/AssetBundleLoader.h"
#include "project_store/DependencyWalks.h"
#include "project_store/DuplicateSteps.h"
#include "project_store/LoadSteps.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::Task;
using StoreCommon::AssetNames;
using StoreCommon::LowerCase;
using StoreCommon::MakeRecord;
using StoreCommon::FromStoredValue;

// Guards the batch calls that pair two arrays by index. The error names the argument "names",
// which both callers, CreateFoldersAsync and RenameAsync, use for their second array.
void RequireSameLength(std::size_t expected, std::size_t actual) {
  if (expected != actual) throw VornEngine::ArgumentException("The arrays differ in length.", "names");
}

// Resolves a service the store cannot work without and turns a null result into an exception, so
// the constructor fails instead of leaving a null pointer for a later call. The text in name ends
// up in the message, so it should tell the reader which registration is absent.
template <class T>
T* Require(const char* name) {
  T* service = QvCommon::IOC::Resolve<T>();
  if (!service) throw VornEngine::InvalidOperationException(fmt::format("The project store needs {0}.", name));
  return service;
}

}  // namespace


// Only the storage and the project state are demanded here. The identifier source, object factory
// and scene manager may be null, so code using them has to check or pass the null on; the type map
// and identifier map are looked up on first use. The services are held as plain pointers and are
// not owned by the store.
template <class TID>
ProjectAsyncImpl<TID>::ProjectAsyncImpl()
    : m_storage(Require<IStorageAsync<TID>>("a storage (IStorageAsync)")),
      m_idGen(QvCommon::IOC::Resolve<IIDGenerator<TID>>()),
      m_factory(QvCommon::IOC::Resolve<IVornObjectFactory>()),
      m_state(Require<IProjectAsyncState<TID>>("a project state (IProjectAsyncState)")),
      m_safe(std::make_unique<ProjectAsyncSafe>(*this)) {
  m_sceneManager = QvCommon::IOC::Resolve<IRuntimeSceneManager>();
  if (m_sceneManager) {
    // A new scene belongs to no project item, so the loaded scene is forgotten. The callback
    // captures this, which is why the subscription is kept in a member and reset in Dispose: left
    // subscribed, it would run against a store that is gone.
    m_newSceneCreating = m_sceneManager->NewSceneCreating().Subscribe([this] {
      if (m_state) m_state->SetLoadedScene(nullptr);
    });
  }
}

template <class TID>
ProjectAsyncImpl<TID>::~ProjectAsyncImpl() = default;

template <class TID>
IProjectAsyncSafe& ProjectAsyncImpl<TID>::Safe() {
  if (!m_safe) throw VornEngine::InvalidOperationException("The project store was disposed.");
  return *m_safe;
}

// Looks the map up on first use and keeps it. A map registered for this identifier type wins over
// the general one, and only when both are absent does the call throw.
template <class TID>
ITypeMap<>& ProjectAsyncImpl<TID>::TypeMap() {
  if (!m_typeMap) {
    m_typeMap = QvCommon::IOC::Resolve<ITypeMap<TID>>();
    if (!m_typeMap) m_typeMap = QvCommon::IOC::Resolve<ITypeMap<>>();
    if (!m_typeMap) throw VornEngine::InvalidOperationException("The project store needs a type map (ITypeMap).");
  }
  return *m_typeMap;
}

template <class TID>
IProjectAsyncState<TID>& ProjectAsyncImpl<TID>::ProjectState() const {
  if (!m_state) throw VornEngine::InvalidOperationException("The project store was disposed.");
  return *m_state;
}

template <class TID>
IStorageAsync<TID>& ProjectAsyncImpl<TID>::Storage() const {
  if (!m_storage) throw VornEngine::InvalidOperationException("The project store was disposed.");
  return *m_storage;
}

// A null result is not remembered as final: the next call asks again, so an identifier map
// registered after the store was built is still found. Callers that can do without a map use this
// form, the others use AssetDB, which throws.
template <class TID>
IAssetDB<TID>* ProjectAsyncImpl<TID>::TryAssetDB() {
  if (!m_assetDB) m_assetDB = QvCommon::IOC::Resolve<IAssetDB<TID>>();
  return m_assetDB;
}

template <class TID>
IAssetDB<TID>& ProjectAsyncImpl<TID>::AssetDB() {
  IAssetDB<TID>* db = TryAssetDB();
  if (!db) throw VornEngine::InvalidOperationException("The project store needs an identifier map (IAssetDB).");
  return *db;
}

template <class TID>
VornEngine::CancellationToken ProjectAsyncImpl<TID>::WorkingToken(const Token& ct) const {
  // After Dispose an operation ends cancelled, as those running then do: a caller handed the lock or an answer in
  // the turn before cannot tell the two apart.
  if (!m_state) throw VornEngine::OperationCanceledException("The project store was disposed.");
  // Linked, so the operation ends when either the caller's token or the project state's token is
  // cancelled. Dispose cancels the state, which is how it reaches operations that are already
  // waiting on the storage.
  return VornEngine::CancellationTokenSource::CreateLinked(ct, ProjectState().CancellationToken()).Token();
}

namespace {

// A lock handed on after Dispose is given back at once, so the operation waiting for it ends cancelled, as running
// ones do, instead of calling into a store that is disposed or gone.
Task<QvCommon::LockReleaser> UnlessDisposed(Task<QvCommon::LockReleaser> locking, std::weak_ptr<bool> alive) {
  // This is a free function holding only a weak pointer, so its frame can outlive the store and
  // still find out whether the store is there.
  QvCommon::LockReleaser releaser = co_await std::move(locking);
  if (!alive.lock()) {
    // Released before the throw, because the caller never receives the releaser and nobody else
    // could hand the lock on to the next waiter.
    releaser.Dispose();
    throw VornEngine::OperationCanceledException("The project store was disposed.");
  }
  co_return std::move(releaser);
}

// The storage's answer, or its failure, unless the token was cancelled by the time it came: a failure arriving after
// Dispose (a value not found) would otherwise reach a caller that goes on to use a store that is gone.
template <class T>
Task<T> UnlessCancelled(Task<T> answer, VornEngine::CancellationToken token) {
  // The exception is kept and looked at after the handler, so the token decides first: with a
  // cancelled token both a result and a failure end as cancellation, and only with a live token
  // does the original failure go on. A cancellation thrown inside the try is caught here too and
  // raised again by the second check.
  std::exception_ptr failure;
  try {
    T result = co_await std::move(answer);
    token.ThrowIfCancellationRequested();
    co_return result;
  } catch (...) {
    failure = std::current_exception();
  }
  token.ThrowIfCancellationRequested();
  std::rethrow_exception(failure);
}

}  // namespace

// Wraps the state's lock so that it respects the life of the store. The two callbacks may run
// after the store is gone, since the lock belongs to the state, so they test the weak pointer
// before they touch this. UnlessDisposed makes the same test at the moment the lock is granted.
template <class TID>
Task<QvCommon::LockReleaser> ProjectAsyncImpl<TID>::LockAsync(Token ct) {
  const std::weak_ptr<bool> alive = m_alive;
  Task<QvCommon::LockReleaser> locking = ProjectState().LockAsync(
      [this, alive] { if (alive.lock()) Raise(m_locked); }, [this, alive] { if (alive.lock()) Raise(m_released); },
      WorkingToken(ct));
  return UnlessDisposed(std::move(locking), alive);
}

// ---- Projects ----

template <class TID>
Task<std::vector<IProjectAsyncSafe::InfoPtr>> ProjectAsyncImpl<TID>::GetProjectsAsync(Token ct) {
  Token token = WorkingToken(ct);
  std::vector<InfoPtr> projects = co_await Storage().GetProjectsAsync(token);
  // The project operations share this pattern: await the storage, check the token, then raise the
  // event. Raise uses this, and the check comes first because Dispose may have cancelled the token
  // while the storage was working.
  token.ThrowIfCancellationRequested();
  Raise(m_getProjectsCompleted, projects);
  co_return projects;
}

template <class TID>
Task<IProjectAsyncSafe::InfoPtr> ProjectAsyncImpl<TID>::CreateProjectAsync(std::string project, Token ct) {
  Token token = WorkingToken(ct);
  InfoPtr info = co_await Storage().CreateProjectAsync(project, token);
  token.ThrowIfCancellationRequested();
  Raise(m_createProjectCompleted, info);
  co_return info;
}

template <class TID>
Task<> ProjectAsyncImpl<TID>::CopyProjectAsync(std::string project, std::string targetProject, Token ct) {
  Token token = WorkingToken(ct);
  co_await Storage().CopyProjectAsync(project, targetProject, token);
  token.ThrowIfCancellationRequested();
  Raise(m_copyProjectCompleted, TwoNames(std::move(project), std::move(targetProject)));
}

// An empty name returns without calling the storage and without raising the completed event, so a
// listener hears only of deletions that were passed on. WorkingToken runs before that test, so a
// disposed store throws even for an empty name.
template <class TID>
Task<> ProjectAsyncImpl<TID>::DeleteProjectAsync(std::string project, Token ct) {
  Token token = WorkingToken(ct);
  if (project.empty()) co_return;
  co_await Storage().DeleteProjectAsync(project, token);
  token.ThrowIfCancellationRequested();
  Raise(m_deleteProjectCompleted, std::move(project));
}

template <class TID>
Task<> ProjectAsyncImpl<TID>::ExportProjectAsync(std::string project, std::string targetPath, Token ct) {
  Token token = WorkingToken(ct);
  co_await Storage().ExportProjectAsync(project, targetPath, token);
  token.ThrowIfCancellationRequested();
  Raise(m_exportProjectCompleted, TwoNames(std::move(project), std::move(targetPath)));
}

template <class TID>
Task<> ProjectAsyncImpl<TID>::ImportProjectAsync(std::string project, std::string sourcePath, bool overwrite,
                                                 Token ct) {
  Token token = WorkingToken(ct);
  // With overwrite set, the storage gets two separate calls, a delete and then an import. The
  // check between them keeps a cancelled operation from starting the second.
  if (overwrite) {
    co_await Storage().DeleteProjectAsync(project, token);
    token.ThrowIfCancellationRequested();
  }
  co_await Storage().ImportProjectAsync(project, sourcePath, token);
  token.ThrowIfCancellationRequested();
  Raise(m_importProjectCompleted, TwoNames(std::move(project), std::move(sourcePath)));
}

// Opens a project in three stages: release what the previous project registered, read the new
// project and its tree, then publish both together with a fresh identifier cache. The name is used
// for the storage calls first and moved into the state last.
template <class TID>
Task<IProjectAsyncSafe::InfoPtr> ProjectAsyncImpl<TID>::OpenProjectAsync(std::string project, OpenProjectFlags flags,
                                                                         Token ct) {
  Token token = WorkingToken(ct);
  if (HasFlag(flags, OpenProjectFlags::DestroyObjects)) {
    UnloadUnregisterDestroy();
  } else {
    UnloadUnregister();
  }
  IProjectAsyncState<TID>& state = ProjectState();
  // Still the previous project's info at this point, so the scene flags act only when another
  // project was open; on a first open the current scene is left alone. CreateNewScene is tested
  // first, so with both flags set a new scene is made and ClearScene is not called.
  if (state.ProjectInfo()) {
    if (HasFlag(flags, OpenProjectFlags::CreateNewScene) && m_sceneManager) {
      m_sceneManager->CreateNewScene();  // its NewSceneCreating clears LoadedScene
    } else if (HasFlag(flags, OpenProjectFlags::ClearScene) && m_sceneManager) {
      m_sceneManager->ClearScene();
    }
    state.SetLoadedScene(nullptr);
  }

  auto [info, bundles] = co_await Storage().GetOrCreateProjectAsync(project, token);
  token.ThrowIfCancellationRequested();
  OnAssetBundleInfoLoaded(bundles);
  ItemPtr root = co_await Storage().GetProjectTreeAsync(project, token);
  token.ThrowIfCancellationRequested();

  // Everything is read and checked before any of it is published, so a failure here leaves the state as it was.
  IStorageAsync<TID>& storage = Storage();
  const std::vector<ItemPtr> assets = root->Flatten(true, false);
  std::unordered_map<TID, ItemPtr> cache;
  cache.reserve(assets.size());
  // Builds the map from identifier to item. For example, item A with identifier 5 and embedded
  // parts 8 and 9 gives three entries, 5, 8 and 9, all leading to A. If item B also has identifier
  // 5, try_emplace leaves A in place, B is logged, and the continue skips B's embedded parts as
  // well.
  for (const ItemPtr& item : assets) {
    const TID id = storage.GetID(item);
    auto [slot, added] = cache.try_emplace(id, item);
    if (!added) {
      VornEngine::Debug::LogWarning(fmt::format(
          "{0} and {1} have one identifier: the first is kept, the second is left out of the identifier cache.",
          slot->second->ToString(), item->ToString()));
      continue;
    }
    // Parts stored inside an asset have identifiers of their own but no item, so each leads to the
    // item that contains it. RemoveFromTree takes the same entries out again when the asset is
    // deleted.
    if (std::optional<std::vector<TID>> embedded = storage.GetEmbeddedIDs(item)) {
      for (const TID& part : *embedded) cache[part] = item;
    }
  }
  // Fetching the state again also checks that the store was not disposed during the awaits. There
  // is no await from here to the event, so the operation cannot be suspended with a new tree
  // beside an old path or cache.
  IProjectAsyncState<TID>& published = ProjectState();
  published.SetRootFolder(std::move(root));
  published.SetProjectInfo(info);
  published.SetProjectPath(std::move(project));
  published.ClearProjectItemsCache();
  for (auto& [id, item] : cache) published.SetAt(id, std::move(item));
  Raise(m_openProjectCompleted, info);
  co_return published.ProjectInfo();
}

// Closes whatever is open and resets the state, ending with no path, info, tree or loaded scene.
// With no project open the unloading is skipped, but the rest still runs and the completed event
// is still raised with the path the state held. The path is copied out before it is cleared, since
// the event reports it.
template <class TID>
Task<> ProjectAsyncImpl<TID>::CloseProjectAsync(Token ct) {
  co_await VornEngine::Dispatcher::Yield();
  ct.ThrowIfCancellationRequested();
  IProjectAsyncState<TID>& state = ProjectState();
  if (state.ProjectInfo()) UnloadUnregisterDestroy();
  std::string closed = state.ProjectPath();
  state.SetProjectPath({});
  state.SetProjectInfo(nullptr);
  state.SetRootFolder(nullptr);
  state.SetLoadedScene(nullptr);
  if (m_sceneManager) m_sceneManager->ClearScene();
  Raise(m_closeProjectCompleted, std::move(closed));
}

// ---- Unloading ----

template <class TID>
void ProjectAsyncImpl<TID>::UnloadUnregister() {
  // With no identifier map registered, nothing was ever registered in one.
  if (IAssetDB<TID>* db = TryAssetDB()) {
    db->UnregisterSceneObjects();
    db->UnregisterDynamicResources();
    db->UnregisterStaticResources();
  }
  ProjectState().ClearProjectItemsCache();
}

// The list of loaded objects has to be taken before UnloadUnregister, because the map forgets them
// there and nothing would be left to destroy. Without a map the list is empty and only the item
// cache is cleared.
template <class TID>
void ProjectAsyncImpl<TID>::UnloadUnregisterDestroy() {
  IAssetDB<TID>* db = TryAssetDB();
  const std::vector<VornEngine::Ref<VornEngine::Object>> loaded =
      db ? db->GetDynamicResources() : std::vector<VornEngine::Ref<VornEngine::Object>>();
  UnloadUnregister();
  for (const VornEngine::Ref<VornEngine::Object>& object : loaded) {
    // Entries whose object is already gone are skipped, and so are transforms, which are
    // unregistered like the others but not destroyed here.
    if (object && !dynamic_cast<VornEngine::Transform*>(object.Get())) VornEngine::Object::Destroy(object.Get());
  }
}

template <class TID>
Task<> ProjectAsyncImpl<TID>::UnloadAsync(ProjectItems assetItems, Token ct) {
  co_await VornEngine::Dispatcher::Yield();
  ct.ThrowIfCancellationRequested();
  StorageItems<TID> accessors(Storage());
  UnloadItems(accessors, AssetDB(), assetItems);
  Raise(m_unloadCompleted, std::move(assetItems));
}

// Unregisters and destroys everything loaded, then waits for the identifier map's own clean-up of
// unused assets, which reports through a callback. The task completion source turns that callback
// into something that can be awaited.
template <class TID>
Task<> ProjectAsyncImpl<TID>::UnloadAllAsync(Token ct) {
  Token token = WorkingToken(ct);
  UnloadUnregisterDestroy();
  VornEngine::TaskCompletionSource<> unloaded;
  (void)AssetDB().UnloadUnusedAssets([unloaded, token](VornEngine::AsyncOperation&) mutable {
    if (token.IsCancellationRequested()) {
      unloaded.TrySetCanceled();
    } else {
      unloaded.TrySetResult();
    }
  });
  co_await unloaded.GetTask();
  Raise(m_unloadAllCompleted);
}

// The order matters. Unloading comes first because it still needs the state and the identifier
// map; cancelling comes before the pointers are cleared because it goes through the state.
// Resetting m_alive tells lock callbacks and waiters that the store is gone. A null m_state marks
// a disposed store, so a second call returns at once, and the accessors throw from then on.
template <class TID>
void ProjectAsyncImpl<TID>::Dispose() {
  if (!m_state) return;
  UnloadUnregisterDestroy();
  m_state->Cancel();
  m_newSceneCreating.Reset();
  m_sceneManager = nullptr;
  m_state = nullptr;
  m_storage = nullptr;
  m_idGen = nullptr;
  m_assetDB = nullptr;
  m_typeMap = nullptr;
  m_factory = nullptr;
  m_safe.reset();
  m_alive.reset();
}

// ---- What the layers above override ----

template <class TID>
Task<std::vector<TID>> ProjectAsyncImpl<TID>::GenerateIdentifiersAsync(int count, Token ct) {
  if (!m_idGen) throw VornEngine::InvalidOperationException("The project store needs an identifier source (IIDGenerator).");
  return m_idGen->GenerateAsync(count, std::move(ct));
}

template <class TID>
Task<> ProjectAsyncImpl<TID>::ResolveDependenciesAsync(ProjectItems, std::unordered_set<TID>, Token ct) {
  co_await VornEngine::Dispatcher::Yield();
  ct.ThrowIfCancellationRequested();
}

// A hook that does nothing in this layer. SaveRoad and GetDependenciesAsync await it before they
// look at object dependencies, so whatever an override loads is in place by then.
template <class TID>
Task<> ProjectAsyncImpl<TID>::LoadLibraryWithSceneDependenciesAsync(Token ct) {
  co_await VornEngine::Dispatcher::Yield();
  ct.ThrowIfCancellationRequested();
}

// LoadRoad awaits this hook after the records are read and before the objects are made from them,
// which is the last moment an override can supply libraries for those objects.
template <class TID>
Task<> ProjectAsyncImpl<TID>::LoadAllAssetLibrariesAsync(ProjectItems, Token ct) {
  co_await VornEngine::Dispatcher::Yield();
  ct.ThrowIfCancellationRequested();
}

// ---- Libraries and import without the library layer ----

template <class TID>
Task<ProjectItem::Ptr> ProjectAsyncImpl<TID>::LoadImportItemsAsync(std::string, bool, Token ct) {
  Token token = WorkingToken(ct);
  co_await VornEngine::Dispatcher::Yield();
  token.ThrowIfCancellationRequested();
  co_return nullptr;
}

// Imports nothing but still raises the completed event with an empty list, so a listener waiting
// for the end of an import is not left waiting.
template <class TID>
Task<ProjectItems> ProjectAsyncImpl<TID>::ImportAsync(ProjectItems, Token ct) {
  Token token = WorkingToken(ct);
  co_await VornEngine::Dispatcher::Yield();
  token.ThrowIfCancellationRequested();
  Raise(m_importCompleted, ProjectItems());
  co_return ProjectItems();
}

template <class TID>
Task<std::vector<std::string>> ProjectAsyncImpl<TID>::GetStaticAssetLibrariesAsync(Token) {
  return Task<std::vector<std::string>>::FromResult({});
}

// Adapts a loader that answers through a callback to a task. Cancellation and the answer may both
// try to complete the same source; the Try forms let the first one win and make the later one a
// no-op.
template <class TID>
Task<std::vector<std::string>> ProjectAsyncImpl<TID>::GetAssetBundlesAsync(Token ct) {
  Token token = WorkingToken(ct);
  VornEngine::TaskCompletionSource<std::vector<std::string>> names;
  // Held in a local so that the registration lasts across the await; it is dropped when the
  // coroutine ends.
  VornEngine::CancellationRegistration cancel = token.Register([names]() mutable { names.TrySetCanceled(); });
  auto give = [names](std::vector<std::string> bundles) mutable { names.TrySetResult(std::move(bundles)); };
  // Without a registered loader, the bundles shipped with the application.
  if (IAssetBundleLoader* loader = QvCommon::IOC::Resolve<IAssetBundleLoader>()) {
    loader->GetAssetBundles(std::move(give));
  } else {
    AssetBundleLoader().GetAssetBundles(std::move(give));
  }
  co_return co_await names.GetTask();
}

// ---- Saving and loading, and the utilities ----

template <class TID>
Task<VornObjects> ProjectAsyncImpl<TID>::GetDependenciesAsync(VornEngine::Object* object, bool exceptMappedObjects,
                                                              Token ct) {
  Token token = WorkingToken(ct);
  if (!RecordTypeOf(object)) {
    WarnNoRecordType(object);
    co_return VornObjects();
  }
  co_await LoadLibraryWithSceneDependenciesAsync(token);
  token.ThrowIfCancellationRequested();
  co_return co_await DeepDependenciesAsync(object, exceptMappedObjects, token);
}

// Runs the walk in steps and keeps all progress in the walk object, so it can be interrupted
// between two steps. After each batch of visited objects it yields to the dispatcher, and the
// token is checked only when it comes back. FindDeepDependencies runs the same walk without
// interruption.
template <class TID>
Task<VornObjects> ProjectAsyncImpl<TID>::DeepDependenciesAsync(VornEngine::Object* object, bool exceptMappedObjects,
                                                               Token token) {
  DeepWalk<TID> walk(AssetDB(), TypeMap(), exceptMappedObjects);
  if (!walk.Start(object)) co_return VornObjects();
  while (walk.Step()) {
    if (QvSLSettings::ShouldYield(walk.Visited(), QvSLSettings::ProjectFindDeepDependenciesPerBatch)) {
      co_await VornEngine::Dispatcher::Yield();
      token.ThrowIfCancellationRequested();
    }
  }
  co_return walk.Result();
}
// The overload for updating items that already exist: they travel in the existing field of the
// request, while the folder overload fills folders, previews and name overrides instead. Both end
// in RunSave. The saved items are dropped here because the caller already holds them.
template <class TID>
Task<> ProjectAsyncImpl<TID>::SaveAsync(ProjectItems assetItems, VornObjects objects, bool isUserAction, Token ct) {
  // Built outside the await: a braced temporary inside a co_await expression is freed twice by this compiler.
  SaveRequest request{.existing = std::move(assetItems), .objects = std::move(objects)};
  (void)co_await RunSave(std::move(request), isUserAction, std::move(ct));
}
template <class TID>
Task<> ProjectAsyncImpl<TID>::SaveAsync(ProjectItems assetItems, VornObjects objects, Token ct) {
  return SaveAsync(std::move(assetItems), std::move(objects), true, std::move(ct));
}
template <class TID>
Task<ProjectItems> ProjectAsyncImpl<TID>::SaveAsync(ProjectItems folders, std::vector<PreviewBytes> previewData,
                                                    VornObjects objects,
                                                    std::optional<std::vector<std::string>> nameOverrides,
                                                    bool isUserAction, Token ct) {
  return RunSave({.folders = std::move(folders),
                  .previews = std::move(previewData),
                  .objects = std::move(objects),
                  .nameOverrides = std::move(nameOverrides)},
                 isUserAction, std::move(ct));
}

// Puts the events around SaveRoad, so each outcome ends in one completed notification: the saved
// items on success, an empty list through RaiseFailed otherwise. The exception is kept and
// rethrown after the notification, so the caller still sees the original failure.
template <class TID>
Task<ProjectItems> ProjectAsyncImpl<TID>::RunSave(SaveRequest request, bool isUserAction, Token ct) {
  Token token = WorkingToken(ct);
  // The list is built only if somebody listens. A scene is saved inside a box, and the listener
  // gets the boxed value instead of the box itself.
  if (m_beginSave.HasSubscribers()) {
    std::vector<SavedObject> saved;
    saved.reserve(request.objects.size());
    for (const VornEngine::Ref<VornEngine::Object>& object : request.objects) {
      if (auto* box = dynamic_cast<BoxedScene*>(object.Get())) {
        saved.emplace_back(box->Value);
      } else {
        saved.emplace_back(object);
      }
    }
    Raise(m_beginSave, std::move(saved));
  }
  std::exception_ptr failure;
  ProjectItems items;
  try {
    items = co_await SaveRoad(std::move(request), token);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    RaiseFailed(m_saveCompleted, std::pair<ProjectItems, bool>(ProjectItems(), isUserAction));
    std::rethrow_exception(failure);
  }
  Raise(m_saveCompleted, std::pair<ProjectItems, bool>(items, isUserAction));
  co_return items;
}

template <class TID>
const Reflection::TypeInfo* ProjectAsyncImpl<TID>::RecordTypeFor(const Reflection::TypeInfo* type) {
  return QvSL::RecordTypeFor<TID>(TypeMap(), type);
}

template <class TID>
const Reflection::TypeInfo* ProjectAsyncImpl<TID>::RecordTypeOf(VornEngine::Object* object) {
  return QvSL::RecordTypeOf<TID>(TypeMap(), object);
}


// Does the actual saving. SaveSteps holds the plan and the registrations, and this method supplies
// the awaits between its phases: check, prepare, register new identifiers, read each object into a
// record, write, publish. The phases have to run in this order, since each uses what the one
// before left in the steps object.
template <class TID>
Task<ProjectItems> ProjectAsyncImpl<TID>::SaveRoad(SaveRequest request, Token token) {
  IProjectAsyncState<TID>& state = ProjectState();
  if (!state.ProjectInfo()) {
    throw VornEngine::InvalidOperationException("Project is not opened. Use OpenProjectAsync method");
  }
  IStorageAsync<TID>& storage = Storage();
  StorageItems<TID> accessors(storage);
  // Its destruction gives back what this save registered and made, however it ends.
  SaveSteps<TID> steps(std::move(request), accessors, AssetDB(), TypeMap());
  steps.CheckExisting(
      "Unable to override item with different object: assetItemID != obj.PersistentID. Either delete the "
      "AssetItem, or load the object before updating.");
  co_await LoadLibraryWithSceneDependenciesAsync(token);
  token.ThrowIfCancellationRequested();
  // Prepare returning false ends the save with an empty list, before an identifier is generated or
  // the storage is called.
  if (!steps.Prepare(state.RootFolder())) co_return ProjectItems();
  // Identifiers are requested in one call for all objects that lack one: with 5 objects to save of
  // which 3 are unmapped, one request for 3 is made. With none unmapped, the identifier source is
  // not needed at all.
  if (steps.UnmappedCount() > 0) {
    std::vector<TID> generated = co_await GenerateIdentifiersAsync(steps.UnmappedCount(), token);
    token.ThrowIfCancellationRequested();
    steps.Register(std::move(generated));
  }
  // Fills one record per object. An index without a record is skipped and gets no Fill. Template
  // records have an asynchronous read that must be awaited, the others are read directly.
  for (std::size_t i = 0; i < steps.Count(); ++i) {
    typename SaveSteps<TID>::Record record = steps.RecordFor(i);
    if (!record) continue;
    const Reflection::Value object(steps.ObjectAt(i));
    if (auto* asTemplate = dynamic_cast<PersistentRuntimeTemplate<TID>*>(record.get())) {
      co_await asTemplate->ReadFromAsync(object);
    } else {
      record->ReadFrom(object);
    }
    // The count passed is i + 1, the number of objects handled so far, so the batches are measured
    // from 1: after index 0 it is 1, after index 9 it is 10. Skipped indexes never reach this line
    // but still count in i.
    if (QvSLSettings::ShouldYield(static_cast<std::int64_t>(i) + 1, QvSLSettings::ProjectReadsPerBatch)) {
      co_await VornEngine::Dispatcher::Yield();
      token.ThrowIfCancellationRequested();
    }
    steps.Fill(i, std::move(record));
  }
  // The registrations made for this save cover the reading of all records and end here, before the
  // storage is called.
  steps.Unregister();
  typename SaveSteps<TID>::Written written = steps.TakeWritten();
  co_await storage.SaveAsync(state.ProjectPath(), std::move(written.paths), written.items, std::move(written.records),
                             state.ProjectInfo(), false, token);
  steps.Publish(state);
  // Checked once the written items are in the tree, so a cancellation never leaves files the tree does not show.
  token.ThrowIfCancellationRequested();
  co_return steps.Saved();
}
// Puts the load events around LoadRoad in the way RunSave does for saving. The items are passed to
// LoadRoad as a copy because the completed event, on success or failure, reports them again.
template <class TID>
Task<VornObjects> ProjectAsyncImpl<TID>::LoadAsync(ProjectItems assetItems, Token ct) {
  Token token = WorkingToken(ct);
  Raise(m_beginLoad, assetItems);
  std::exception_ptr failure;
  VornObjects objects;
  try {
    objects = co_await LoadRoad(assetItems, token);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    RaiseFailed(m_loadCompleted, std::pair<ProjectItems, VornObjects>(std::move(assetItems), VornObjects()));
    std::rethrow_exception(failure);
  }
  Raise(m_loadCompleted, std::pair<ProjectItems, VornObjects>(std::move(assetItems), objects));
  co_return objects;
}

// Loads in a fixed sequence: choose the items, resolve what they depend on, read the records, let
// the libraries load, make the objects, then write the records into them. All objects are made
// before the first record is written, so a record that refers to another object of the same load
// can find it. DuplicateAsync calls this directly to load without the load events.
template <class TID>
Task<VornObjects> ProjectAsyncImpl<TID>::LoadRoad(ProjectItems assetItems, Token token) {
  IProjectAsyncState<TID>& state = ProjectState();
  IStorageAsync<TID>& storage = Storage();
  StorageItems<TID> accessors(storage);
  LoadSteps<TID> steps(std::move(assetItems), accessors, AssetDB(), TypeMap(), state, m_factory);
  steps.Choose();
  co_await ResolveDependenciesAsync(steps.Chosen(), steps.TakeUnresolved(), token);
  token.ThrowIfCancellationRequested();
  typename IStorageAsync<TID>::Records records =
      co_await storage.LoadAsync(state.ProjectPath(), steps.Chosen(), steps.RecordTypes(), token);
  token.ThrowIfCancellationRequested();
  co_await LoadAllAssetLibrariesAsync(steps.Chosen(), token);
  token.ThrowIfCancellationRequested();
  steps.Make(std::move(records));
  for (std::size_t i = 0; i < steps.Count(); ++i) {
    VornEngine::Object* object = steps.TargetOf(i);
    // A record with no target object has nothing to be written into and is passed over; Written is
    // called only for objects that were filled.
    if (!object) continue;
    const auto& record = steps.RecordAt(i);
    if (auto* asTemplate = dynamic_cast<PersistentRuntimeTemplate<TID>*>(record.get())) {
      (void)co_await asTemplate->WriteToAsync(Reflection::Value(object));
    } else {
      (void)record->WriteTo(Reflection::Value(object));
    }
    steps.Written(i, object);
  }
  // The scene comes last, after the records of the other items have been written. The state learns
  // of the loaded scene item before the scene record is applied.
  if (steps.Scene()) {
    state.SetLoadedScene(steps.SceneItem());
    // The scene record writes into a box around the active scene, as it reads one when saved.
    std::unique_ptr<BoxedScene, void (*)(BoxedScene*)> box(
        BoxedScene::Create(VornEngine::SceneManager::GetActiveScene()),
        [](BoxedScene* b) { VornEngine::Object::DestroyImmediate(b); });
    (void)co_await steps.Scene()->WriteToAsync(Reflection::Value(box.get()));
  }
  co_return steps.Result();
}

// Collects the prefabs, optionally with their dependencies, into one save. The folder, object and
// preview lists must stay parallel, so a folder is repeated for each object its prefab
// contributed: if AddWithDependencies reports 3, the folder is inserted three times.
template <class TID>
Task<ProjectItems> ProjectAsyncImpl<TID>::CreatePrefabsAsync(ProjectItems parentFolders,
                                                             std::vector<VornEngine::Ref<VornEngine::SceneObject>> prefabs,
                                                             bool includeDeps, PreviewMaker createPreview, Token ct) {
  ProjectItems folders;
  TemplateObjects saved(std::move(createPreview));
  for (std::size_t i = 0; i < prefabs.size(); ++i) {
    VornEngine::SceneObject* prefab = prefabs[i].Get();
    // When there are fewer folders than prefabs, the last folder serves the rest: with folders A
    // and B and four prefabs, the targets are A, B, B, B. With no folders at all the entry is
    // null.
    ItemPtr folder = i < parentFolders.size() ? parentFolders[i]
                                              : (parentFolders.empty() ? nullptr : parentFolders.back());
    std::size_t added = 1;
    if (includeDeps) {
      const VornObjects dependencies = co_await GetDependenciesAsync(prefab, true, ct);
      added = saved.AddWithDependencies(prefab, dependencies, m_factory);
    } else {
      saved.Add(prefab);
    }
    folders.insert(folders.end(), added, folder);
  }
  ProjectItems items = co_await SaveAsync(std::move(folders), std::move(saved.previews), std::move(saved.objects),
                                          std::nullopt, true, ct);
  Raise(m_createPrefabsCompleted, items);
  co_return items;
}
template <class TID>
bool ProjectAsyncImpl<TID>::IsStatic(const ItemPtr& item) {
  return ProjectItem::IsAssetItem(item.get()) && AssetDB().IsStaticResourceID(Storage().GetID(item));
}
template <class TID>
bool ProjectAsyncImpl<TID>::IsScene(const ItemPtr& item) {
  if (!ProjectItem::IsAssetItem(item.get())) return false;
  // Scenes are saved under the engine's scene type; the scene row of the full table names them too.
  const Reflection::TypeInfo* type = ToType(item);
  return type == &Reflection::TypeOf<VornEngine::Scene>() || type == &Reflection::TypeOf<RuntimeScene>();
}
// An item whose type identifier is not in the type map has a null type and counts as not being an
// engine object, so the null test must come before the assignability test.
template <class TID>
bool ProjectAsyncImpl<TID>::IsVornObject(const ItemPtr& item) {
  if (!ProjectItem::IsAssetItem(item.get())) return false;
  const Reflection::TypeInfo* type = ToType(item);
  return type && Reflection::TypeOf<VornEngine::Object>().IsAssignableFrom(*type);
}
template <class TID>
const Reflection::TypeInfo* ProjectAsyncImpl<TID>::ToType(const ItemPtr& assetItem) {
  return assetItem ? TypeMap().ToType(assetItem->GetTypeGuid()) : nullptr;
}
template <class TID>
Formats::Guid ProjectAsyncImpl<TID>::ToGuid(const Reflection::TypeInfo* type) {
  return TypeMap().ToGuid(type);
}
// Identifiers cross this interface as reflection values, so callers need not know which identifier
// type the store was built with. This form asks the map to create an identifier for the object,
// while ToPersistentID asks for the one it has.
template <class TID>
Reflection::Value ProjectAsyncImpl<TID>::InstanceIDToPersistentID(VornEngine::Object* object) {
  return Reflection::Value(AssetDB().CreateID(object));
}
template <class TID>
Reflection::Value ProjectAsyncImpl<TID>::ToPersistentID(VornEngine::Object* object) {
  return Reflection::Value(AssetDB().ToID(object));
}
template <class TID>
Reflection::Value ProjectAsyncImpl<TID>::ToPersistentID(const ItemPtr& item) {
  return Reflection::Value(Storage().GetID(item));
}
// The value must hold this store's own identifier type, since it is read back with Get<TID>; the
// same goes for FromPersistentID. Values obtained from ToPersistentID of the same store fulfil
// this.
template <class TID>
void ProjectAsyncImpl<TID>::SetPersistentID(const ItemPtr& item, Reflection::Value id) {
  Storage().SetID(item, id.Get<TID>());
}
template <class TID>
ProjectItem::Ptr ProjectAsyncImpl<TID>::CreateAssetItem(Formats::Guid typeGuid, std::string name, std::string ext,
                                                        ItemPtr parent) {
  return Storage().CreateAssetItem(TID{}, typeGuid, std::move(name), std::move(ext), std::move(parent));
}
// Goes from object to identifier to cached item. Only items in the cache can be found, so an
// object that is not part of the open project gives null.
template <class TID>
ProjectItem::Ptr ProjectAsyncImpl<TID>::ToProjectItem(VornEngine::Object* object) {
  ItemPtr item;
  return ProjectState().TryGetProjectItemFromCache(AssetDB().ToID(object), item) ? item : nullptr;
}
template <class TID>
Reflection::Value ProjectAsyncImpl<TID>::FromProjectItem(const ItemPtr& item, const Reflection::TypeInfo& type) {
  return Reflection::Value(AssetDB().FromID(Storage().GetID(item), type));
}
template <class TID>
Reflection::Value ProjectAsyncImpl<TID>::FromPersistentID(Reflection::Value id, const Reflection::TypeInfo& type) {
  return Reflection::Value(AssetDB().FromID(id.Get<TID>(), type));
}
// Searches the items in the project cache, not the disk, so it sees the project as it was opened
// plus the edits made to the cache since.
template <class TID>
ProjectItems ProjectAsyncImpl<TID>::GetProjectItemsDependentOn(ProjectItems items) {
  StorageItems<TID> accessors(Storage());
  return ItemsDependentOn<TID>(accessors, ProjectState().ProjectItemsCache(), items,
                               [](const TID& a, const TID& b) { return a == b; });
}
template <class TID>
VornObjects ProjectAsyncImpl<TID>::FindDeepDependencies(VornEngine::Object* object) {
  // The same walk run through on the calling thread: waiting for the asynchronous form here would need this
  // thread's loop, which the wait blocks.
  return DeepWalk<TID>(AssetDB(), TypeMap(), false).RunThrough(object);
}
// Calls WorkingToken before any coroutine is started, so on a disposed store the exception leaves
// this call directly. Unlike GetDependenciesAsync, it does not await the library hook first.
template <class TID>
Task<VornObjects> ProjectAsyncImpl<TID>::FindDeepDependenciesAsync(VornEngine::Object* object, Token ct) {
  return DeepDependenciesAsync(object, false, WorkingToken(ct));
}
template <class TID>
std::string ProjectAsyncImpl<TID>::GetExt(VornEngine::Object* object) {
  return StoreCommon::ExtensionOf(object);
}
template <class TID>
std::string ProjectAsyncImpl<TID>::GetExt(const Reflection::TypeInfo* type) {
  return StoreCommon::ExtensionOf(type);
}
template <class TID>
std::string ProjectAsyncImpl<TID>::GetUniqueName(std::string name, std::vector<std::string> names) {
  return QvCommon::PathHelper::GetUniqueName(name, names);
}
template <class TID>
std::string ProjectAsyncImpl<TID>::GetUniqueName(std::string name, const Reflection::TypeInfo* type, ItemPtr folder,
                                                 bool noSpace) {
  return StoreCommon::UniqueName(name, GetExt(type), folder, noSpace);
}
template <class TID>
std::string ProjectAsyncImpl<TID>::GetUniqueName(std::string name, std::string ext, ItemPtr folder, bool noSpace) {
  return StoreCommon::UniqueName(name, ext, folder, noSpace);
}
template <class TID>
std::string ProjectAsyncImpl<TID>::GetUniquePath(std::string path, const Reflection::TypeInfo* type, ItemPtr folder,
                                                 bool noSpace) {
  return StoreCommon::UniquePath(std::move(path), GetExt(type), folder, noSpace);
}

// ---- Tree edits, thumbnails and values ----

template <class TID>
Task<std::vector<PreviewBytes>> ProjectAsyncImpl<TID>::GetPreviewsAsync(ProjectItems items, Token ct) {
  Token token = WorkingToken(ct);
  std::vector<std::string> paths;
  for (const ItemPtr& item : items) {
    // The whole list is checked before the storage is called, so one missing item refuses the
    // request without a partial read.
    if (!item) throw VornEngine::ArgumentNullException("An item is missing.", "items");
    paths.push_back(item->ToString());
  }
  // After this await the method uses only its own locals, so no token check is needed before going
  // on.
  const auto previews = co_await Storage().GetPreviewsAsync(ProjectState().ProjectPath(), std::move(paths), token);
  std::vector<PreviewBytes> data;
  data.reserve(previews.size());
  // A missing preview becomes empty bytes instead of being skipped, which keeps the result aligned
  // with the items: if the second of three has none, the result still has three entries and the
  // second is empty.
  for (const auto& preview : previews) data.push_back(preview ? preview->PreviewData : PreviewBytes());
  co_return data;
}

// Lists the assets of the folders by reading their previews from the storage and handing them to
// the tree, then answers from the tree itself. The storage's outer list is matched to folders by
// index, and the loop stops at the shorter of the two.
template <class TID>
Task<ProjectItems> ProjectAsyncImpl<TID>::GetAssetItemsAsync(ProjectItems folders, std::string searchPattern,
                                                             Token ct) {
  Token token = WorkingToken(ct);
  std::vector<std::string> paths;
  for (const ItemPtr& folder : folders) {
    if (!folder) throw VornEngine::ArgumentNullException("A folder is missing.", "folders");
    paths.push_back(folder->ToString());
  }
  const auto perFolder = co_await Storage().GetPreviewsPerFolderAsync(ProjectState().ProjectPath(), std::move(paths),
                                                                      searchPattern, token);
  // Before anything of the store is touched: Dispose cancels, and the store may be gone by now.
  token.ThrowIfCancellationRequested();
  IProjectAsyncState<TID>& state = ProjectState();
  for (std::size_t i = 0; i < perFolder.size() && i < folders.size(); ++i) {
    for (const auto& preview : perFolder[i]) {
      if (!preview) continue;
      // Starts out null, and the lookup's result is not tested: GiveListedPreview receives the
      // item as the lookup left it, along with the identifier text and the folder the preview was
      // listed under.
      ItemPtr item;
      state.TryGetProjectItemFromCache(preview->ID, item);
      StoreCommon::GiveListedPreview(item, IdText(preview->ID), folders[i], preview->PreviewData);
    }
  }
  co_return StoreCommon::ChildrenMatching(folders, searchPattern);
}

// Writes items and previews without any records: the record list is empty, and the flag that
// SaveRoad passes as false is true here. The begin event carries no objects, because none are
// read.
template <class TID>
Task<> ProjectAsyncImpl<TID>::SavePreviewsAsync(ProjectItems assetItems, Token ct) {
  Token token = WorkingToken(ct);
  Raise(m_beginSave, std::vector<SavedObject>());
  StoreCommon::ParentPaths withParent = StoreCommon::WithParentPaths(assetItems);
  std::exception_ptr failure;
  try {
    // Built outside the await: a braced temporary inside a co_await expression is freed twice by this compiler.
    typename IStorageAsync<TID>::Records noRecords;
    co_await Storage().SaveAsync(ProjectState().ProjectPath(), std::move(withParent.paths), std::move(withParent.items),
                                 std::move(noRecords), ProjectInfo(), true, token);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    RaiseFailed(m_saveCompleted, std::pair<ProjectItems, bool>(ProjectItems(), true));
    std::rethrow_exception(failure);
  }
  Raise(m_saveCompleted, std::pair<ProjectItems, bool>(std::move(assetItems), false));
}

// Copies folders, scenes and other assets in three separate rounds, folders first so that the
// copies have somewhere to go. DuplicateSteps keeps the plan and is told after each storage call
// how it ended. Name and path come from the state once, at the start, and serve all rounds.
template <class TID>
Task<ProjectItems> ProjectAsyncImpl<TID>::DuplicateAsync(ProjectItems items, Token ct) {
  Token token = WorkingToken(ct);
  IProjectAsyncState<TID>& state = ProjectState();
  IStorageAsync<TID>& storage = Storage();
  const std::string projectPath = state.ProjectPath();
  StorageItems<TID> accessors(storage);
  DuplicateSteps<TID> steps(items, accessors);

  typename DuplicateSteps<TID>::Folders folders = steps.PlanFolders();
  std::exception_ptr failure;
  // The outcome has to be reported to the steps object either way: FoldersRefused after a failure,
  // FoldersMade after success. The exception is therefore held back and rethrown only after the
  // report.
  try {
    co_await storage.CreateFoldersAsync(projectPath, std::move(folders.paths), std::move(folders.names), token);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    steps.FoldersRefused();
    std::rethrow_exception(failure);
  }
  steps.FoldersMade();

  // Scenes: their records copied unchanged under new identifiers; other assets: loaded, cloned and saved.
  steps.Partition([this](const ItemPtr& item) { return IsScene(item); });
  if (steps.SceneCount() > 0) {
    // One identifier is generated for each scene, 4 scenes needing a list of 4. The records go
    // from the load straight into the save without being written into an engine object, so the
    // active scene and the loaded scene item stay as they are.
    const std::vector<TID> ids = co_await GenerateIdentifiersAsync(static_cast<int>(steps.SceneCount()), token);
    typename DuplicateSteps<TID>::SceneCopies scenes = steps.CopyScenes(ids);
    std::vector<const Reflection::TypeInfo*> types(scenes.sources.size(),
                                                   &Reflection::TypeOf<PersistentRuntimeScene<TID>>());
    auto records = co_await storage.LoadAsync(projectPath, scenes.sources, std::move(types), token);
    co_await storage.SaveAsync(projectPath, scenes.paths, scenes.copies, std::move(records), ProjectInfo(), false,
                               token);
    // Reached only when the storage has saved the copies, so the state does not show scenes that
    // were not written.
    steps.ScenesSaved(state);
  }
  if (steps.AssetCount() > 0) {
    typename DuplicateSteps<TID>::Assets assets = steps.AssetsToCopy();
    const auto previews = co_await storage.GetPreviewsAsync(projectPath, std::move(assets.paths), token);
    // Loading goes through LoadRoad and raises no load events, whereas the save below goes through
    // RunSave and does raise the save events, marked as not being a user action.
    const VornObjects objects = co_await LoadRoad(assets.sources, token);
    const VornObjects clones = DuplicateSteps<TID>::Clone(objects);
    std::vector<PreviewBytes> previewData;
    for (const auto& preview : previews) previewData.push_back(preview ? preview->PreviewData : PreviewBytes());
    std::exception_ptr saveFailure;
    ProjectItems saved;
    // Built outside the await: a braced temporary inside a co_await expression is freed twice by this compiler.
    SaveRequest request{.folders = std::move(assets.targets), .previews = std::move(previewData), .objects = clones};
    try {
      saved = co_await RunSave(std::move(request), false, token);
    } catch (...) {
      saveFailure = std::current_exception();
    }
    // The clones exist only to be saved and are destroyed after success and failure alike, which
    // is why the save's exception is held until this is done.
    DuplicateSteps<TID>::Destroy(clones);
    if (saveFailure) std::rethrow_exception(saveFailure);
    steps.AssetsSaved(saved);
  }

  ProjectItems result = steps.Result();
  Raise(m_duplicateCompleted, std::pair<ProjectItems, ProjectItems>(std::move(items), result));
  co_return result;
}

// The tree edits hand the storage paths and names taken from the tree as it is, and change the tree only once the
// storage succeeded: a refused edit leaves the tree, the cache and the loaded objects as the disk still has them.
template <class TID>
Task<ProjectItems> ProjectAsyncImpl<TID>::CreateFoldersAsync(ProjectItems parentFolders,
                                                             std::vector<std::string> names, Token ct) {
  Token token = WorkingToken(ct);
  RequireSameLength(parentFolders.size(), names.size());
  std::vector<std::string> paths;
  for (const ItemPtr& parent : parentFolders) {
    if (!parent) throw VornEngine::ArgumentNullException("A parent folder is missing.", "parentFolders");
    if (!parent->IsFolder()) throw VornEngine::InvalidOperationException(parent->ToString() + " is not a folder");
    paths.push_back(parent->ToString());
  }
  co_await Storage().CreateFoldersAsync(ProjectState().ProjectPath(), std::move(paths), names, token);
  // The parents and names were checked to be equally long, so one index serves both. The names
  // were passed to the storage as a copy because the tree nodes are made from them here.
  ProjectItems folders;
  for (std::size_t i = 0; i < names.size(); ++i) {
    folders.push_back(parentFolders[i]->AddChild(std::make_shared<ProjectItem>(names[i])));
  }
  Raise(m_createFoldersCompleted, folders);
  co_return folders;
}

// Renames in two passes: the first checks every item and collects the storage arguments, the
// second changes the tree after the storage succeeded. One invalid name or a root folder among the
// items therefore refuses the whole batch.
template <class TID>
Task<> ProjectAsyncImpl<TID>::RenameAsync(ProjectItems items, std::vector<std::string> names, Token ct) {
  Token token = WorkingToken(ct);
  RequireSameLength(items.size(), names.size());
  std::vector<std::string> paths, oldNames, newNames;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ItemPtr parent = RequireParent(items[i], "Unable to rename root folder", "items");
    if (!ProjectItem::IsValidName(names[i])) {
      throw VornEngine::ArgumentException("Invalid name: " + names[i], "names");
    }
    paths.push_back(parent->ToString());
    oldNames.push_back(items[i]->NameExt());
    // The extension stays the same and is added to the new name: "Door" for an item with extension
    // ".mat" gives "Door.mat", and for an item without one it gives "Door".
    newNames.push_back(names[i] + items[i]->Ext.value_or(""));
  }
  co_await Storage().RenameAsync(ProjectState().ProjectPath(), std::move(paths), std::move(oldNames),
                                 std::move(newNames), token);
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->SetName(names[i]);
    // An object already loaded from the item takes the new name too, so memory and tree agree
    // without a reload.
    if (VornEngine::Object* object = LoadedObjectOf(items[i])) object->SetName(names[i]);
  }
  Raise(m_renameCompleted, std::move(items));
}

template <class TID>
Task<> ProjectAsyncImpl<TID>::MoveAsync(ProjectItems items, ItemPtr target, Token ct) {
  Token token = WorkingToken(ct);
  if (!target) throw VornEngine::ArgumentNullException("No target folder.", "target");
  const std::string targetPath = target->ToString();
  // The target is looked up again by its path in the open tree, and the items are attached to the
  // node found there, even if the caller passed another object with the same path. Without an open
  // project there is no root, and the call ends as target not found.
  const ItemPtr folder = RootFolder() ? RootFolder()->Get(targetPath) : nullptr;
  if (!folder || !folder->IsFolder()) {
    throw VornEngine::ArgumentException("Target folder " + targetPath + " not found", "target");
  }
  ProjectItems oldParents;
  std::vector<std::string> paths, names;
  for (const ItemPtr& item : items) {
    const ItemPtr parent = RequireParent(item, "Unable to move root folder", "items");
    // Attaching a folder below itself would cut it off from the root and close a cycle: moving A
    // into A/B is refused here, before the storage is called.
    if (folder->IsDescendantOf(item.get())) {
      throw VornEngine::InvalidOperationException("Unable to move " + item->ToString() + " into itself");
    }
    // Noted before the tree changes, since the completed event reports where each item came from;
    // entry i belongs to item i.
    oldParents.push_back(parent);
    paths.push_back(parent->ToString());
    names.push_back(item->NameExt());
  }
  co_await Storage().MoveAsync(ProjectState().ProjectPath(), std::move(paths), std::move(names), targetPath, token);
  for (const ItemPtr& item : items) folder->AddChild(item);
  Raise(m_moveCompleted, std::pair<ProjectItems, ProjectItems>(std::move(oldParents), std::move(items)));
}

// Validates the whole list, deletes on disk with one storage call, and only then takes the items
// out of the tree. RequireParent is called for its checks alone: it throws for a missing item and
// for the root folder, which has no parent.
template <class TID>
Task<> ProjectAsyncImpl<TID>::DeleteAsync(ProjectItems items, Token ct) {
  Token token = WorkingToken(ct);
  std::vector<std::string> paths;
  for (const ItemPtr& item : items) {
    (void)RequireParent(item, "Unable to remove root folder", "projectItems");
    paths.push_back(item->ToString());
  }
  co_await Storage().DeleteAsync(ProjectState().ProjectPath(), std::move(paths), token);
  for (const ItemPtr& item : items) RemoveFromTree(item);
  Raise(m_deleteCompleted, std::move(items));
}

template <class TID>
ProjectItem::Ptr ProjectAsyncImpl<TID>::RequireParent(const ItemPtr& item, const char* rootMessage,
                                                      const char* argument) {
  if (!item) throw VornEngine::ArgumentNullException("An item is missing.", argument);
  ItemPtr parent = item->Parent.lock();
  if (!parent) throw VornEngine::ArgumentException(rootMessage, argument);
  return parent;
}

// Finds the live object made from an item, or null if the item is a folder or is not registered as
// a dynamic resource. Static resources give null as well, so renaming or deleting an item does not
// touch them.
template <class TID>
VornEngine::Object* ProjectAsyncImpl<TID>::LoadedObjectOf(const ItemPtr& item) {
  if (!ProjectItem::IsAssetItem(item.get())) return nullptr;
  IAssetDB<TID>* db = TryAssetDB();
  const TID id = Storage().GetID(item);
  return db && db->IsDynamicResourceID(id) ? db->FromID(id, Reflection::TypeOf<VornEngine::Object>()) : nullptr;
}

// Takes an item out of everything that refers to it: the identifier cache, the identifier map, the
// loaded object, the loaded scene and its parent. A folder has its children removed first, from
// the last to the first, so nested assets get the same clean-up before the folder itself goes.
template <class TID>
void ProjectAsyncImpl<TID>::RemoveFromTree(const ItemPtr& item) {
  if (item->IsFolder()) {
    // A copy: removing a child changes the list.
    const std::vector<ItemPtr> children = item->Children ? *item->Children : std::vector<ItemPtr>();
    for (auto child = children.rbegin(); child != children.rend(); ++child) RemoveFromTree(*child);
  } else {
    IProjectAsyncState<TID>& state = ProjectState();
    IStorageAsync<TID>& storage = Storage();
    IAssetDB<TID>* db = TryAssetDB();
    const TID id = storage.GetID(item);
    state.RemoveProjectItemFromCache(id);
    // Embedded parts were entered in the cache under their own identifiers, so they have to leave
    // it one by one; otherwise a lookup by a part's identifier would still return the deleted
    // item.
    if (std::optional<std::vector<TID>> embedded = storage.GetEmbeddedIDs(item)) {
      for (const TID& part : *embedded) {
        if (db) db->UnregisterDynamicResource(part);
        state.RemoveProjectItemFromCache(part);
      }
    }
    if (VornEngine::Object* object = LoadedObjectOf(item)) {
      // The map cannot be null here, since LoadedObjectOf returns an object only when there is
      // one. Unregistering comes before destroying so the map does not keep an entry for a
      // destroyed object.
      db->UnregisterDynamicResource(id);
      VornEngine::Object::Destroy(object);
    }
    if (state.LoadedScene() == item) state.SetLoadedScene(nullptr);
  }
  // An item below a folder removed earlier in the same call has no parent left.
  if (ItemPtr parent = item->Parent.lock()) parent->RemoveChild(item);
}

// Decides what type a value is read as: its record type if the type map has one, otherwise the
// type itself. It rejects a null type, and GetValuesAsync and GetValueAsync rely on that when they
// dereference type after the read.
template <class TID>
const Reflection::TypeInfo* ProjectAsyncImpl<TID>::StoredValueType(const Reflection::TypeInfo* type) {
  if (!type) throw VornEngine::ArgumentNullException("No value type.", "type");
  const Reflection::TypeInfo* recordType = RecordTypeFor(type);
  return recordType ? recordType : type;
}

template <class TID>
Task<std::vector<Reflection::Value>> ProjectAsyncImpl<TID>::GetValuesAsync(std::string searchPattern,
                                                                           const Reflection::TypeInfo* type, Token ct) {
  Token token = WorkingToken(ct);
  const Reflection::TypeInfo* stored = StoredValueType(type);
  // The read is started first and its task is then wrapped, so a failure that arrives after
  // cancellation is reported as cancellation. The path and type were passed in beforehand, and
  // only locals are used afterwards.
  auto reading = Storage().GetValuesAsync(ProjectState().ProjectPath(), searchPattern, stored, token);
  const auto records = co_await UnlessCancelled(std::move(reading), token);
  std::vector<Reflection::Value> values;
  for (const auto& record : records) values.push_back(FromStoredValue(record, *type));
  co_return values;
}

// The stored name is the key followed by the type's extension, so the same key can hold separate
// values: "hp" with extensions ".a" and ".b" names the two entries "hp.a" and "hp.b". A value is
// found again only with a type that gives the extension it was saved under.
template <class TID>
Task<Reflection::Value> ProjectAsyncImpl<TID>::GetValueAsync(std::string key, const Reflection::TypeInfo* type,
                                                             Token ct) {
  Token token = WorkingToken(ct);
  const Reflection::TypeInfo* stored = StoredValueType(type);
  auto reading = Storage().GetValueAsync(ProjectState().ProjectPath(), key + GetExt(type), stored, token);
  const auto record = co_await UnlessCancelled(std::move(reading), token);
  co_return FromStoredValue(record, *type);
}

template <class TID>
Task<> ProjectAsyncImpl<TID>::SetValueAsync(std::string key, const Reflection::TypeInfo* type, Reflection::Value value,
                                            Token ct) {
  Token token = WorkingToken(ct);
  VornEngine::Object* object = value.EngineObject();
  // The extension comes from the most specific source at hand: the engine object if the value
  // holds one, otherwise the value's own type, and the type argument only when the value has none.
  const std::string ext = object ? GetExt(object) : GetExt(value.Type() ? value.Type() : type);
  std::shared_ptr<PersistentSurrogateBase> record =
      std::dynamic_pointer_cast<PersistentSurrogateBase>(value.SharedAs<IPersistentSurrogate<>>());
  // A value that already is a record is stored as it stands. Anything else needs a record type,
  // and a fresh record reads the value; if the type map knows none, the call throws before the
  // storage is reached.
  if (!record) {
    const Reflection::TypeInfo* recordType = object ? RecordTypeOf(object) : RecordTypeFor(value.Type());
    if (!recordType) throw VornEngine::ArgumentException("The value has no record type to be stored as.", "value");
    record = MakeRecord(*recordType);
    record->ReadFrom(value);
  }
  co_await Storage().SetValueAsync(ProjectState().ProjectPath(), key + ext, std::move(record), token);
}

// Builds the stored name in the same way as GetValueAsync, so the type must lead to the extension
// the value was saved with. A null type is refused, since no extension could be found from it.
template <class TID>
Task<> ProjectAsyncImpl<TID>::DeleteValueAsync(std::string key, const Reflection::TypeInfo* type, Token ct) {
  Token token = WorkingToken(ct);
  if (!type) throw VornEngine::ArgumentNullException("No value type.", "type");
  co_await Storage().DeleteValueAsync(ProjectState().ProjectPath(), key + GetExt(type), token);
}

// The member definitions are in this source file, so other files can link only against the
// identifier types instantiated here: 64-bit integers and GUIDs. A further identifier type needs
// its own line.
template class ProjectAsyncImpl<std::int64_t>;
template class ProjectAsyncImpl<Formats::Guid>;

}  // namespace Arbelt::QvSL
