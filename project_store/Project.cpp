/*
 * Runs the project's storage work one operation at a time. A public call accepts an operation and
 * hands its work to Start, which runs or queues it; replies come back through Answer, and
 * completing the operation informs the callback, the handle and the events before Next takes the
 * following one. SaveRoad and LoadRoad hold the saving and loading that Save, Load, Duplicate and
 * Import share. Awake_Internal must have resolved the services first. The 64-bit component adds
 * asset libraries, bundles and import, and the alive flag keeps late replies away from a destroyed
 * component.
 */
#include "project_store/Project.h"

#include <exception>
#include <set>
#include <tuple>
#include <utility>

#include "core/IOC.h"
#include "core/PathHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Component.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/graphics/AssetBundle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/DependencyWalks.h"
#include "project_store/DuplicateSteps.h"
#include "project_store/AssetBundleLoader.h"
#include "project_store/AssetLibraryInfo.h"
#include "project_store/BundleIdentifiers.h"
#include "project_store/BundleLibrary.h"
#include "project_store/ImportItem.h"
#include "project_store/ImportSteps.h"
#include "project_store/ImportTree.h"
#include "project_store/LoadSteps.h"
#include "project_store/ProjectAsyncImpl64.h"
#include "project_store/StoreCommon.h"
#include "project_store/base/BoxedScene.h"

namespace Arbelt::QvSL {
namespace {

constexpr const char* kNotOpened = "Project is not opened. Use OpenProject method";
constexpr const char* kDestroyed = "The project component was destroyed";
constexpr const char* kOtherObject =
    "Unable to override item with different object:  assetItem.ItemID != obj persistent id. Either delete the Asset "
    "Item, or load the Object before updating.";

// A handler's failure must not keep the completion from going on: the handle and the queue depend on it.
template <class F>
void Logged(F&& call) {
  // Whatever is thrown is caught, whether or not it derives from std::exception, and ends in the
  // log.
  try {
    call();
  } catch (...) {
    VornEngine::Debug::LogException(std::current_exception());
  }
}

// The generic import members end here, so their refusal is thrown at the caller instead of
// arriving through a handle; Project<void> has its own versions of them.
[[noreturn]] void NotBuilt() {
  throw VornEngine::NotSupportedException("Import is available in the 64-bit callback component only.");
}

Error ErrorOf(std::int32_t code, std::string text) {
  Error error(code);
  error.ErrorText = std::move(text);
  return error;
}

}  // namespace

// One accepted call and everything that must hear of its end. The result types R fix the shape of
// the handle, the callback and the event; a call without results reports the Error alone. It is
// shared by the queue, m_running and the replies still awaited, so it lives until the last of them
// lets go.
template <class TID>
template <class... R>
struct Project<TID>::Operation final : Pending {
  // Not owned, and the operation can outlive it, because a late reply may still hold the operation
  // when the component is gone. Finish therefore tests the completed flag before it follows this
  // pointer.
  Project* owner = nullptr;
  HandleOf<R...> handle = std::make_shared<ProjectAsyncOperation<R...>>();
  Callback<R...> callback;
  // Points at an event member of the component, so it may be raised only while the component is
  // alive. Null for a call that has no event or uses raise instead.
  Callbacks<const R&...>* event = nullptr;
  // Set for the export and import of whole projects: a failure there still reaches the callback
  // and the handle, but not the event's listeners.
  bool eventOnlyOnSuccess = false;
  // Raised as the event, for an event whose arguments are not the results.
  std::function<void(const Error&, const R&...)> raise;
  // Runs after the event, before the next operation starts.
  std::function<void(const Error&, const R&...)> then;

  void Complete(const Error& error, const R&... results) { Finish(true, true, error, results...); }
  // Passes a default value for each result, such as a null item or an empty list. The destruction
  // gives false twice, since neither the events nor the queue may be used then.
  void Fail(const Error& error, bool raiseEvent, bool freeQueue) override { Finish(raiseEvent, freeQueue, error, R{}...); }

  void Finish(bool raiseEvent, bool freeQueue, const Error& error, const R&... results) {
    // The first ending wins. A failure after the completion, or a completion after a failure,
    // changes nothing and does not free the queue a second time, which would start two operations
    // side by side.
    if (this->completed) return;
    // Set before anything is called, so a callback that leads back here finds the operation
    // already ended.
    this->completed = true;
    // The caller's callback or an event handler may destroy the component: the handle is the operation's own and
    // still completes, but the events and the queue went with the component.
    const std::shared_ptr<bool> alive = owner->m_alive;
    // The callback comes before the handle is filled in, so code in it must use its arguments: the
    // handle still reads as not completed at that moment.
    if (callback) Logged([&] { callback(error, results...); });
    handle->SetError(error);
    // Holds references to the arguments, which outlive this call, so that the first and second
    // result can be picked by position. The tests below drop the lines for which a shorter result
    // list has no value.
    const std::tuple<const R&...> all(results...);
    if constexpr (sizeof...(R) >= 1) handle->SetResult(std::get<0>(all));
    if constexpr (sizeof...(R) >= 2) handle->SetResult2(std::get<1>(all));
    // Set after the error and the results, so whoever polls the handle and sees it completed finds
    // them in place.
    handle->SetIsCompleted(true);
    if (raiseEvent && !(eventOnlyOnSuccess && error.HasError())) {
      // The flag is read again before each step because the step before may have destroyed the
      // component, to which the events and the queue belong.
      if (event && *alive) Logged([&] { event->Raise(error, results...); });
      if (raise && *alive) Logged([&] { raise(error, results...); });
    }
    if (then && *alive) Logged([&] { then(error, results...); });
    // Starting the next operation comes last. With a storage that answers at once, it can run the
    // rest of the queue before this call returns.
    if (freeQueue && *alive) owner->Next();
  }
};

// ---- The queue ----

template <class TID>
template <class... R>
typename Project<TID>::template OperationPtr<R...> Project<TID>::Accept(
    std::type_identity_t<Callback<R...>> callback, std::type_identity_t<Callbacks<const R&...>>* event) {
  auto operation = std::make_shared<Operation<R...>>();
  operation->owner = this;
  operation->callback = std::move(callback);
  operation->event = event;
  return operation;
}

// Runs the work before returning when the queue is idle, otherwise leaves it for Next. With a
// storage that answers at once the returned handle may already be complete. The work must see to
// it that the operation is completed in the end; until then everything queued behind it waits.
template <class TID>
template <class... R>
typename Project<TID>::template HandleOf<R...> Project<TID>::Start(const OperationPtr<R...>& operation, std::function<void()> work) {
  // A callback run by the destruction may start another operation; nothing would ever answer it.
  if (!*m_alive) throw VornEngine::InvalidOperationException(kDestroyed);
  Deferred deferred{operation, std::move(work)};
  if (m_isBusy) {
    m_actionsQueue.push_back(std::move(deferred));
  } else {
    // Set before the work runs, so an operation started from inside it is queued instead of
    // nested. If A's callback starts B, B goes into m_actionsQueue, and A's Finish then reaches
    // Next, which takes B out and runs it.
    m_isBusy = true;
    Run(std::move(deferred));
  }
  return operation->handle;
}

// Takes the deferred call by value, which keeps the operation and its work alive even when the
// work empties the queue or destroys the component.
template <class TID>
void Project<TID>::Run(Deferred deferred) {
  // Remembered so that OnDestroy can fail an operation that waits for its reply and no longer
  // stands in the queue.
  m_running = deferred.operation;
  try {
    deferred.start();
  } catch (...) {
    // Work that throws after completing has already answered its caller, so the exception can go
    // nowhere but the log. Work that throws earlier fails the operation, which raises the event
    // and frees the queue.
    if (deferred.operation->completed) {
      VornEngine::Debug::LogException(std::current_exception());
    } else {
      deferred.operation->Fail(FailureOf(std::current_exception()), true, true);
    }
  }
}

// Wraps the handler of a storage reply, so that the steps of an operation need no checks of their
// own. The template arguments are the results that follow the Error in the reply. An operation
// with several steps wraps the handler of each one, and the checks are made anew every time.
template <class TID>
template <class... A, class F>
std::function<void(const Error&, A...)> Project<TID>::Answer(std::shared_ptr<Pending> operation, F handle) {
  // The flag is copied along with the pointer, so it can be read after the component is gone; the
  // pointer itself must not be followed before the flag has been tested.
  return [this, alive = m_alive, operation = std::move(operation), handle = std::move(handle)](const Error& error,
                                                                                               A... results) {
    // A reply for a destroyed component or an ended operation is dropped: going on would touch a
    // component that is gone or repeat steps whose failure was already reported.
    if (!*alive || operation->completed) return;
    try {
      handle(error, std::move(results)...);
    } catch (...) {
      if (operation->completed) {
        VornEngine::Debug::LogException(std::current_exception());
      } else {
        // A handler that throws ends the operation here; otherwise m_isBusy would stay true and
        // nothing queued behind it would start again.
        operation->Fail(FailureOf(std::current_exception()), true, true);
      }
    }
  };
}

// Goes on with the oldest queued call. m_isBusy stays true from one operation to the next and
// falls only when the queue is empty, so a call made in between cannot overtake those waiting.
template <class TID>
void Project<TID>::Next() {
  m_running.reset();
  if (m_actionsQueue.empty()) {
    m_isBusy = false;
    return;
  }
  Deferred next = std::move(m_actionsQueue.front());
  m_actionsQueue.pop_front();
  Run(std::move(next));
}

// Turns the exception into E_Exception with its message; one outside std::exception has no text to
// show and gets a fixed one.
template <class TID>
Error Project<TID>::FailureOf(std::exception_ptr failure) {
  Error error(Error::E_Exception);
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    error.ErrorText = e.what();
  } catch (...) {
    error.ErrorText = "Unknown failure";
  }
  return error;
}

// ---- Life ----

template <class TID>
Project<TID>::~Project() {
  *m_alive = false;
}

// Missing services are not reported here: the accessors below throw when one is first needed.
// m_factory has no such accessor and is handed on even when it is null. The type map made for TID
// is preferred, and the general one serves when none is registered.
template <class TID>
void Project<TID>::Awake_Internal() {
  m_assetDB = QvCommon::IOC::Resolve<IAssetDB<TID>>();
  m_storage = QvCommon::IOC::Resolve<IStorage<TID>>();
  m_typeMap = QvCommon::IOC::Resolve<ITypeMap<TID>>();
  if (!m_typeMap) m_typeMap = QvCommon::IOC::Resolve<ITypeMap<>>();
  m_factory = QvCommon::IOC::Resolve<IVornObjectFactory>();
  m_state = QvCommon::IOC::Resolve<IProjectAsyncState<TID>>();
}

template <class TID>
void Project<TID>::OnDestroy() {
  StopAllRoutines();
  *m_alive = false;
  m_isBusy = false;
  Error destroyed(Error::E_InvalidOperation);
  destroyed.ErrorText = kDestroyed;
  // Both are taken out of the members before the first callback runs, so whatever a callback does
  // cannot change the list being walked. The alive flag is already false, so Start refuses a new
  // operation from such a callback.
  std::shared_ptr<Pending> running = std::exchange(m_running, nullptr);
  std::deque<Deferred> queued = std::exchange(m_actionsQueue, {});
  // The running operation fails first, then the queued ones in their order. Their callbacks and
  // handles get E_InvalidOperation, while events stay silent and no further work is started.
  if (running) running->Fail(destroyed, false, false);
  for (Deferred& deferred : queued) deferred.operation->Fail(destroyed, false, false);
  // Unloading needs the state, whose accessor throws when there is none, and that exception would
  // escape from the destruction.
  if (m_state && m_assetDB) UnloadUnregisterDestroy();
}

// Called inside an operation's work, a missing storage becomes that operation's failure through
// Run. The accessors after it throw alike, but they are also used by calls outside the queue,
// where the exception goes straight to the caller.
template <class TID>
IStorage<TID>& Project<TID>::Storage() const {
  if (!m_storage) throw VornEngine::InvalidOperationException("The project component needs a storage (IStorage).");
  return *m_storage;
}
template <class TID>
IProjectAsyncState<TID>& Project<TID>::State() const {
  if (!m_state) {
    throw VornEngine::InvalidOperationException("The project component needs a project state (IProjectAsyncState).");
  }
  return *m_state;
}
template <class TID>
IAssetDB<TID>& Project<TID>::AssetDB() const {
  if (!m_assetDB) throw VornEngine::InvalidOperationException("The project component needs an asset database.");
  return *m_assetDB;
}
template <class TID>
ITypeMap<>& Project<TID>::TypeMap() const {
  if (!m_typeMap) throw VornEngine::InvalidOperationException("The project component needs a type map (ITypeMap).");
  return *m_typeMap;
}

// Opened means that the root folder is there, which OpenStep sets only once the tree has been
// read. The public calls that use this check do so before they accept an operation, so the
// exception reaches the caller and no callback, handle or event is involved.
template <class TID>
void Project<TID>::ThrowIfNotOpened() const {
  if (!m_state || !m_state->RootFolder()) throw VornEngine::InvalidOperationException(kNotOpened);
}
template <class TID>
void Project<TID>::ThrowIfNotFolder(const ItemPtr& item) {
  if (!item || !item->IsFolder()) {
    throw VornEngine::InvalidOperationException((item ? item->ToString() + " " : std::string()) + "is not a folder");
  }
}

// ---- Scenes and unloading ----

template <class TID>
void Project<TID>::UnloadUnregister() {
  // The asset database may be missing here, the state may not. The item cache goes together with
  // the registrations, while the root folder and the project record stay until the caller resets
  // them.
  if (m_assetDB) {
    m_assetDB->UnregisterSceneObjects();
    m_assetDB->UnregisterDynamicResources();
  }
  State().ClearProjectItemsCache();
}

template <class TID>
void Project<TID>::UnloadUnregisterDestroy() {
  // The list must be taken before UnloadUnregister, which unregisters the very resources it names.
  const std::vector<VornEngine::Ref<VornEngine::Object>> loaded =
      m_assetDB ? m_assetDB->GetDynamicResources() : std::vector<VornEngine::Ref<VornEngine::Object>>();
  UnloadUnregister();
  for (const VornEngine::Ref<VornEngine::Object>& object : loaded) {
    // The reference is tested for each object, so one that is already gone is passed over.
    // Transforms are not destroyed on their own.
    if (object && !dynamic_cast<VornEngine::Transform*>(object.Get())) VornEngine::Object::Destroy(object.Get());
  }
}

template <class TID>
void Project<TID>::ClearScene() {
  m_scene.ClearScene();
}

// Runs at once, outside the queue, and also serves as a step of OpenStep. The loaded scene is
// forgotten between the two events, so listeners of the second one find none.
template <class TID>
void Project<TID>::CreateNewScene() {
  m_newSceneCreating.Raise(Error::NoError());
  ClearScene();
  State().SetLoadedScene(nullptr);
  m_newSceneCreated.Raise(Error::NoError());
}

// Null without a state, where State would throw: asking for the loaded scene is allowed before the
// component is set up.
template <class TID>
IProject::AssetItemPtr Project<TID>::LoadedScene() {
  return m_state ? std::dynamic_pointer_cast<AssetItem<>>(m_state->LoadedScene()) : nullptr;
}

template <class TID>
QvCommon::YieldLock Project<TID>::Lock() {
  return QvCommon::YieldLock(State().LockAsync({}, {}, VornEngine::CancellationToken()));
}

// ---- Projects ----

template <class TID>
IProject::Handle<std::vector<IProject::InfoPtr>> Project<TID>::GetProjects(
    ProjectEventHandler<std::vector<InfoPtr>> callback) {
  // The plain storage calls that follow have this shape: accept with the event to raise, start,
  // ask the storage, complete with its answer. The reply holds op, so the operation lives as long
  // as the reply is awaited.
  auto op = Accept<std::vector<InfoPtr>>(std::move(callback), &m_listProjectsCompleted);
  return Start(op, [this, op] {
    Storage().GetProjects(Answer<std::vector<InfoPtr>>(op, [op](const Error& e, std::vector<InfoPtr> projects) {
      op->Complete(e, projects);
    }));
  });
}

template <class TID>
IProject::Handle<IProject::InfoPtr> Project<TID>::CreateProject(std::string project,
                                                                ProjectEventHandler<InfoPtr> callback) {
  auto op = Accept<InfoPtr>(std::move(callback), &m_createProjectCompleted);
  return Start(op, [this, op, project] {
    Storage().CreateProject(project, Answer<InfoPtr>(op, [op](const Error& e, InfoPtr info) { op->Complete(e, info); }));
  });
}

template <class TID>
IProject::Handle<IProject::InfoPtr> Project<TID>::OpenProject(std::string project,
                                                              ProjectEventHandler<InfoPtr> callback) {
  return OpenProject(std::move(project), OpenProjectFlags::Default, std::move(callback));
}

template <class TID>
IProject::Handle<IProject::InfoPtr> Project<TID>::OpenProject(std::string project, OpenProjectFlags flags,
                                                              ProjectEventHandler<InfoPtr> callback) {
  auto op = Accept<InfoPtr>(std::move(callback), &m_openProjectCompleted);
  return Start(op, [this, op, project = std::move(project), flags] { OpenStep(op, project, flags); });
}

// Closes what is open and reads the new project in two replies, first its record and bundles, then
// its tree. The old objects are unregistered before the state is reset, and the root folder, which
// marks the project as opened, is set only after both replies have succeeded.
template <class TID>
void Project<TID>::OpenStep(const OperationPtr<InfoPtr>& op, std::string project, OpenProjectFlags flags) {
  IProjectAsyncState<TID>& state = State();
  if (HasFlag(flags, OpenProjectFlags::DestroyObjects)) {
    UnloadUnregisterDestroy();
  } else {
    UnloadUnregister();
  }
  // This is still the previous project's record, so the scene is left alone when no project was
  // open before. CreateNewScene wins when both scene flags are set, and it clears the scene too.
  if (state.ProjectInfo()) {
    if (HasFlag(flags, OpenProjectFlags::CreateNewScene)) {
      CreateNewScene();
    } else if (HasFlag(flags, OpenProjectFlags::ClearScene)) {
      ClearScene();
      state.SetLoadedScene(nullptr);
    }
  }
  // Reset before the storage is asked, so calls guarded by ThrowIfNotOpened are refused until the
  // new tree arrives, and a failed opening leaves no old project behind.
  state.SetProjectInfo(nullptr);
  state.SetRootFolder(nullptr);

  using Bundles = std::vector<typename IStorage<TID>::BundlePtr>;
  auto read = [this, op, project](const Error& e, InfoPtr info, Bundles bundles) {
    IProjectAsyncState<TID>& opened = State();
    if (e.HasError()) return op->Complete(e, opened.ProjectInfo());
    OnGetProjectCompleted(bundles);
    opened.SetProjectPath(project);
    // A project without a stored record gets a fresh one, because saving and the drawing of
    // identifiers take a null ProjectInfo to mean that no project is open.
    opened.SetProjectInfo(info ? std::move(info) : std::make_shared<QvSL::ProjectInfo>());
    Storage().GetProjectTree(project, Answer<ItemPtr>(op, [this, op](const Error& treeError, ItemPtr root) {
      IProjectAsyncState<TID>& published = State();
      if (treeError.HasError()) return op->Complete(treeError, published.ProjectInfo());
      published.SetRootFolder(root);
      // Fills the cache under an item's own identifier and under those of its parts. An asset 5
      // with parts 6 and 7 is then found under 5, 6 and 7, which lets ToAssetItem lead from a
      // part's object to the asset that holds it.
      for (const ItemPtr& item : published.FlattenHierarchy(true, false)) {
        published.SetAt(GetID(*item), item);
        auto asset = std::dynamic_pointer_cast<AssetItem<>>(item);
        if (!asset) continue;
        if (const AssetItem<>::PartList parts = asset->Parts()) {
          for (const auto& part : *parts) {
            if (part) published.SetAt(GetID(*part), item);
          }
        }
      }
      op->Complete(treeError, published.ProjectInfo());
    }));
  };
  Storage().GetProject(project, Answer<InfoPtr, Bundles>(op, std::move(read)));
}

template <class TID>
IProject::Handle<std::string> Project<TID>::CopyProject(std::string project, std::string targetProject,
                                                        ProjectEventHandler<std::string> callback) {
  auto op = Accept<std::string>(std::move(callback), &m_copyProjectCompleted);
  return Start(op, [this, op, project, targetProject] {
    Storage().CopyProject(project, targetProject,
                          Answer<>(op, [op, targetProject](const Error& e) { op->Complete(e, targetProject); }));
  });
}

template <class TID>
IProject::Handle<std::string> Project<TID>::DeleteProject(std::string project,
                                                          ProjectEventHandler<std::string> callback) {
  auto op = Accept<std::string>(std::move(callback), &m_deleteProjectCompleted);
  return Start(op, [this, op, project] {
    Storage().DeleteProject(project, Answer<>(op, [op, project](const Error& e) { op->Complete(e, project); }));
  });
}

template <class TID>
IProject::Handle<std::string> Project<TID>::ExportProject(std::string project, std::string targetPath,
                                                          ProjectEventHandler<std::string> callback) {
  auto op = Accept<std::string>(std::move(callback), &m_exportProjectCompleted);
  // Listeners hear of an export that worked; a refused one is told to its caller alone.
  op->eventOnlyOnSuccess = true;
  return Start(op, [this, op, project, targetPath] {
    Storage().ExportProject(project, targetPath,
                            Answer<>(op, [op, project](const Error& e) { op->Complete(e, project); }));
  });
}

template <class TID>
IProject::Handle<std::string> Project<TID>::ImportProject(std::string project, std::string sourcePath,
                                                          bool overwrite, ProjectEventHandler<std::string> callback) {
  auto op = Accept<std::string>(std::move(callback), &m_importProjectCompleted);
  op->eventOnlyOnSuccess = true;
  return Start(op, [this, op, project, sourcePath, overwrite] {
    auto import = [this, op, project, sourcePath] {
      Storage().ImportProject(project, sourcePath,
                              Answer<>(op, [op, project](const Error& e) { op->Complete(e, project); }));
    };
    if (!overwrite) return import();
    // A failed deletion ends the import: importing over what is left could mix two projects.
    Storage().DeleteProject(project, Answer<>(op, [op, project, import](const Error& e) {
                              if (e.HasError()) return op->Complete(e, project);
                              import();
                            }));
  });
}

// Runs at once and not through the queue, so an operation under way is not waited for. Objects are
// destroyed only if a project was open, but the state and the scene are cleared either way.
template <class TID>
void Project<TID>::CloseProject() {
  IProjectAsyncState<TID>& state = State();
  if (state.ProjectInfo()) UnloadUnregisterDestroy();
  state.SetProjectInfo(nullptr);
  state.SetRootFolder(nullptr);
  state.SetProjectPath({});
  ClearScene();
  state.SetLoadedScene(nullptr);
  m_closeProjectCompleted.Raise(Error::NoError());
}

// ---- Thumbnails and listing ----

namespace {
// The preview and listing calls use this before Start: a missing item then throws at the caller,
// and the paths are those at the time of the call, whatever queued renames or moves do later.
// Delete uses it inside its work, where the throw becomes the operation's failure.
std::vector<std::string> FullPaths(const ProjectItems& items, const char* argument) {
  std::vector<std::string> paths;
  paths.reserve(items.size());
  for (const ProjectItem::Ptr& item : items) {
    if (!item) throw VornEngine::ArgumentNullException("An item is missing.", argument);
    paths.push_back(item->ToString());
  }
  return paths;
}
// Creating folders, renaming and moving need a parent path, which the root folder, a detached item
// and a null item cannot give. The callers run this inside an operation's work, so the exception
// arrives as the operation's Error.
ProjectItem::Ptr ParentOf(const ProjectItem::Ptr& item) {
  ProjectItem::Ptr parent = item ? item->Parent.lock() : nullptr;
  if (!parent) throw VornEngine::ArgumentException("The root folder cannot be changed.", "items");
  return parent;
}
}  // namespace

template <class TID>
IProject::Handle<IProject::Previews> Project<TID>::GetPreviews(ProjectItems assetItems,
                                                               ProjectEventHandler<Previews> callback) {
  auto op = Accept<Previews>(std::move(callback), nullptr);
  std::vector<std::string> paths = FullPaths(assetItems, "assetItems");
  return Start(op, [this, op, paths = std::move(paths)] {
    Storage().GetPreviews(State().ProjectPath(), paths, Answer<Previews>(op, [op](const Error& e, Previews previews) {
                            op->Complete(e, e.HasError() ? Previews() : previews);
                          }));
  });
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::GetAssetItems(ProjectItems assetItems,
                                                           ProjectEventHandler<ProjectItems> callback) {
  auto op = Accept<ProjectItems>(std::move(callback), nullptr);
  std::vector<std::string> paths = FullPaths(assetItems, "assetItems");
  return Start(op, [this, op, assetItems, paths = std::move(paths)] {
    Storage().GetPreviews(State().ProjectPath(), paths,
                          Answer<Previews>(op, [op, assetItems](const Error& e, Previews previews) {
                            if (e.HasError()) return op->Complete(e, {});
                            // Previews are matched to items by position. The loop ends with the
                            // shorter list, and a missing entry clears the item's preview: for
                            // three items, the previews {p, null} give the first one p, take the
                            // second one's away and leave the third unchanged.
                            for (std::size_t i = 0; i < assetItems.size() && i < previews.size(); ++i) {
                              assetItems[i]->SetPreview(previews[i] ? previews[i]->PreviewData : std::nullopt);
                            }
                            op->Complete(e, assetItems);
                          }));
  });
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::GetAssetItemsIn(ProjectItems folders,
                                                             ProjectEventHandler<ProjectItems> callback) {
  return GetAssetItemsIn(std::move(folders), {}, std::move(callback));
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::GetAssetItemsIn(ProjectItems folders, std::string searchPattern,
                                                             ProjectEventHandler<ProjectItems> callback) {
  auto op = Accept<ProjectItems>(std::move(callback), &m_getAssetItemsCompleted);
  std::vector<std::string> paths = FullPaths(folders, "folders");
  return Start(op, [this, op, folders, searchPattern, paths = std::move(paths)] {
    auto listed = [this, op, folders, searchPattern](const Error& e, std::vector<Previews> perFolder) {
      if (e.HasError()) return op->Complete(e, {});
      IProjectAsyncState<TID>& state = State();
      for (std::size_t i = 0; i < perFolder.size() && i < folders.size(); ++i) {
        for (const std::shared_ptr<Preview<>>& preview : perFolder[i]) {
          if (!preview) continue;
          // Previews lead to items by identifier through the cache. One unknown to the cache is
          // handed on with a null item and its identifier as text, together with the folder it was
          // listed in.
          const TID id = GetID(*preview);
          ItemPtr item;
          state.TryGetProjectItemFromCache(id, item);
          StoreCommon::GiveListedPreview(item, IdText(id), folders[i], preview->PreviewData);
        }
      }
      // The result is taken from the folders, not from the previews, so a missing thumbnail does
      // not by itself drop an item.
      op->Complete(e, StoreCommon::ChildrenMatching(folders, searchPattern));
    };
    Storage().GetPreviews(State().ProjectPath(), paths, searchPattern,
                          Answer<std::vector<Previews>>(op, std::move(listed)));
  });
}

// ---- Tree edits ----

template <class TID>
IProject::Handle<IProject::ItemPtr> Project<TID>::CreateFolder(ItemPtr folder, ProjectEventHandler<ItemPtr> callback) {
  ThrowIfNotOpened();
  ThrowIfNotFolder(folder);
  // Two operations for one call: outer carries the caller's callback and a single item, while
  // inner does the work, holds the queue and raises the event with a list. outer is never started,
  // so its Finish gets false for both the event and the queue.
  auto outer = Accept<ItemPtr>(std::move(callback), nullptr);
  auto inner = Accept<ProjectItems>({}, &m_createCompleted);
  // The folder's own handle completes once the creation has, event included, and before the next operation starts;
  // a creation dropped by the destruction ends it too, so no waiter hangs.
  inner->then = [outer](const Error& e, const ProjectItems& items) {
    outer->Finish(false, false, e, items.empty() ? nullptr : items.front());
  };
  Start(inner, [this, inner, folder] { CreateFoldersNow(inner, {folder}); });
  return outer->handle;
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::CreateFolders(ProjectItems folders,
                                                           ProjectEventHandler<ProjectItems> callback) {
  ThrowIfNotOpened();
  for (const ItemPtr& folder : folders) ThrowIfNotFolder(folder);
  auto op = Accept<ProjectItems>(std::move(callback), &m_createCompleted);
  return Start(op, [this, op, folders] { CreateFoldersNow(op, folders); });
}

// Parent paths and names are read when the operation starts, so they follow the renames and moves
// queued before it. The folders must already have their parents set; entry i of both lists
// describes folder i.
template <class TID>
void Project<TID>::CreateFoldersNow(const OperationPtr<ProjectItems>& op, ProjectItems folders) {
  std::vector<std::string> parents;
  std::vector<std::string> names;
  for (const ItemPtr& folder : folders) {
    parents.push_back(ParentOf(folder)->ToString());
    names.push_back(folder->Name().value_or(""));
  }
  Storage().Create(State().ProjectPath(), std::move(parents), std::move(names),
                   Answer<>(op, [op, folders](const Error& e) { op->Complete(e, folders); }));
}

template <class TID>
IProject::Handle<IProject::ItemPtr> Project<TID>::Rename(ItemPtr item, std::string oldName,
                                                         ProjectEventHandler<ItemPtr> callback) {
  ThrowIfNotOpened();
  auto op = Accept<ItemPtr>(std::move(callback), &m_renameCompleted);
  return Start(op, [this, op, item, oldName] {
    const std::string parent = ParentOf(item)->ToString();
    // The item comes renamed; a refused rename gives it its old name back, and only a done one renames the loaded
    // object, so the tree and the objects keep what the disk has.
    auto renamed = [this, op, item, oldName](const Error& e) {
      if (e.HasError()) {
        item->SetName(oldName);
      } else if (ProjectItem::IsAssetItem(item.get()) && m_assetDB && m_assetDB->IsMapped(GetID(*item))) {
        // Reached only for a mapped identifier, since an asset that is not loaded has no object to
        // rename.
        if (VornEngine::Object* loaded = m_assetDB->FromID(GetID(*item), Reflection::TypeOf<VornEngine::Object>())) {
          loaded->SetName(item->Name().value_or(""));
        }
      }
      op->Complete(e, item);
    };
    // The item already has its new name, so the old file name is put together from oldName and the
    // extension: "Tree" with the extension ".x" asks the storage to rename "Tree.x" to what
    // NameExt gives now.
    Storage().Rename(State().ProjectPath(), {parent}, {oldName + item->Ext.value_or("")}, {item->NameExt()},
                     Answer<>(op, std::move(renamed)));
  });
}

template <class TID>
IProject::Handle<ProjectItems, ProjectItems> Project<TID>::Move(
    ProjectItems items, ItemPtr target, ProjectEventHandler<ProjectItems, ProjectItems> callback) {
  ThrowIfNotOpened();
  auto op = Accept<ProjectItems, ProjectItems>(std::move(callback), &m_moveCompleted);
  return Start(op, [this, op, items, target] {
    if (!target) throw VornEngine::ArgumentNullException("No target folder.", "target");
    ProjectItems oldParents;
    std::vector<std::string> paths;
    std::vector<std::string> names;
    for (const ItemPtr& item : items) {
      // paths[i] and names[i] together name one file. oldParents keeps the former folders for the
      // callback and the event, which get them on failure as well.
      oldParents.push_back(ParentOf(item));
      paths.push_back(oldParents.back()->ToString());
      names.push_back(item->NameExt());
    }
    const std::string targetPath = target->ToString();
    auto moved = [this, op, items, oldParents, targetPath](const Error& e) {
      if (!e.HasError()) {
        // The target is found again by its path in the tree that is open when the reply comes.
        // Items are added to it only after the storage has moved the files, so a refused move
        // leaves the tree as it was. The throw is caught by Answer and fails the operation.
        const ItemPtr folder = State().RootFolder() ? State().RootFolder()->Get(targetPath) : nullptr;
        if (!folder) throw VornEngine::InvalidOperationException("Target folder " + targetPath + " not found");
        for (const ItemPtr& item : items) folder->AddChild(item);
      }
      op->Complete(e, items, oldParents);
    };
    Storage().Move(State().ProjectPath(), std::move(paths), std::move(names), targetPath,
                   Answer<>(op, std::move(moved)));
  });
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::Delete(ProjectItems items, ProjectEventHandler<ProjectItems> callback) {
  ThrowIfNotOpened();
  auto op = Accept<ProjectItems>(std::move(callback), &m_deleteCompleted);
  return Start(op, [this, op, items] {
    Storage().Delete(State().ProjectPath(), FullPaths(items, "items"), Answer<>(op, [this, op, items](const Error& e) {
                       // Raised while the items are still in the tree and in the cache, and on a
                       // failed deletion too, so listeners can look the items up but must check
                       // the Error.
                       Logged([&] { m_beforeDeleteCompleted.Raise(e, items); });
                       if (!e.HasError()) {
                         for (const ItemPtr& item : items) RemoveFromTree(item);
                       }
                       op->Complete(e, items);
                     }));
  });
}

// Takes an item out of the cache, the asset database and the tree. A folder's content goes before
// the folder itself, and an asset's loaded object is destroyed with it.
template <class TID>
void Project<TID>::RemoveFromTree(const ItemPtr& item) {
  if (item->IsFolder()) {
    // A copy: removing a child changes the list.
    const std::vector<ItemPtr> children = item->Children ? *item->Children : std::vector<ItemPtr>();
    for (auto child = children.rbegin(); child != children.rend(); ++child) RemoveFromTree(*child);
  } else {
    IProjectAsyncState<TID>& state = State();
    const TID id = GetID(*item);
    // Undoes what OpenStep put into the cache: the asset's own identifier and those of its parts.
    // Entries left behind would lead ToAssetItem to a deleted item.
    state.RemoveProjectItemFromCache(id);
    if (auto asset = std::dynamic_pointer_cast<AssetItem<>>(item)) {
      if (const AssetItem<>::PartList parts = asset->Parts()) {
        for (const auto& part : *parts) {
          if (part) state.RemoveProjectItemFromCache(GetID(*part));
        }
      }
    }
    // Static resources belong to a library and are not destroyed here. The object is looked up
    // before the unregistering, after which its identifier would no longer lead to it.
    if (m_assetDB && m_assetDB->IsDynamicResourceID(id) && m_assetDB->IsMapped(id)) {
      VornEngine::Object* loaded = m_assetDB->FromID(id, Reflection::TypeOf<VornEngine::Object>());
      m_assetDB->UnregisterDynamicResource(id);
      if (loaded) VornEngine::Object::Destroy(loaded);
    }
  }
  if (ItemPtr parent = item->Parent.lock()) parent->RemoveChild(item);
}

// Deletes files by path in the project the caller names. The open project's tree and cache are not
// touched, and no event is raised.
template <class TID>
IProject::Handle<> Project<TID>::Delete(std::string projectPath, std::vector<std::string> files,
                                        ProjectEventHandler<> callback) {
  ThrowIfNotOpened();
  auto op = Accept<>(std::move(callback), nullptr);
  return Start(op, [this, op, projectPath, files] {
    Storage().Delete(projectPath, files, Answer<>(op, [op](const Error& e) { op->Complete(e); }));
  });
}

template <class TID>
IProject::Handle<std::vector<std::string>> Project<TID>::GetAssetBundles(
    ProjectEventHandler<std::vector<std::string>> callback) {
  ThrowIfNotOpened();
  auto op = Accept<std::vector<std::string>>(std::move(callback), nullptr);
  return Start(op, [this, op] {
    auto* loader = QvCommon::IOC::Resolve<IAssetBundleLoader>();
    if (!loader) throw VornEngine::InvalidOperationException("No asset bundle loader (IAssetBundleLoader).");
    auto listed = Answer<std::vector<std::string>>(
        op, [op](const Error& e, std::vector<std::string> names) { op->Complete(e, names); });
    // The loader reports names and no error, so the reply is called with NoError; going through
    // listed still guards against a destroyed component.
    loader->GetAssetBundles([listed](std::vector<std::string> names) { listed(Error::NoError(), std::move(names)); });
  });
}

// ---- Values ----

template <class TID>
Reflection::Value Project<TID>::FromRecord(const typename IStorage<TID>::Record& record,
                                           const Reflection::TypeInfo& type) {
  // An absent record becomes an empty value instead of being skipped, which keeps the results of
  // GetValues in line with the records.
  return record ? StoreCommon::FromStoredValue(record, type) : Reflection::Value();
}

template <class TID>
IProject::Handle<std::vector<Reflection::Value>> Project<TID>::GetValues(
    std::string searchPattern, const Reflection::TypeInfo& type,
    ProjectEventHandler<std::vector<Reflection::Value>> callback) {
  auto op = Accept<std::vector<Reflection::Value>>(std::move(callback), nullptr);
  // The address is captured because the work may start after the caller has returned, so the type
  // information must live at least as long as the operation.
  return Start(op, [this, op, searchPattern, type = &type] {
    const Reflection::TypeInfo* stored = TypeMap().ToPersistentType(type);
    auto read = [this, op, type](const Error& e, typename IStorage<TID>::Records records) {
      std::vector<Reflection::Value> values;
      for (const auto& record : records) values.push_back(FromRecord(record, *type));
      op->Complete(e, values);
    };
    Storage().GetValues(State().ProjectPath(), searchPattern, stored ? stored : type,
                        Answer<typename IStorage<TID>::Records>(op, std::move(read)));
  });
}

template <class TID>
IProject::Handle<Reflection::Value> Project<TID>::GetValue(std::string key, const Reflection::TypeInfo& type,
                                                           ProjectEventHandler<Reflection::Value> callback) {
  auto op = Accept<Reflection::Value>(std::move(callback), nullptr);
  return Start(op, [this, op, key, type = &type] {
    const Reflection::TypeInfo* stored = TypeMap().ToPersistentType(type);
    auto read = [this, op, type](const Error& e, typename IStorage<TID>::Record record) {
      op->Complete(e, FromRecord(record, *type));
    };
    // The stored name is the key with the type's extension, which SetValue adds as well, so values
    // whose types have different extensions can share a key.
    Storage().GetValue(State().ProjectPath(), key + GetExt(type), stored ? stored : type,
                       Answer<typename IStorage<TID>::Record>(op, std::move(read)));
  });
}

template <class TID>
IProject::Handle<> Project<TID>::SetValue(std::string key, Reflection::Value value, ProjectEventHandler<> callback) {
  auto op = Accept<>(std::move(callback), nullptr);
  return Start(op, [this, op, key, value] {
    VornEngine::Object* object = value.EngineObject();
    // An engine object is stored by its actual class, which the registry tells and which may
    // differ from the type the value carries.
    const Reflection::TypeInfo* type = object ? &Reflection::Registry::TypeOfObject(*object) : value.Type();
    auto record = std::dynamic_pointer_cast<PersistentSurrogateBase>(value.SharedAs<IPersistentSurrogate<>>());
    // A value that is itself a record is stored unchanged. Anything else needs a record type and
    // is read when the operation starts, so changes made to an object while the call waits in the
    // queue are stored as well.
    if (!record) {
      const Reflection::TypeInfo* recordType = TypeMap().ToPersistentType(type);
      if (!recordType) throw VornEngine::ArgumentException("The value has no record type to be stored as.", "value");
      record = StoreCommon::MakeRecord(*recordType);
      record->ReadFrom(value);
    }
    const std::string ext = object ? GetExt(object) : GetExt(type);
    Storage().SetValue(State().ProjectPath(), key + ext, std::move(record),
                       Answer<>(op, [op](const Error& e) { op->Complete(e); }));
  });
}

template <class TID>
IProject::Handle<> Project<TID>::DeleteValue(std::string key, ProjectEventHandler<> callback) {
  auto op = Accept<>(std::move(callback), nullptr);
  return Start(op, [this, op, key] {
    Storage().DeleteValue(State().ProjectPath(), key, Answer<>(op, [op](const Error& e) { op->Complete(e); }));
  });
}

// ---- Utilities ----

template <class TID>
bool Project<TID>::IsStatic(const ItemPtr& item) {
  return ProjectItem::IsAssetItem(item.get()) && AssetDB().IsStaticResourceID(GetID(*item));
}
// True for an asset whose type guid maps to exactly the Scene type; a null item, a folder or an
// asset of another type gives false.
template <class TID>
bool Project<TID>::IsScene(const ItemPtr& item) {
  auto asset = std::dynamic_pointer_cast<AssetItem<>>(item);
  return asset && !asset->IsFolder() && ToType(asset) == &Reflection::TypeOf<VornEngine::Scene>();
}
template <class TID>
const Reflection::TypeInfo* Project<TID>::ToType(const AssetItemPtr& assetItem) {
  return assetItem ? TypeMap().ToType(assetItem->GetTypeGuid()) : nullptr;
}
template <class TID>
Formats::Guid Project<TID>::ToGuid(const Reflection::TypeInfo* type) {
  return TypeMap().ToGuid(type);
}
template <class TID>
Reflection::Value Project<TID>::ToPersistentID(VornEngine::Object* object) {
  return Reflection::Value(AssetDB().ToID(object));
}
template <class TID>
Reflection::Value Project<TID>::ToPersistentID(const ItemPtr& item) {
  return Reflection::Value(GetID(*item));
}
template <class TID>
void Project<TID>::SetPersistentID(const ItemPtr& item, Reflection::Value id) {
  SetID(*item, id.Get<TID>());
}
template <class TID>
Reflection::Value Project<TID>::ToPersistentID(const std::shared_ptr<Preview<>>& preview) {
  return Reflection::Value(GetID(*preview));
}
template <class TID>
void Project<TID>::SetPersistentID(const std::shared_ptr<Preview<>>& preview, Reflection::Value id) {
  SetID(*preview, id.Get<TID>());
}
template <class TID>
Reflection::Value Project<TID>::FromPersistentID(Reflection::Value id, const Reflection::TypeInfo& type) {
  return Reflection::Value(AssetDB().FromID(id.Get<TID>(), type));
}
template <class TID>
Reflection::Value Project<TID>::FromPersistentID(const ItemPtr& item, const Reflection::TypeInfo& type) {
  return Reflection::Value(AssetDB().FromID(GetID(*item), type));
}
template <class TID>
std::int64_t Project<TID>::ToID(VornEngine::Object*) {
  throw VornEngine::NotSupportedException("ToID is not supported; use ToPersistentID.");
}
template <class TID>
Reflection::Value Project<TID>::FromID(std::int64_t id, const Reflection::TypeInfo& type) {
  return FromPersistentID(Reflection::Value(id), type);
}
template <class TID>
IProject::AssetItemPtr Project<TID>::ToAssetItem(VornEngine::Object* object) {
  // OpenStep enters parts in the cache as well, so a component of a stored template leads to the
  // template's item. The result is null when nothing is cached under the object's identifier.
  ItemPtr item;
  if (!State().TryGetProjectItemFromCache(AssetDB().ToID(object), item)) return nullptr;
  return std::dynamic_pointer_cast<AssetItem<>>(item);
}
template <class TID>
std::string Project<TID>::GetExt(VornEngine::Object* object) {
  return StoreCommon::ExtensionOf(object);
}
template <class TID>
std::string Project<TID>::GetExt(const Reflection::TypeInfo* type) {
  return StoreCommon::ExtensionOf(type);
}
template <class TID>
std::string Project<TID>::GetUniqueName(std::string name, std::vector<std::string> names) {
  return QvCommon::PathHelper::GetUniqueName(name, names);
}
template <class TID>
std::string Project<TID>::GetUniqueName(std::string name, const Reflection::TypeInfo* type, ItemPtr folder,
                                        bool noSpace) {
  return StoreCommon::UniqueName(name, GetExt(type), folder, noSpace);
}
template <class TID>
std::string Project<TID>::GetUniqueName(std::string name, std::string ext, ItemPtr folder, bool noSpace) {
  return StoreCommon::UniqueName(name, ext, folder, noSpace);
}
template <class TID>
std::string Project<TID>::GetUniquePath(std::string path, const Reflection::TypeInfo* type, ItemPtr folder,
                                        bool noSpace) {
  return StoreCommon::UniquePath(std::move(path), GetExt(type), folder, noSpace);
}

// ---- Saving ----

// The component's own identifier members, so its items carry what its identifier type reads.
template <class TID>
class Project<TID>::ComponentItems final : public ItemIdentifiers<TID> {
 public:
  explicit ComponentItems(Project& owner) : m_owner(owner) {}
  TID GetID(const ProjectItem::Ptr& item) override { return m_owner.GetID(*item); }
  ProjectItem::Ptr CreateAssetItem(TID id, Formats::Guid typeGuid, std::string name, std::string ext) override {
    auto item = std::make_shared<AssetItem<TID>>();
    m_owner.SetID(*item, id);
    item->SetName(std::move(name));
    item->Ext = std::move(ext);
    item->SetTypeGuid(typeGuid);
    return item;
  }
  // No value means that the asset has no part list; an empty list means one without usable parts.
  // Missing entries are left out, so positions here may differ from those in Parts.
  std::optional<std::vector<TID>> GetEmbeddedIDs(const ProjectItem::Ptr& item) override {
    auto asset = std::dynamic_pointer_cast<AssetItem<>>(item);
    const AssetItem<>::PartList parts = asset ? asset->Parts() : std::nullopt;
    if (!parts) return std::nullopt;
    std::vector<TID> ids;
    for (const auto& part : *parts) {
      if (part) ids.push_back(m_owner.GetID(*part));
    }
    return ids;
  }
  // Only the parts' identifiers travel with the asset's file.
  void SetEmbeddedIDs(const ProjectItem::Ptr& item, std::vector<TID> ids) override {
    std::vector<std::shared_ptr<PrefabPart>> parts;
    for (const TID& id : ids) {
      parts.push_back(std::make_shared<PrefabPart>());
      m_owner.SetID(*parts.back(), id);
    }
    Asset(item).SetParts(std::move(parts));
  }
  void SetDependencyIDs(const ProjectItem::Ptr& item, std::vector<TID> ids) override {
    m_owner.SetDependencies(Asset(item), std::move(ids));
  }
  std::optional<std::vector<TID>> GetDependencyIDs(const ProjectItem::Ptr& item) override {
    return m_owner.GetDependencies(Asset(item));
  }

 private:
  static AssetItem<>& Asset(const ProjectItem::Ptr& item) {
    auto* asset = dynamic_cast<AssetItem<>*>(item.get());
    if (!asset) throw VornEngine::InvalidCastException("The item is no asset item.");
    return *asset;
  }
  // A plain reference, so the component must outlive the calls made through it. The roads keep
  // this object in their reply handlers, which Answer does not run after the destruction.
  Project& m_owner;
};

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::Save(ProjectItems assetItems, VornObjects objects,
                                                  ProjectEventHandler<ProjectItems> callback) {
  // Saves over existing assets: the items take the place of the folders, previews and names of the
  // other form. SaveObjects tells the two apart by request.existing.
  return SaveObjects({.existing = std::move(assetItems), .objects = std::move(objects)}, true, std::move(callback));
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::Save(ProjectItems parentFolders, std::vector<PreviewBytes> previewData,
                                                  VornObjects objects,
                                                  std::optional<std::vector<std::string>> nameOverrides,
                                                  ProjectEventHandler<ProjectItems> callback) {
  return Save(std::move(parentFolders), std::move(previewData), std::move(objects), std::move(nameOverrides), true,
              std::move(callback));
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::Save(ProjectItems parentFolders, std::vector<PreviewBytes> previewData,
                                                  VornObjects objects,
                                                  std::optional<std::vector<std::string>> nameOverrides,
                                                  bool isUserAction, ProjectEventHandler<ProjectItems> callback) {
  return SaveObjects({.folders = std::move(parentFolders),
                      .previews = std::move(previewData),
                      .objects = std::move(objects),
                      .nameOverrides = std::move(nameOverrides)},
                     isUserAction, std::move(callback));
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::SaveScene(std::string name, ProjectEventHandler<ProjectItems> callback) {
  ThrowIfNotOpened();
  // The save reads the scene through a box of its own, given back however the save ends.
  const VornEngine::Ref<BoxedScene> box(BoxedScene::Create(VornEngine::SceneManager::GetActiveScene()));
  box->SetName(name);
  // The scene goes to the root folder with a preview that is present but has no bytes. Finish runs
  // the callback for failures and for the destruction too, so the box is given back in those cases
  // as well, before the caller is told.
  return Save({Root()}, {PreviewBytes(std::vector<std::uint8_t>())}, {box.Get()}, std::vector<std::string>{name},
              [box, callback = std::move(callback)](const Error& e, const ProjectItems& items) {
                if (box) VornEngine::Object::DestroyImmediate(box.Get());
                if (callback) callback(e, items);
              });
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::SaveObjects(typename SaveSteps<TID>::Request request, bool isUserAction,
                                                         ProjectEventHandler<ProjectItems> callback) {
  auto op = Accept<ProjectItems>(std::move(callback), nullptr);
  // Overwriting existing assets is not reported as a user action, whatever flag came in.
  const bool userAction = isUserAction && !request.existing;
  op->raise = [this, userAction](const Error& e, const ProjectItems& items) {
    m_saveCompleted.Raise(e, items, userAction);
  };
  return Start(op, [this, op, request = std::move(request)]() mutable {
    // Raised when the save starts, not when it is queued, and before the request is moved into
    // SaveRoad.
    Logged([&] { m_beginSave.Raise(Error::NoError(), request.objects); });
    SaveRoad(op, std::move(request), [op](const Error& e, const ProjectItems& items) { op->Complete(e, items); });
  });
}

// The save without events or an operation of its own, so Duplicate and Import can run it inside
// theirs. op guards the replies, and done gets the outcome; completing op is left to the caller.
// The steps are: load the libraries, prepare, draw identifiers for new objects, read the objects
// into records, store them, publish the items. An exception before the first reply leaves through
// the caller.
template <class TID>
void Project<TID>::SaveRoad(const std::shared_ptr<Pending>& op, typename SaveSteps<TID>::Request request,
                            Done<ProjectItems> done) {
  if (!m_state || !m_state->ProjectInfo()) throw VornEngine::InvalidOperationException(kNotOpened);
  // steps is given items by reference, so the handlers have to keep both alive until the last
  // reply.
  auto items = std::make_shared<ComponentItems>(*this);
  auto steps = std::make_shared<SaveSteps<TID>>(std::move(request), *items, AssetDB(), TypeMap());
  steps->CheckExisting(kOtherObject);
  auto write = [this, op, items, steps, done] {
    // Every record, a template's too, is read at once: the component never yields within a save.
    for (std::size_t i = 0; i < steps->Count(); ++i) {
      typename SaveSteps<TID>::Record record = steps->RecordFor(i);
      // An object without a record is passed over, and the others are still saved.
      if (!record) continue;
      record->ReadFrom(Reflection::Value(steps->ObjectAt(i)));
      steps->Fill(i, std::move(record));
    }
    steps->Unregister();
    typename SaveSteps<TID>::Written written = steps->TakeWritten();
    IProjectAsyncState<TID>& state = State();
    // In the 64-bit component new identifiers are drawn from the project record, so the record
    // goes to the storage together with the assets that use them.
    Storage().Save(state.ProjectPath(), std::move(written.paths), written.items, std::move(written.records),
                   state.ProjectInfo(), false, Answer<>(op, [this, items, steps, done](const Error& e) {
                     if (e.HasError()) return done(e, {});
                     // The state learns of the items only after the storage has accepted them, so
                     // a failed save publishes nothing.
                     steps->Publish(State());
                     done(e, steps->Saved());
                   }));
  };
  // The libraries come first, so the objects they map are in place before Prepare looks at what
  // has to be saved.
  LoadLibraryWithSceneDependencies(Answer<>(op, [this, op, steps, write, done](const Error& e) {
    if (e.HasError()) return done(e, {});
    // False from Prepare is no failure: the save ends with an empty list and no error, before
    // identifiers are drawn.
    if (!steps->Prepare(State().RootFolder())) return done(Error::NoError(), {});
    if (steps->UnmappedCount() == 0) return write();
    GenerateIdentifiers(steps->UnmappedCount(),
                        Answer<std::vector<TID>>(op, [steps, write, done](const Error& idError, std::vector<TID> ids) {
                          if (idError.HasError()) return done(idError, {});
                          // Comes before write, so the records are read with the new identifiers
                          // registered. Objects that refer to each other within one save depend on
                          // this.
                          steps->Register(std::move(ids));
                          write();
                        }));
  }));
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::SavePreview(ProjectItems assetItems,
                                                         ProjectEventHandler<ProjectItems> callback) {
  ThrowIfNotOpened();
  auto op = Accept<ProjectItems>(std::move(callback), nullptr);
  op->raise = [this](const Error& e, const ProjectItems& items) { m_saveCompleted.Raise(e, items, false); };
  return Start(op, [this, op, assetItems] {
    StoreCommon::ParentPaths withParent = StoreCommon::WithParentPaths(assetItems);
    IProjectAsyncState<TID>& state = State();
    // No records are sent, and the flag that SaveRoad passes as false is true here; the items go
    // with their parent paths alone.
    Storage().Save(state.ProjectPath(), std::move(withParent.paths), std::move(withParent.items), {},
                   state.ProjectInfo(), true,
                   Answer<>(op, [op, assetItems](const Error& e) { op->Complete(e, assetItems); }));
  });
}

// ---- Loading ----

template <class TID>
IProject::Handle<VornObjects> Project<TID>::Load(ProjectItems assetItems, ProjectEventHandler<VornObjects> callback) {
  auto op = Accept<VornObjects>(std::move(callback), nullptr);
  // Runs after the callback, so the callback still sees the scene that was loaded before, while
  // listeners of m_loadCompleted see the new one. With several scenes among the items the first
  // one counts. Duplicate uses LoadRoad directly and so leaves the loaded scene alone.
  op->raise = [this, assetItems](const Error& e, const VornObjects& objects) {
    if (!e.HasError()) {
      for (const ItemPtr& item : assetItems) {
        if (IsScene(item)) {
          State().SetLoadedScene(item);
          break;
        }
      }
    }
    m_loadCompleted.Raise(e, assetItems, objects);
  };
  return Start(op, [this, op, assetItems] {
    Logged([&] { m_beginLoad.Raise(Error::NoError(), assetItems); });
    LoadRoad(op, assetItems, [op](const Error& e, const VornObjects& objects) { op->Complete(e, objects); });
  });
}

// Chooses what to load, resolves missing dependencies, reads the records, loads the libraries the
// chosen items come from, then makes the objects and writes the records into them. Like SaveRoad
// it raises no events and leaves the completion of op to the caller.
template <class TID>
void Project<TID>::LoadRoad(const std::shared_ptr<Pending>& op, ProjectItems assetItems, Done<VornObjects> done) {
  auto items = std::make_shared<ComponentItems>(*this);
  auto steps = std::make_shared<LoadSteps<TID>>(std::move(assetItems), *items, AssetDB(), TypeMap(), State(), m_factory);
  steps->Choose();
  auto write = [items, steps, done](typename IStorage<TID>::Records records) {
    // The objects are made before the first record is written, so a record can refer to an object
    // that comes later in the list.
    steps->Make(std::move(records));
    for (std::size_t i = 0; i < steps->Count(); ++i) {
      VornEngine::Object* object = steps->TargetOf(i);
      if (!object) continue;
      (void)steps->RecordAt(i)->WriteTo(Reflection::Value(object));
      steps->Written(i, object);
    }
    // The scene comes last, when the loaded objects it may refer to have their content.
    if (steps->Scene()) {
      // The scene record writes into a box around the active scene, as it reads one when saved.
      std::unique_ptr<BoxedScene, void (*)(BoxedScene*)> box(
          BoxedScene::Create(VornEngine::SceneManager::GetActiveScene()),
          [](BoxedScene* b) { VornEngine::Object::DestroyImmediate(b); });
      (void)steps->Scene()->WriteTo(Reflection::Value(box.get()));
    }
    done(Error::NoError(), steps->Result());
  };
  auto read = [this, op, steps, write, done] {
    using Records = typename IStorage<TID>::Records;
    Storage().Load(State().ProjectPath(), steps->Chosen(), steps->RecordTypes(),
                   Answer<Records>(op, [this, op, steps, write, done](const Error& e, Records records) {
                     if (e.HasError()) return done(e, {});
                     // A chosen item can itself stand for a library object, so its library has to
                     // be in the map before write makes the objects.
                     LoadAllAssetLibraries(steps->Chosen(), Answer<>(op, [write, done, records](const Error& libs) {
                                             if (libs.HasError()) return done(libs, {});
                                             write(records);
                                           }));
                   }));
  };
  // With nothing unresolved the round through the libraries is skipped and the records are read
  // directly.
  std::unordered_set<TID> unresolved = steps->TakeUnresolved();
  if (unresolved.empty()) return read();
  ResolveDependencies(steps->Chosen(), std::move(unresolved), Answer<>(op, [read, done](const Error& e) {
                        if (e.HasError()) return done(e, {});
                        read();
                      }));
}

template <class TID>
IProject::Handle<> Project<TID>::Unload(ProjectEventHandler<> callback) {
  auto op = Accept<>(std::move(callback), &m_unloadCompleted);
  return Start(op, [this, op] {
    // The project's own objects are unregistered and destroyed first; then the database can drop
    // the assets that nothing uses any more. The operation stays open until that has finished, so
    // the queue waits for it.
    UnloadUnregisterDestroy();
    auto unloaded = Answer<>(op, [op](const Error&) { op->Complete(Error::NoError()); });
    (void)AssetDB().UnloadUnusedAssets([unloaded](VornEngine::AsyncOperation&) { unloaded(Error::NoError()); });
  });
}

// Runs at once and outside the queue; no reply is awaited, so the identifiers helper can live on
// the stack.
template <class TID>
void Project<TID>::Unload(ProjectItems assetItems) {
  ComponentItems items(*this);
  UnloadItems(items, AssetDB(), assetItems);
}

// ---- Dependencies ----

template <class TID>
ProjectItems Project<TID>::GetDependantAssetItems(ProjectItems assetItems) {
  // A search over the cached items, done at once without the storage, so a dependent item missing
  // from the cache is not found.
  ComponentItems items(*this);
  return ItemsDependentOn<TID>(items, State().ProjectItemsCache(), assetItems,
                               [this](const TID& a, const TID& b) { return IsEqual(a, b); });
}

template <class TID>
VornObjects Project<TID>::FindDeepDependencies(VornEngine::Object* object) {
  return DeepWalk<TID>(AssetDB(), TypeMap(), false).RunThrough(object);
}

template <class TID>
IProject::Handle<VornObjects> Project<TID>::GetDependencies(VornEngine::Object* object, bool exceptMappedObject,
                                                            ProjectEventHandler<VornObjects> callback) {
  auto op = Accept<VornObjects>(std::move(callback), nullptr);
  // Queued operations start later: an object destroyed by then is walked as none.
  return Start(op, [this, op, object = VornEngine::Ref<VornEngine::Object>(object), exceptMappedObject] {
    // An object of a type without a record type is not an error: a warning is logged and the list
    // comes back empty.
    if (!RecordTypeOf<TID>(TypeMap(), object.Get())) {
      WarnNoRecordType(object.Get());
      return op->Complete(Error::NoError(), {});
    }
    // The libraries are loaded before the walk, so their objects can count as mapped, which
    // matters when exceptMappedObject is set.
    LoadLibraryWithSceneDependencies(Answer<>(op, [this, op, object, exceptMappedObject](const Error& e) {
      if (e.HasError()) return op->Complete(e, {});
      op->Complete(e, DeepWalk<TID>(AssetDB(), TypeMap(), exceptMappedObject).RunThrough(object.Get()));
    }));
  });
}

// ---- Templates ----

template <class TID>
IProject::Handle<> Project<TID>::CreatePrefab(std::string folderPath, VornEngine::SceneObject* prefab, bool includeDeps,
                                              PreviewMaker createPreview) {
  ThrowIfNotOpened();
  // An empty path means the root. The folder is found or made at the call, before anything is
  // queued, so a bad path throws at the caller.
  const ItemPtr folder = Root()->GetOrCreateFolder(folderPath.empty() ? std::string_view("/") : folderPath);
  if (!folder || !folder->IsFolder()) {
    throw VornEngine::ArgumentException("The path leads to no folder: " + folderPath, "folderPath");
  }
  // This handle belongs to no operation. With dependencies the call takes two, GetDependencies and
  // then Save. The Save is started from the first one's callback while the queue is busy, so it
  // goes behind whatever is already waiting. The handle completes with the save, or with the error
  // of the first step.
  auto handle = std::make_shared<ProjectAsyncOperation<>>();
  const auto complete = [handle](const Error& e) {
    handle->SetError(e);
    handle->SetIsCompleted(true);
  };
  // Shared because the save may run after this call has returned. The save moves the previews and
  // objects out of it, so it can be made only once.
  auto saved = std::make_shared<TemplateObjects>(std::move(createPreview));
  const auto save = [this, folder, saved, complete] {
    (void)Save({folder}, std::move(saved->previews), std::move(saved->objects), std::nullopt,
               [complete](const Error& e, const ProjectItems&) { complete(e); });
  };
  if (!includeDeps) {
    saved->Add(prefab);
    save();
    return handle;
  }
  (void)GetDependencies(prefab, true, [this, prefab = VornEngine::Ref<VornEngine::SceneObject>(prefab), saved, save,
                                       complete](const Error& e, const VornObjects& deps) {
    if (e.HasError()) return complete(e);
    saved->AddWithDependencies(prefab.Get(), deps, m_factory);
    save();
  });
  return handle;
}

// ---- Duplication ----

namespace {
ProjectItems AssetsOf(const ProjectItems& items) {
  ProjectItems assets;
  for (const ProjectItem::Ptr& item : items) {
    if (item && !item->IsFolder()) assets.push_back(item);
  }
  return assets;
}
}  // namespace

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::Duplicate(ProjectItems assetItems,
                                                       ProjectEventHandler<ProjectItems> callback) {
  return DuplicateNow(std::move(assetItems), true, std::move(callback));
}

template <class TID>
IProject::Handle<ProjectItems> Project<TID>::DuplicateItems(ProjectItems items,
                                                            ProjectEventHandler<ProjectItems> callback) {
  return DuplicateNow(std::move(items), false, std::move(callback));
}

// Copies in stages: folders, then scenes, then the other assets. assetsOnly changes what the
// callback and the handle get; both events are raised in either case, one with the assets and one
// with all the items.
template <class TID>
IProject::Handle<ProjectItems> Project<TID>::DuplicateNow(ProjectItems items, bool assetsOnly,
                                                          ProjectEventHandler<ProjectItems> callback) {
  ThrowIfNotOpened();
  auto op = Accept<ProjectItems>(std::move(callback), nullptr);
  // Filled by finish and read by raise, which Finish calls later. An operation that fails by an
  // exception before finish has run leaves it empty, and the events then carry empty lists.
  auto all = std::make_shared<ProjectItems>();
  op->raise = [this, all](const Error& e, const ProjectItems&) {
    m_duplicateCompleted.Raise(e, AssetsOf(*all));
    m_duplicateItemsCompleted.Raise(e, *all);
  };
  // The stages are written in reverse, since a lambda has to exist before another one can capture
  // it. The run starts with PlanFolders at the end, then goes through copyScenes and copyAssets to
  // finish; a stage with nothing to copy passes straight on to the next.
  return Start(op, [this, op, items, all, assetsOnly] {
    using Steps = DuplicateSteps<TID>;
    auto ids = std::make_shared<ComponentItems>(*this);
    auto steps = std::make_shared<Steps>(items, *ids);
    const std::string path = State().ProjectPath();
    auto finish = [op, ids, steps, all, assetsOnly](const Error& e) {
      *all = steps->Result();
      op->Complete(e, assetsOnly ? AssetsOf(*all) : *all);
    };
    // Loaded, cloned and saved through the roads, without their events; the clones are destroyed however it ends.
    auto copyAssets = [this, op, steps, path, finish] {
      if (steps->AssetCount() == 0) return finish(Error::NoError());
      auto assets = std::make_shared<typename Steps::Assets>(steps->AssetsToCopy());
      Storage().GetPreviews(path, assets->paths, Answer<Previews>(op, [this, op, steps, assets, finish](
                                                                          const Error& e, Previews previews) {
        if (e.HasError()) return finish(e);
        LoadRoad(op, assets->sources, [this, op, steps, assets, finish, previews](const Error& loadError,
                                                                                 const VornObjects& objects) {
          if (loadError.HasError()) return finish(loadError);
          // The loaded objects stand for the originals under the originals' identifiers; clones
          // are new objects, so saving them makes new assets.
          const VornObjects clones = Steps::Clone(objects);
          std::vector<PreviewBytes> data;
          // A missing preview still takes a place, so the data stays in line with the targets and
          // the clones.
          for (const auto& preview : previews) data.push_back(preview ? preview->PreviewData : PreviewBytes());
          try {
            SaveRoad(op, {.folders = assets->targets, .previews = std::move(data), .objects = clones},
                     [steps, finish, clones](const Error& saveError, const ProjectItems& saved) {
                       Steps::Destroy(clones);
                       if (!saveError.HasError()) steps->AssetsSaved(saved);
                       finish(saveError);
                     });
          } catch (...) {
            // SaveRoad can throw before it has a reply to wait for, and its handler is then not
            // called. The clones are destroyed here instead, and the exception goes on to fail the
            // operation.
            Steps::Destroy(clones);
            throw;
          }
        });
      }));
    };
    // Scenes: their records copied unchanged under new identifiers.
    auto copyScenes = [this, op, steps, path, finish, copyAssets] {
      if (steps->SceneCount() == 0) return copyAssets();
      // One identifier is drawn for each scene, and CopyScenes needs them all at once; a failure
      // here ends the copying before any scene is read.
      GenerateIdentifiers(static_cast<int>(steps->SceneCount()),
                          Answer<std::vector<TID>>(op, [this, op, steps, path, finish, copyAssets](
                                                           const Error& e, std::vector<TID> sceneIDs) {
        if (e.HasError()) return finish(e);
        auto copies = std::make_shared<typename Steps::SceneCopies>(steps->CopyScenes(sceneIDs));
        std::vector<const Reflection::TypeInfo*> types(copies->sources.size(),
                                                       &Reflection::TypeOf<PersistentRuntimeScene<TID>>());
        using Records = typename IStorage<TID>::Records;
        Storage().Load(path, copies->sources, std::move(types),
                       Answer<Records>(op, [this, op, steps, path, finish, copyAssets, copies](const Error& loadError,
                                                                                              Records records) {
          if (loadError.HasError()) return finish(loadError);
          // The records go from Load to Save without being written into a scene, so duplicating
          // scenes does not change the active one.
          Storage().Save(path, copies->paths, copies->copies, std::move(records), State().ProjectInfo(), false,
                         Answer<>(op, [this, steps, finish, copyAssets](const Error& saveError) {
                           if (saveError.HasError()) return finish(saveError);
                           steps->ScenesSaved(State());
                           copyAssets();
                         }));
        }));
      }));
    };
    // The folders are created before the files that go into them. If the storage refuses,
    // FoldersRefused runs and nothing else is copied; the sorting into scenes and other assets
    // waits until the folders exist.
    typename Steps::Folders folders = steps->PlanFolders();
    Storage().Create(path, std::move(folders.paths), std::move(folders.names),
                     Answer<>(op, [this, steps, finish, copyScenes](const Error& e) {
                       if (e.HasError()) {
                         steps->FoldersRefused();
                         return finish(e);
                       }
                       steps->FoldersMade();
                       steps->Partition([this](const ItemPtr& item) { return IsScene(item); });
                       copyScenes();
                     }));
  });
}

// ---- Import: the 64-bit component's ----

template <class TID>
IProject::Handle<IProject::ItemPtr> Project<TID>::LoadImportItems(std::string, bool, ProjectEventHandler<ItemPtr>) {
  NotBuilt();
}
template <class TID>
void Project<TID>::UnloadImportItems(ItemPtr) {}
template <class TID>
IProject::Handle<ProjectItems> Project<TID>::Import(ProjectItems, ProjectEventHandler<ProjectItems>) {
  NotBuilt();
}


template <class TID>
void Project<TID>::CacheLibraryObjects(IAssetDB<TID>& db, const std::unordered_set<TID>& unresolved) {
  ComponentItems items(*this);
  // Makes items for the library objects behind the unresolved identifiers. They carry the object's
  // name and an empty extension.
  QvSL::CacheLibraryObjects<TID>(db, TypeMap(), State(), unresolved,
                                 [&items](const TID& id, Formats::Guid typeGuid, VornEngine::Object& object) {
                                   return items.CreateAssetItem(id, typeGuid, object.Name(), "");
                                 });
}

// Draws count identifiers from the open project's record and calls the callback before it returns.
// A count below one is a success with an empty list; a record that cannot supply the identifiers,
// or no open project, gives E_InvalidOperation.
void Project<void>::GenerateIdentifiers(int count,
                                        std::function<void(const Error&, std::vector<std::int64_t>)> callback) {
  if (count < 1) return callback(Error::NoError(), {});
  const std::shared_ptr<QvSL::ProjectInfo> info = this->ProjectInfo();
  std::optional<std::vector<std::int64_t>> ids =
      info ? ProjectAsyncImpl<>::TakeDynamicIDs(*info, count) : std::nullopt;
  if (!ids) {
    Error error(Error::E_InvalidOperation);
    error.ErrorText = info ? "Identifiers Exhausted" : kNotOpened;
    return callback(error, {});
  }
  callback(Error::NoError(), std::move(*ids));
}

// ---- The 64-bit component's libraries ----

void Project<void>::Awake_Internal() {
  // The base resolves its services first. m_libraryDB may stay null:
  // LoadLibraryWithSceneDependencies, ResolveDependencies and LoadAllAssetLibraries then succeed
  // without loading anything, while LibraryDB throws.
  Project<std::int64_t>::Awake_Internal();
  m_libraryDB = QvCommon::IOC::Resolve<IAssetDB<>>();
}

IAssetDB<>& Project<void>::LibraryDB() const {
  if (!m_libraryDB) {
    throw VornEngine::InvalidOperationException("The project component needs a library-aware asset database.");
  }
  return *m_libraryDB;
}

// Loads one library, whose ordinal decides where it comes from: a static one by its registered
// name, a built-in or scene one by LibraryName, a bundled one out of an asset bundle. done gets
// false for a library that is loaded already, so callers test IsLibraryLoaded first. An ordinal of
// none of these kinds throws.
void Project<void>::LoadLibrary(std::int32_t ordinal, bool loadIIDtoPID, bool loadPIDtoObj,
                                std::function<void(bool)> done) {
  IAssetDB<>& db = LibraryDB();
  if (db.IsLibraryLoaded(ordinal)) {
    VornEngine::Debug::LogError("Already loaded");
    return done(false);
  }
  if (LibraryCatalog::IsStaticLibrary(ordinal)) {
    const auto& names = m_libraries.StaticLibraryNames();
    auto named = names.find(ordinal);
    if (named == names.end()) {
      VornEngine::Debug::LogError("Unable to load static library " + std::to_string(ordinal));
      return done(false);
    }
    return db.LoadLibrary(named->second, ordinal, loadIIDtoPID, loadPIDtoObj, std::move(done));
  }
  if (LibraryCatalog::IsBuiltinLibrary(ordinal) || LibraryCatalog::IsSceneLibrary(ordinal)) {
    return db.LoadLibrary(LibraryName(ordinal), ordinal, loadIIDtoPID, loadPIDtoObj, std::move(done));
  }
  if (LibraryCatalog::IsBundledLibrary(ordinal)) {
    return LoadBundledLibrary(ordinal, loadIIDtoPID, loadPIDtoObj, std::move(done));
  }
  throw VornEngine::ArgumentException("could load static or bundled library", "ordinal");
}

void Project<void>::LoadBundledLibrary(std::int32_t ordinal, bool loadIIDtoPID, bool loadPIDtoObj,
                                       std::function<void(bool)> done) {
  // The ordinal must have a description, such as the one LoadBundleImportTree enters. Without it
  // the bundle's name is unknown, and this throws instead of calling done.
  auto described = m_libraries.BundleDescriptions().find(ordinal);
  if (described == m_libraries.BundleDescriptions().end()) {
    throw VornEngine::InvalidOperationException("asset bundle with ordinal = " + std::to_string(ordinal) +
                                                " was not imported");
  }
  // A shared copy, because the entry in the map may be gone by the time the bundle has been
  // loaded.
  std::shared_ptr<AssetBundleInfo> description = described->second;
  const std::string name = description->UniqueName.value_or(std::string());
  // The loader refuses a name that is not one plain file name of the streaming folder.
  RegisteredOrShipped(m_shippedBundles)
      .Load(name, [this, alive = Alive(), ordinal, loadIIDtoPID, loadPIDtoObj, description, name,
                   done](std::shared_ptr<VornEngine::AssetBundle> bundle) {
        if (!*alive) return;
        if (!bundle) {
          VornEngine::Debug::LogError("Unable to load asset bundle " + name);
          return done(false);
        }
        AssetLibraryAsset* library = ToAssetLibraryAsset(*bundle, *description);
        // Kept before the library is added, so ReleaseBundle can find the bundle and the library
        // even if AddLibrary refuses.
        m_ordinalToAssetBundle[ordinal] = LoadedBundle{bundle, library};
        done(LibraryDB().AddLibrary(library, ordinal, loadIIDtoPID, loadPIDtoObj));
      });
}

void Project<void>::DoLoadAssetLibraries(std::vector<std::int32_t> ordinals, std::function<void()> done) {
  if (ordinals.empty()) return done();
  // Counts the answers still due, and done runs after the last. It starts at the full number
  // because a loader may answer at once: with two ordinals the first answer leaves 1, the second
  // 0, and done runs once. Counting up while loading could reach zero too early.
  auto left = std::make_shared<std::size_t>(ordinals.size());
  auto finished = [left, done] {
    if (--*left == 0) done();
  };
  for (std::int32_t ordinal : ordinals) {
    const std::string name = LibraryName(ordinal);
    // An ordinal without a name counts as finished; otherwise the counter would not reach zero and
    // the caller would wait forever.
    if (name.empty()) {
      finished();
      continue;
    }
    LoadLibrary(ordinal, true, true, [name, finished](bool loaded) {
      // A library that fails is logged and no more: done has no error to pass, so the caller goes
      // on with what was loaded.
      if (!loaded) VornEngine::Debug::LogWarning("Asset Library '" + name + "' was not loaded");
      finished();
    });
  }
}

// Loads the libraries from ordinal to last one after another and ends at the first that is
// missing. With first 5 and last 8, a missing 7 means that 5 and 6 are loaded and 8 is not tried.
// A warning is logged only when first itself is missing, and done is called in either case unless
// the component was destroyed.
void Project<void>::LoadChain(std::int32_t first, std::int32_t ordinal, std::int32_t last, const char* firstMissing,
                              std::function<void()> done) {
  if (ordinal > last) return done();
  LibraryDB().LoadLibrary(LibraryName(ordinal), ordinal, true, true,
                          [this, alive = Alive(), first, ordinal, last, firstMissing, done](bool loaded) {
                            if (!*alive) return;
                            if (loaded) return LoadChain(first, ordinal + 1, last, firstMissing, done);
                            if (ordinal == first) VornEngine::Debug::LogWarning(firstMissing);
                            done();
                          });
}

// Brings in the built-in libraries and then those with scene dependencies. A chain is skipped when
// its first library is loaded, so repeated saves do not load it again. done gets no error for a
// missing library, and the save or the dependency walk goes on without it.
void Project<void>::LoadLibraryWithSceneDependencies(std::function<void(const Error&)> done) {
  if (!m_libraryDB) return done(Error::NoError());
  auto scenes = [this, done] {
    auto finished = [done] { done(Error::NoError()); };
    if (IsLibraryLoaded(AssetLibraryInfo::SCENELIB_FIRST)) return finished();
    LoadChain(AssetLibraryInfo::SCENELIB_FIRST, AssetLibraryInfo::SCENELIB_FIRST, AssetLibraryInfo::SCENELIB_LAST,
              "Library with scene dependencies was not loaded", finished);
  };
  if (IsLibraryLoaded(AssetLibraryInfo::BUILTIN_FIRST)) return scenes();
  LoadChain(AssetLibraryInfo::BUILTIN_FIRST, AssetLibraryInfo::BUILTIN_FIRST, AssetLibraryInfo::BUILTIN_LAST,
            "Builtin library was not loaded", scenes);
}

// Collects the ordinals of the libraries that the identifiers need and that are not loaded,
// without duplicates and in order of first appearance. Identifiers that are not static resources
// are passed over. With unmappedOnly, an identifier that already leads to an object does not ask
// for its library.
template <class IDs>
std::vector<std::int32_t> Project<void>::UnloadedLibrariesOf(const IDs& ids, bool unmappedOnly) const {
  IAssetDB<>& db = LibraryDB();
  std::vector<std::int32_t> ordinals;
  std::unordered_set<std::int32_t> seen;
  for (std::int64_t id : ids) {
    if (!db.IsStaticResourceID(id) || (unmappedOnly && db.IsMapped(id))) continue;
    const std::int32_t ordinal = db.ToOrdinal(id);
    if (!db.IsLibraryLoaded(ordinal) && seen.insert(ordinal).second) ordinals.push_back(ordinal);
  }
  return ordinals;
}

void Project<void>::ResolveDependencies(const ProjectItems&, std::unordered_set<std::int64_t> unresolved,
                                        std::function<void(const Error&)> done) {
  if (!m_libraryDB) return done(Error::NoError());
  // Worked out before unresolved is moved into the closure below. The items are not looked at; the
  // identifiers alone decide.
  std::vector<std::int32_t> ordinals = UnloadedLibrariesOf(unresolved, false);
  DoLoadAssetLibraries(std::move(ordinals), [this, alive = Alive(), unresolved = std::move(unresolved), done] {
    if (!*alive) return;
    // Comes after the loading, because the objects behind the identifiers must be in the map
    // before items can be made for them.
    CacheLibraryObjects(LibraryDB(), unresolved);
    done(Error::NoError());
  });
}

void Project<void>::LoadAllAssetLibraries(const ProjectItems& items, std::function<void(const Error&)> done) {
  if (!m_libraryDB) return done(Error::NoError());
  std::vector<std::int64_t> ids;
  for (const ItemPtr& item : items) {
    if (item) ids.push_back(GetID(*item));
  }
  DoLoadAssetLibraries(UnloadedLibrariesOf(ids, true), [alive = Alive(), done] {
    if (*alive) done(Error::NoError());
  });
}

void Project<void>::ReleaseBundle(std::int32_t ordinal) {
  // An ordinal without an open bundle is ignored, so the import can call this for a library of
  // another kind too.
  auto found = m_ordinalToAssetBundle.find(ordinal);
  if (found == m_ordinalToAssetBundle.end()) return;
  LoadedBundle loaded = std::move(found->second);
  m_ordinalToAssetBundle.erase(found);
  // The bundle has already left the map, so nothing can find it while it is unloaded. True takes
  // the objects made from it along, unlike the Unload(false) used for the import tree, which keeps
  // them.
  loaded.bundle->Unload(true);
  // A bundle's library is made here, not by the bundle.
  if (loaded.library) VornEngine::Object::DestroyImmediate(loaded.library.Get());
}

void Project<void>::UnloadUnregister() {
  // The database lets go of the libraries first, so it no longer maps identifiers to objects that
  // go with their bundles. The project's own registrations and the item cache follow.
  if (m_libraryDB) m_libraryDB->UnloadLibraries();
  while (!m_ordinalToAssetBundle.empty()) ReleaseBundle(m_ordinalToAssetBundle.begin()->first);
  Project<std::int64_t>::UnloadUnregister();
  m_libraries.Forget();
}

// ---- The 64-bit component's import ----

IProject::Handle<IProject::ItemPtr> Project<void>::LoadImportItems(std::string path, bool isBuiltIn,
                                                                   ProjectEventHandler<ItemPtr> callback) {
  auto op = Accept<ItemPtr>(std::move(callback), nullptr);
  return Start(op, [this, op, path = std::move(path), isBuiltIn] {
    // Reported through the operation and not thrown, unlike in the calls guarded by
    // ThrowIfNotOpened; the check is made when the operation starts, so an opening queued before
    // it counts.
    if (!Root()) {
      return op->Complete(ErrorOf(Error::E_InvalidOperation, "Unable to load asset library. Open project first"),
                          nullptr);
    }
    if (!isBuiltIn) return LoadBundleImportTree(op, path);
    std::optional<std::int32_t> ordinal;
    for (const auto& [candidate, name] : m_libraries.StaticLibraryNames()) {
      if (name == path) {
        ordinal = candidate;
        break;
      }
    }
    if (!ordinal) return op->Complete(ErrorOf(Error::E_NotFound, "Built-in asset library " + path + " not found"), nullptr);
    auto read = Answer<VornEngine::Object*>(op, [this, op, ordinal = *ordinal, path](const Error&,
                                                                                        VornEngine::Object* object) {
      // An asset that is missing or of another type gives null in the cast, and CompleteImportTree
      // reports it as not found.
      CompleteImportTree(op, ordinal, dynamic_cast<AssetLibraryAsset*>(object), path);
    });
    VornEngine::Resources::LoadAsync<VornEngine::Object>(path, [read](VornEngine::Object* object) {
      read(Error::NoError(), object);
    });
  });
}

// The steps run from the end of this method upwards: described receives the stored description and
// opens the bundle or takes the open one, then withBundle saves the description, and its reply
// ends in CompleteImportTree.
void Project<void>::LoadBundleImportTree(const OperationPtr<ItemPtr>& op, const std::string& path) {
  const std::shared_ptr<QvSL::ProjectInfo> info = ProjectInfo();
  if (info->BundleIdentifier >= 20999) {
    return op->Complete(ErrorOf(Error::E_NotFound, "Unable to load asset bundle. Bundle identifiers exhausted"),
                        nullptr);
  }
  using Bundle = std::shared_ptr<VornEngine::AssetBundle>;
  using Description = std::shared_ptr<AssetBundleInfo>;
  // With the bundle: a description for a bundle new to the project, identifiers for its assets, the description
  // saved with the project record, then the tree from the library the bundle makes.
  auto withBundle = [this, op, path, info](Description description, Bundle bundle) {
    if (!bundle) return op->Complete(ErrorOf(Error::E_NotFound, "Unable to load asset bundle"), nullptr);
    if (!description) {
      description = std::make_shared<AssetBundleInfo>();
      description->UniqueName = path;
      // The ordinal is assigned through the project record, which is saved together with the
      // description below. The description is entered in the map at once, where LoadBundledLibrary
      // looks it up by ordinal.
      description->Ordinal = m_libraries.AssignBundleOrdinal(*info, *bundle, path);
      m_libraries.BundleDescriptions()[description->Ordinal] = description;
      VornEngine::Debug::Log("Asset bundle " + path + " has been assigned ID " +
                             std::to_string(description->Ordinal));
    }
    QvSL::GenerateIdentifiers(*bundle, *description);
    // Tested after the numbering and before the save, so a description that went past the limit is
    // not stored.
    if (description->Identifier > 32767) {
      return op->Complete(ErrorOf(Error::E_NotFound, "Unable to load asset bundle. Asset identifier exhausted"),
                          nullptr);
    }
    auto saved = [this, op, path, description, bundle](const Error& e) {
      if (e.HasError()) return op->Complete(e, nullptr);
      const std::int32_t ordinal = description->Ordinal;
      // A library that is already loaded is used as it is; a second one made from the same bundle
      // would stand beside it.
      auto loaded = m_ordinalToAssetBundle.find(ordinal);
      if (loaded != m_ordinalToAssetBundle.end() && IsLibraryLoaded(ordinal)) {
        return CompleteImportTree(op, ordinal, loaded->second.library.Get(), path);
      }
      // The tree keeps the objects made from the bundle (UnloadImportItems lets them go); the library made here
      // only lends its content to the tree.
      VornEngine::Ref<AssetLibraryAsset> library = ToAssetLibraryAsset(*bundle, *description);
      VornEngine::ScopeGuard made([library] {
        if (library) VornEngine::Object::DestroyImmediate(library.Get());
      });
      bundle->Unload(false);
      CompleteImportTree(op, ordinal, library.Get(), path);
    };
    Storage().Save(State().ProjectPath(), description, info, Answer<>(op, std::move(saved)));
  };
  auto described = [this, op, path, withBundle](const Error& e, Description description) {
    // E_NotFound is the normal answer for a bundle new to the project and leads to a new
    // description; another error ends the operation.
    if (e.HasError() && e.ErrorCode != Error::E_NotFound) return op->Complete(e, nullptr);
    if (e.HasError()) description = nullptr;
    // The project's own description of that ordinal, so one object stands for it.
    if (description) {
      auto known = m_libraries.BundleDescriptions().find(description->Ordinal);
      if (known != m_libraries.BundleDescriptions().end() && known->second->UniqueName == description->UniqueName) {
        description = known->second;
      }
      auto loaded = m_ordinalToAssetBundle.find(description->Ordinal);
      // A bundle that is still open is used again, and the loader is not asked for it a second
      // time.
      if (loaded != m_ordinalToAssetBundle.end()) return withBundle(description, loaded->second.bundle);
    }
    auto opened = Answer<Bundle>(op, [description, withBundle](const Error&, Bundle bundle) {
      withBundle(description, std::move(bundle));
    });
    // The loader refuses a name that is not one plain file name of the streaming folder.
    RegisteredOrShipped(m_shippedBundles).Load(path, [opened](Bundle bundle) { opened(Error::NoError(), std::move(bundle)); });
  };
  Storage().Load(State().ProjectPath(), path, Answer<Description>(op, std::move(described)));
}

void Project<void>::CompleteImportTree(const OperationPtr<ItemPtr>& op, std::int32_t ordinal,
                                       AssetLibraryAsset* library, const std::string& path) {
  auto root = std::make_shared<ProjectItem>();
  // A null library is reported with an empty root, not with a null one.
  if (!library) return op->Complete(ErrorOf(Error::E_NotFound, "Asset Library " + path + " does not exist"), root);
  const std::shared_ptr<AssetLibraryInfo>& content = library->AssetLibrary();
  // The tree is built from Folders[1], so a list with fewer than two folders gives a root without
  // children and no error.
  if (content && content->Folders && content->Folders->size() > 1) {
    content->BuildTree();
    ITypeMap<>& types = TypeMap();
    // Joins the library's ordinal to an object's number within the library. Entries keep their
    // identifiers from one import to the next only while both stay the same, which is why a
    // bundle's description is saved before its tree is built.
    auto staticID = [ordinal](std::int32_t local) { return ProjectAsyncImpl<>::ToStaticResourceID(ordinal, local); };
    BuildImportTree<std::int64_t>(
        root, (*content->Folders)[1],
        {.state = State(),
         .types = types,
         .idOf = [staticID](std::int32_t local) -> std::optional<std::int64_t> { return staticID(local); },
         .itemID = [this](const ItemPtr& item) { return GetID(*item); },
         .makeEntry = [&types, staticID](const ImportCandidate<std::int64_t>& candidate) {
           auto entry = std::make_shared<ImportItem>();
           entry->SetItemID(candidate.id);
           entry->Object = &candidate.object;
           entry->Status = candidate.status;
           entry->AssetInfo = candidate.asset;
           entry->SetTypeGuid(candidate.typeGuid);
           // Returned before SetParts, so an entry without parts has no list instead of an empty
           // one.
           if (candidate.asset->PrefabParts.empty()) return entry;
           std::vector<std::shared_ptr<PrefabPart>> parts;
           for (const PrefabPartInfo& info : candidate.asset->PrefabParts) {
             VornEngine::Object* object = info.Object.Get();
             const Formats::Guid typeGuid =
                 object ? types.ToGuid(&Reflection::Registry::TypeOfObject(*object)) : Formats::Guid();
             // A part whose object is gone or whose type has no guid is left out. Import refuses
             // an entry with a part of an unknown type, so keeping such a part would block the
             // whole entry.
             if (typeGuid.IsEmpty()) continue;
             auto part = std::make_shared<PrefabPart>();
             part->Name = object->Name();
             part->PartID = staticID(info.PersistentID);
             // A part of the entry's own object has the entry as its parent.
             part->ParentID = info.ParentPersistentID < 0 ? candidate.id : staticID(info.ParentPersistentID);
             part->TypeGuid = typeGuid;
             parts.push_back(std::move(part));
           }
           entry->SetParts(std::move(parts));
           return entry;
         }});
    RemoveEmptyFolders(root);
  }
  // The library asset is let go once the tree is built, unless it is in use: a loaded library
  // still serves the database, and one made from a bundle is dealt with by LoadBundleImportTree.
  if (!IsLibraryLoaded(ordinal) && !LibraryCatalog::IsBundledLibrary(ordinal)) {
    VornEngine::Resources::UnloadAsset(library);
  }
  op->Complete(Error::NoError(), root);
}

void Project<void>::UnloadImportItems(ItemPtr importItemsRoot) {
  if (!importItemsRoot) return VornEngine::Debug::LogError("importItemsRoot == null");
  ProjectItem::Foreach(importItemsRoot, [this](const ItemPtr& item) {
    auto* entry = dynamic_cast<ImportItem*>(item.get());
    if (!entry) return;
    VornEngine::Object* object = entry->Object.Get();
    // The entry does not store its library's ordinal, so it is taken back out of the identifier
    // that staticID built.
    const std::int32_t ordinal = ProjectAsyncImpl<>::ToOrdinal(static_cast<std::int32_t>(entry->ItemID()));
    // Objects of a loaded library are still reached through the database and must stay. Of the
    // others, a static library's scene objects and components are not handed to UnloadAsset.
    if (object && !IsLibraryLoaded(ordinal)) {
      const bool part = dynamic_cast<VornEngine::SceneObject*>(object) || dynamic_cast<VornEngine::Component*>(object);
      if (LibraryCatalog::IsBundledLibrary(ordinal)) {
        DestroyBundleEntry(object, entry->AssetInfo.get());
      } else if (LibraryCatalog::IsStaticLibrary(ordinal) && !part) {
        VornEngine::Resources::UnloadAsset(object);
      }
    }
    // Cleared whether or not the object was unloaded, so a second call on the same tree finds no
    // object and frees nothing twice.
    entry->Object = nullptr;
  });
}

IProject::Handle<ProjectItems> Project<void>::Import(ProjectItems importItems,
                                                     ProjectEventHandler<ProjectItems> callback) {
  auto op = Accept<ProjectItems>(std::move(callback), &ImportCompleted());
  // A missing preview is only logged, and that at the time of the call; the import goes on without
  // it.
  for (const ItemPtr& item : importItems) {
    auto* entry = dynamic_cast<ImportItem*>(item.get());
    if (entry && !entry->GetPreview()) {
      VornEngine::Debug::LogWarning("Preview is null. Import item: " + entry->Name().value_or("") +
                                    " Id: " + std::to_string(entry->ItemID()));
    }
  }
  return Start(op, [this, op, importItems = std::move(importItems)] {
    if (!Root()) {
      return op->Complete(ErrorOf(Error::E_InvalidOperation, "Unable to load asset library. Open project first"), {});
    }
    ITypeMap<>& types = TypeMap();
    // Gathers the libraries of the entries and of their parts. Nothing is loaded before the types
    // are known to the type map and one library is left: an entry of library 3 with a part of
    // library 4 gives two ordinals and is refused.
    std::set<std::int32_t> ordinals;
    ProjectItems entries;
    auto ordinalOf = [](std::int64_t id) { return ProjectAsyncImpl<>::ToOrdinal(static_cast<std::int32_t>(id)); };
    for (const ItemPtr& item : importItems) {
      auto* entry = dynamic_cast<ImportItem*>(item.get());
      // Folders and other items that are not import entries are passed over; if nothing else was
      // given, the import succeeds with an empty list.
      if (!entry) continue;
      if (!types.ToType(entry->GetTypeGuid())) {
        return op->Complete(ErrorOf(Error::E_InvalidOperation, "Type of import item is invalid"), {});
      }
      ordinals.insert(ordinalOf(entry->ItemID()));
      for (const auto& part : entry->Parts().value_or(AssetItem<>::PartList::value_type())) {
        if (!part) continue;
        if (!types.ToType(part->TypeGuid)) {
          return op->Complete(ErrorOf(Error::E_InvalidOperation, "Type of import item part is invalid"), {});
        }
        ordinals.insert(ordinalOf(part->PartID));
      }
      entries.push_back(item);
    }
    if (ordinals.empty()) return op->Complete(Error::NoError(), {});
    if (ordinals.size() > 1) {
      return op->Complete(ErrorOf(Error::E_InvalidOperation, "Unable to import more then one AssetLibrary"), {});
    }
    const std::int32_t ordinal = *ordinals.begin();
    // The last argument tells whether the library was loaded for this import: one that was there
    // before must stay loaded afterwards.
    if (IsLibraryLoaded(ordinal)) return ImportEntries(op, std::move(entries), ordinal, false);
    auto loaded = Answer<bool>(op, [this, op, entries, ordinal](const Error&, bool added) {
      if (!added) {
        return op->Complete(
            ErrorOf(Error::E_NotFound, "Unable to load library with ordinal " + std::to_string(ordinal)), {});
      }
      ImportEntries(op, entries, ordinal, true);
    });
    LoadLibrary(ordinal, true, true, [loaded](bool added) { loaded(Error::NoError(), added); });
  });
}

// Plans the assets, creates the missing folders, saves through SaveRoad and then deletes the old
// files that the save did not replace. The steps end through finish, which settles the borrowed
// registrations and the library before it completes the operation.
void Project<void>::ImportEntries(const OperationPtr<ProjectItems>& op, ProjectItems entries, std::int32_t ordinal,
                                  bool loadedForImport) {
  auto items = std::make_shared<ComponentItems>(*this);
  // The library's objects are the library-aware map's.
  IAssetDB<std::int64_t>& found = m_libraryDB ? static_cast<IAssetDB<std::int64_t>&>(*m_libraryDB) : AssetDB();
  auto steps = std::make_shared<ImportSteps<std::int64_t>>(*items, State(), found);
  for (const ItemPtr& item : entries) {
    auto& entry = static_cast<ImportItem&>(*item);
    // An entry without a part list keeps no value, while one whose listed parts are all missing
    // gets an empty list; the plan can tell the two apart.
    std::optional<std::vector<std::int64_t>> parts;
    if (const AssetItem<>::PartList list = entry.Parts()) {
      parts.emplace();
      for (const auto& part : *list) {
        if (part) parts->push_back(part->PartID);
      }
    }
    steps->Plan({.source = item, .id = entry.ItemID(), .parts = std::move(parts), .object = entry.Object.Get()});
  }
  // The save checks and writes its objects through the component's own map: one apart from the library-aware map
  // lends them their library identifiers for the save.
  auto lent = std::make_shared<std::vector<std::int64_t>>();
  // When both names mean the same map, the library's objects are in it already and nothing has to
  // be lent.
  if (&found != &AssetDB()) {
    const typename SaveSteps<std::int64_t>::Request request = steps->SaveRequest();
    for (std::size_t i = 0; i < request.objects.size(); ++i) {
      const std::int64_t id = GetID(*(*request.existing)[i]);
      // An identifier that is mapped already is neither registered nor noted in lent, so settle
      // does not remove a registration that was not made here.
      if (!request.objects[i] || AssetDB().IsMapped(id)) continue;
      AssetDB().RegisterStaticResource(ordinal, id, request.objects[i].Get());
      lent->push_back(id);
    }
  }
  // Until the storage wrote the assets a failure takes them out of the tree again; the library loaded for the
  // import goes however it ends, before the completion, or after it for a failure raised past the steps below.
  auto written = std::make_shared<bool>(false);
  // Called by finish and again by op->then. The exchange empties lent the first time, so the
  // registrations are taken back once, and released lets the library go a single time.
  auto settle = [this, alive = Alive(), items, steps, written, lent, ordinal, loadedForImport,
                 released = std::make_shared<bool>(false)](const Error& e) {
    if (!*alive) return;
    if (e.HasError() && !*written) steps->Undo();
    for (std::int64_t id : std::exchange(*lent, {})) AssetDB().UnregisterStaticResource(id);
    if (!loadedForImport || std::exchange(*released, true)) return;
    if (m_libraryDB) m_libraryDB->UnloadLibrary(ordinal);
    ReleaseBundle(ordinal);
  };
  // finish is passed by when Answer fails the operation after an exception; this covers that way
  // out, still before the next operation starts.
  op->then = [settle](const Error& e, const ProjectItems&) { settle(e); };
  auto finish = [op, settle](const Error& e, const ProjectItems& saved) {
    settle(e);
    op->Complete(e, e.HasError() ? ProjectItems() : saved);
  };
  auto save = [this, op, steps, written, finish] {
    // SaveRoad throws when one of its first checks fails, before it has a reply to answer with;
    // finish then settles the import and reports the exception as the operation's Error.
    try {
      SaveRoad(op, steps->SaveRequest(), [this, op, steps, written, finish](const Error& e, const ProjectItems& saved) {
        if (e.HasError()) return finish(e, {});
        *written = true;
        // Saved first: the storage replaces each file whole, so only the old files the save did not rewrite go.
        std::vector<std::string> stale = steps->StalePaths();
        if (stale.empty()) return finish(e, saved);
        // written is true by now, so a failed deletion is reported as an error but does not take
        // the saved assets out of the tree again.
        Storage().Delete(State().ProjectPath(), std::move(stale),
                         Answer<>(op, [finish, saved](const Error& deleted) { finish(deleted, saved); }));
      });
    } catch (...) {
      finish(FailureOf(std::current_exception()), {});
    }
  };
  // Folders must exist before files are saved into them; without new ones the storage is not asked
  // and the save starts directly.
  if (steps->FolderNames().empty()) return save();
  Storage().Create(State().ProjectPath(), steps->FolderParents(), steps->FolderNames(),
                   Answer<>(op, [save, finish](const Error& e) {
                     if (e.HasError()) return finish(e, {});
                     save();
                   }));
}

// The template's bodies stand here, so these two lines provide the code for both identifier types;
// Project<void> builds on the 64-bit one.
template class Project<std::int64_t>;
template class Project<Formats::Guid>;

}  // namespace Arbelt::QvSL
