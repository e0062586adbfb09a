/*
 * Offers the task-based project store through callbacks, events and handles. An operation starts a
 * store task with the facade's cancellation token and gives it to one of the Report helpers: Watch
 * awaits the task and tells the callback, while the returned handle looks at the same task.
 * Queries of state and the small utilities go straight to the store and answer at once. Relay
 * subscribes to the store's events at construction and raises the facade's own from them,
 * independently of the callbacks. Dispose ends the relaying and cancels the token; from then on
 * Project() throws.
 */
#include "project_store/ProjectAsyncWrapper.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "project_store/IStorageAsync.h"
#include "project_store/StorageException.h"
#include "project_store/TaskBasedProjectAsyncOperation.h"

namespace Arbelt::QvSL {

namespace {

template <class R = void>
using Task = VornEngine::Task<R>;

// The callback's Error: the handle's code, with the failure's type beside its message.
Error CallbackError(const std::exception_ptr& failure) {
  // FailureToError picks the code; the text is then rebuilt as type name, colon and message, so
  // "No storage is registered." arrives with the name of its exception type in front. The failure
  // must not be null, since it is rethrown; Watch calls this only when there is one.
  Error error = TaskBasedProjectAsyncOperation<>::FailureToError(failure);
  try {
    // Rethrowing is the way to reach the exception behind the pointer. One that is no
    // std::exception ends in the empty handler below and keeps the text FailureToError gave it.
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    error.ErrorText = fmt::format("{0}: {1}", VornEngine::ExceptionTypeName(e), e.what());
  } catch (...) {
  }
  return error;
}

// Turns a task's failure into a pointer that can be kept and tested, null standing for success.
// The task should have ended before this is asked, which Watch sees to by awaiting it first.
template <class R>
std::exception_ptr FailureOf(const Task<R>& task) {
  try {
    task.ThrowIfFailed();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// The AssetItem members, in order.
ProjectItems AssetItemsOf(const ProjectItems& items) {
  // Folders and null entries fail the cast and are dropped, so the result can be shorter than the
  // input: [folder, asset, null] gives [asset]. Do not match its positions with those of the
  // input.
  ProjectItems assets;
  for (const auto& item : items) {
    if (std::dynamic_pointer_cast<AssetItem<>>(item)) assets.push_back(item);
  }
  return assets;
}

// Keeps positions: entry i belongs to items[i], and is null for a null item or for one without a
// living parent. Move and CreateFolders pair the result with their items by index, so nothing may
// be skipped here.
ProjectItems ParentsOf(const ProjectItems& items) {
  ProjectItems parents;
  parents.reserve(items.size());
  for (const auto& item : items) parents.push_back(item ? item->Parent.lock() : nullptr);
  return parents;
}

}  // namespace

// Keeps plain pointers to the store and the scene manager and owns neither, so both must stay
// alive until Dispose. The scene manager may be null: the two new-scene events are then never
// raised from here, and ClearScene and CreateNewScene throw.
template <class TID>
ProjectAsyncWrapper<TID>::ProjectAsyncWrapper(Store& project, IRuntimeSceneManager* sceneManager)
    : m_projectAsync(&project), m_sceneManager(sceneManager) {
  if (m_sceneManager) {
    m_connections.emplace_back(m_sceneManager->NewSceneCreating().Subscribe([this] { m_newSceneCreating.Raise(Error::NoError()); }));
    m_connections.emplace_back(m_sceneManager->NewSceneCreated().Subscribe([this] { m_newSceneCreated.Raise(Error::NoError()); }));
  }
  Relay();
}

// Every handler captures this, so the subscriptions must not outlive the facade; they are
// collected in m_connections for Dispose to drop. The events follow the store and not the facade's
// methods: work started on the store directly reaches the facade's listeners as well.
template <class TID>
void ProjectAsyncWrapper<TID>::Relay() {
  IProjectEvents& e = m_projectAsync->Events();
  const Error& ok = Error::NoError();
  // Leaves out the sender and passes on the argument object only, so the handlers below deal with
  // nothing but the payload.
  auto relay = [this](auto& event, auto handler) {
    m_connections.emplace_back(event.Subscribe(
        [handler](IProjectAsync*, const auto& args) { handler(args); }));
  };
  // Used for the save and load events, the two whose HasError is looked at here. Their listeners
  // learn by E_Failed that something failed but not what; the message goes to the callback of the
  // operation, by way of CallbackError.
  auto failedIf = [](bool hasError) { return hasError ? Error(Error::E_Failed) : Error::NoError(); };
  relay(e.GetProjectsCompleted(), [this, &ok](const ProjectEventArgs<std::vector<InfoPtr>>& a) {
    m_listProjectsCompleted.Raise(ok, a.Payload);
  });
  relay(e.CreateProjectCompleted(), [this, &ok](const ProjectEventArgs<InfoPtr>& a) {
    m_createProjectCompleted.Raise(ok, a.Payload);
  });
  relay(e.OpenProjectCompleted(), [this, &ok](const ProjectEventArgs<InfoPtr>& a) {
    m_openProjectCompleted.Raise(ok, a.Payload);
  });
  // Listeners get one name of the pair: the second for a copy, the first for an export or import.
  relay(e.CopyProjectCompleted(), [this, &ok](const ProjectEventArgs<TwoNames>& a) {
    m_copyProjectCompleted.Raise(ok, a.Payload.second);
  });
  relay(e.ExportProjectCompleted(), [this, &ok](const ProjectEventArgs<TwoNames>& a) {
    m_exportProjectCompleted.Raise(ok, a.Payload.first);
  });
  relay(e.ImportProjectCompleted(), [this, &ok](const ProjectEventArgs<TwoNames>& a) {
    m_importProjectCompleted.Raise(ok, a.Payload.first);
  });
  relay(e.DeleteProjectCompleted(), [this, &ok](const ProjectEventArgs<std::string>& a) {
    m_deleteProjectCompleted.Raise(ok, a.Payload);
  });
  relay(e.CloseProjectCompleted(), [this, &ok](const ProjectEventArgs<std::string>&) { m_closeProjectCompleted.Raise(ok); });
  relay(e.BeginSave(), [this, &ok](const ProjectEventArgs<std::vector<SavedObject>>& a) {
    // A scene handed to a save is no engine object: the callback form hands out the objects only.
    VornObjects objects;
    for (const SavedObject& saved : a.Payload) {
      if (const auto* object = std::get_if<VornEngine::Ref<VornEngine::Object>>(&saved)) objects.push_back(*object);
    }
    m_beginSave.Raise(ok, objects);
  });
  // The item list is cut down to asset items, so listeners may get fewer items than the store
  // reported; the flag beside it goes through unchanged.
  relay(e.SaveCompleted(), [this, failedIf](const ProjectEventArgs<std::pair<ProjectItems, bool>>& a) {
    m_saveCompleted.Raise(failedIf(a.HasError), AssetItemsOf(a.Payload.first), a.Payload.second);
  });
  relay(e.BeginLoad(), [this, &ok](const ProjectEventArgs<ProjectItems>& a) {
    m_beginLoad.Raise(ok, AssetItemsOf(a.Payload));
  });
  relay(e.LoadCompleted(), [this, failedIf](const ProjectEventArgs<std::pair<ProjectItems, VornObjects>>& a) {
    m_loadCompleted.Raise(failedIf(a.HasError), AssetItemsOf(a.Payload.first), a.Payload.second);
  });
  relay(e.UnloadAllCompleted(), [this, &ok](const ProjectEventArgs<>&) { m_unloadCompleted.Raise(ok); });
  // One store event feeds two facade events, in this order: first with all the new items, folders
  // included, then with the asset items alone. A listener on both is told twice about the same
  // duplication.
  relay(e.DuplicateCompleted(), [this, &ok](const ProjectEventArgs<std::pair<ProjectItems, ProjectItems>>& a) {
    m_duplicateItemsCompleted.Raise(ok, a.Payload.second);
    m_duplicateCompleted.Raise(ok, AssetItemsOf(a.Payload.second));
  });
  relay(e.CreateFoldersCompleted(), [this, &ok](const ProjectEventArgs<ProjectItems>& a) {
    m_createCompleted.Raise(ok, a.Payload);
  });
  // The two lists change places on the way out: the payload's second becomes the first argument.
  // Keep the swap when touching this line, as both lists have the same type and the compiler would
  // not notice a mistake.
  relay(e.MoveCompleted(), [this, &ok](const ProjectEventArgs<std::pair<ProjectItems, ProjectItems>>& a) {
    m_moveCompleted.Raise(ok, a.Payload.second, a.Payload.first);
  });
  // The facade's event carries a single item. Of several renamed together only the first is
  // reported, and an empty payload gives null, so listeners must be ready for that.
  relay(e.RenameCompleted(), [this, &ok](const ProjectEventArgs<ProjectItems>& a) {
    m_renameCompleted.Raise(ok, a.Payload.empty() ? nullptr : a.Payload.front());
  });
  // Both events are raised from the store's completed event, one right after the other with the
  // same items. Listeners of the first therefore run ahead of those of the second, but not ahead
  // of the deletion.
  relay(e.DeleteCompleted(), [this, &ok](const ProjectEventArgs<ProjectItems>& a) {
    m_beforeDeleteCompleted.Raise(ok, a.Payload);
    m_deleteCompleted.Raise(ok, a.Payload);
  });
  relay(e.ImportCompleted(), [this, &ok](const ProjectEventArgs<ProjectItems>& a) {
    m_importCompleted.Raise(ok, AssetItemsOf(a.Payload));
  });
}

// The flag is cleared after Dispose, so a callback that the cancellation sets off within Dispose
// is still made. Watching coroutines share ownership of m_watching, so one that resumes after the
// facade is gone can still read the flag and then stops without calling anything.
template <class TID>
ProjectAsyncWrapper<TID>::~ProjectAsyncWrapper() {
  Dispose();
  m_watching->alive = false;
}

// May be called more than once: a null store pointer marks the facade as disposed, and later calls
// return at once. Callbacks of running operations are not silenced by this, only by the
// destructor, so they can still report, for instance, a cancelled task.
template <class TID>
void ProjectAsyncWrapper<TID>::Dispose() {
  if (!m_projectAsync) return;
  // The subscriptions and pointers go before the token is cancelled. Code that the cancellation
  // runs straight away then finds a facade already disposed, with no store event relayed any more.
  m_connections.clear();
  m_projectAsync = nullptr;
  m_sceneManager = nullptr;
  m_cts.Cancel();
}

// The one gate to the store, and the check for use after Dispose. Some methods below call it just
// for that check, before they do anything that could fail in another way or only later.
template <class TID>
typename ProjectAsyncWrapper<TID>::Store& ProjectAsyncWrapper<TID>::Project() const {
  if (!m_projectAsync) throw VornEngine::InvalidOperationException("The project facade is disposed.");
  return *m_projectAsync;
}

// ---- Running an operation ----

template <class TID>
template <class R>
void ProjectAsyncWrapper<TID>::Watch(Task<R> task, std::function<void(const Error&, const Task<R>&)> done) {
  // Counted before the coroutine starts: if the task has ended already, the coroutine may run to
  // its end within this call, and its decrement has to find the increment done.
  ++m_watching->running;
  // The lambda captures nothing and takes all it needs as parameters, which are copied into the
  // coroutine's frame. Captures would live in the lambda object, a temporary that is destroyed
  // when this statement ends, while the coroutine may still be waiting.
  [](std::shared_ptr<Watching> watching, Task<R> task,
     std::function<void(const Error&, const Task<R>&)> done) -> Task<> {
    co_await task.WhenCompleted();
    // Goes down even when the facade is gone, and before the callback is made, so a callback does
    // not find its own operation among the running ones.
    --watching->running;
    // Read also when nobody is told: a failure read by no one is logged as unobserved.
    std::exception_ptr failure = FailureOf(task);
    // The functions given as done can capture the facade, as the one in GetAssetItemsIn does. Past
    // this check it still exists.
    if (!watching->alive) co_return;
    if (done) done(failure ? CallbackError(failure) : Error::NoError(), task);
  }(m_watching, std::move(task), std::move(done))
      .Forget();
}

// R is what the task yields, V what the caller is given, and result converts one to the other.
// Result can run several times, once for the callback and again when the handle is polled, so it
// must not use up the task's value. The two fallbacks are separate: onFailure goes to the callback
// next to the error, handleOnFailure to whoever polls the handle.
template <class TID>
template <class V, class R>
IProject::Handle<V> ProjectAsyncWrapper<TID>::Report(Task<R> task, ProjectEventHandler<V> callback,
                                                     std::function<V(const Task<R>&)> result, V onFailure,
                                                     V handleOnFailure) {
  Watch<R>(task, [callback, result, onFailure](const Error& error, const Task<R>& done) {
    if (callback) callback(error, error.HasError() ? onFailure : result(done));
  });
  // A task that is still running counts as not successful, so polling early gives handleOnFailure
  // too. That value alone does not tell a failure from an operation in progress.
  std::function<V()> polled = [task, result, handleOnFailure] {
    return task.IsCompletedSuccessfully() ? result(task) : handleOnFailure;
  };
  return std::make_shared<TaskBasedProjectAsyncOperation<V>>(task, std::move(polled));
}

// For tasks whose result is handed on as it is. On failure the callback gets onFailure, while the
// handle gives a default-made R whatever onFailure was.
template <class TID>
template <class R>
IProject::Handle<R> ProjectAsyncWrapper<TID>::ReportResult(Task<R> task, ProjectEventHandler<R> callback,
                                                           R onFailure) {
  return Report<R, R>(std::move(task), std::move(callback), [](const Task<R>& done) { return done.Result(); },
                      std::move(onFailure), R{});
}

// For operations whose answer is known beforehand, mostly the caller's own argument. The same
// value goes out on success and on failure: after a failed DeleteProject the callback still gets
// the project's name, beside the error. Callers must therefore look at the error and not at the
// value.
template <class TID>
template <class V, class R>
IProject::Handle<V> ProjectAsyncWrapper<TID>::ReportValue(Task<R> task, ProjectEventHandler<V> callback, V value) {
  return Report<V, R>(std::move(task), std::move(callback), [value](const Task<R>&) { return value; }, value, value);
}

// For operations without a value. Watch runs even when the callback is empty, so callers that pass
// {} still have the failure read.
template <class TID>
IProject::Handle<> ProjectAsyncWrapper<TID>::ReportDone(Task<> task, ProjectEventHandler<> callback) {
  Watch<void>(task, [callback](const Error& error, const Task<>&) {
    if (callback) callback(error);
  });
  return std::make_shared<TaskBasedProjectAsyncOperation<>>(std::move(task));
}

// ---- State and utilities ----

template <class TID>
bool ProjectAsyncWrapper<TID>::IsOpened() {
  return Project().State().IsOpened();
}

template <class TID>
IProject::InfoPtr ProjectAsyncWrapper<TID>::ProjectInfo() {
  return Project().State().ProjectInfo();
}

template <class TID>
IProject::ItemPtr ProjectAsyncWrapper<TID>::Root() {
  return Project().State().RootFolder();
}

// Null when no scene is loaded, and also when the item the store keeps is not an asset item.
template <class TID>
IProject::AssetItemPtr ProjectAsyncWrapper<TID>::LoadedScene() {
  return std::dynamic_pointer_cast<AssetItem<>>(Project().State().LoadedScene());
}

template <class TID>
void ProjectAsyncWrapper<TID>::SetLoadedScene(AssetItemPtr item) {
  Project().State().SetLoadedScene(std::move(item));
}

template <class TID>
bool ProjectAsyncWrapper<TID>::IsStatic(const ItemPtr& item) {
  return Project().Utils().IsStatic(item);
}

template <class TID>
bool ProjectAsyncWrapper<TID>::IsScene(const ItemPtr& item) {
  return Project().Utils().IsScene(item);
}

template <class TID>
const Reflection::TypeInfo* ProjectAsyncWrapper<TID>::ToType(const AssetItemPtr& assetItem) {
  return Project().Utils().ToType(assetItem);
}

template <class TID>
Formats::Guid ProjectAsyncWrapper<TID>::ToGuid(const Reflection::TypeInfo* type) {
  return Project().Utils().ToGuid(type);
}

template <class TID>
Reflection::Value ProjectAsyncWrapper<TID>::ToPersistentID(VornEngine::Object* object) {
  return Project().Utils().ToPersistentID(object);
}

template <class TID>
Reflection::Value ProjectAsyncWrapper<TID>::ToPersistentID(const ItemPtr& item) {
  return Project().Utils().ToPersistentID(item);
}

template <class TID>
void ProjectAsyncWrapper<TID>::SetPersistentID(const ItemPtr& item, Reflection::Value id) {
  Project().Utils().SetPersistentID(item, std::move(id));
}

template <class TID>
Reflection::Value ProjectAsyncWrapper<TID>::ToPersistentID(const std::shared_ptr<Preview<>>& preview) {
  return Reflection::Value(preview->ItemID);
}

template <class TID>
void ProjectAsyncWrapper<TID>::SetPersistentID(const std::shared_ptr<Preview<>>& preview, Reflection::Value id) {
  preview->ItemID = id.Get<std::int64_t>();
}

template <class TID>
Reflection::Value ProjectAsyncWrapper<TID>::FromPersistentID(Reflection::Value id, const Reflection::TypeInfo& type) {
  return Project().Utils().FromPersistentID(std::move(id), type);
}

template <class TID>
Reflection::Value ProjectAsyncWrapper<TID>::FromPersistentID(const ItemPtr& item, const Reflection::TypeInfo& type) {
  return Project().Utils().FromProjectItem(item, type);
}

template <class TID>
std::int64_t ProjectAsyncWrapper<TID>::ToID(VornEngine::Object* object) {
  return ToPersistentID(object).template Get<std::int64_t>();
}

template <class TID>
Reflection::Value ProjectAsyncWrapper<TID>::FromID(std::int64_t id, const Reflection::TypeInfo& type) {
  return FromPersistentID(Reflection::Value(id), type);
}

// Null both for an object the store has no item for and for an item that is no asset item.
template <class TID>
IProject::AssetItemPtr ProjectAsyncWrapper<TID>::ToAssetItem(VornEngine::Object* object) {
  return std::dynamic_pointer_cast<AssetItem<>>(Project().Utils().ToProjectItem(object));
}

template <class TID>
ProjectItems ProjectAsyncWrapper<TID>::GetDependantAssetItems(ProjectItems assetItems) {
  return AssetItemsOf(Project().Utils().GetProjectItemsDependentOn(std::move(assetItems)));
}

template <class TID>
VornObjects ProjectAsyncWrapper<TID>::FindDeepDependencies(VornEngine::Object* object) {
  return Project().Utils().FindDeepDependencies(object);
}

template <class TID>
std::string ProjectAsyncWrapper<TID>::GetExt(VornEngine::Object* object) {
  return Project().Utils().GetExt(object);
}

template <class TID>
std::string ProjectAsyncWrapper<TID>::GetExt(const Reflection::TypeInfo* type) {
  return Project().Utils().GetExt(type);
}

template <class TID>
std::string ProjectAsyncWrapper<TID>::GetUniqueName(std::string name, std::vector<std::string> names) {
  return Project().Utils().GetUniqueName(std::move(name), std::move(names));
}

template <class TID>
std::string ProjectAsyncWrapper<TID>::GetUniqueName(std::string name, const Reflection::TypeInfo* type, ItemPtr folder,
                                                    bool noSpace) {
  return Project().Utils().GetUniqueName(std::move(name), type, std::move(folder), noSpace);
}

template <class TID>
std::string ProjectAsyncWrapper<TID>::GetUniqueName(std::string name, std::string ext, ItemPtr folder, bool noSpace) {
  return Project().Utils().GetUniqueName(std::move(name), std::move(ext), std::move(folder), noSpace);
}

template <class TID>
std::string ProjectAsyncWrapper<TID>::GetUniquePath(std::string path, const Reflection::TypeInfo* type, ItemPtr folder,
                                                    bool noSpace) {
  return Project().Utils().GetUniquePath(std::move(path), type, std::move(folder), noSpace);
}

// Needs the scene manager given at construction; the store itself is not used.
template <class TID>
void ProjectAsyncWrapper<TID>::ClearScene() {
  // Checks for disposal first. Dispose clears the scene manager pointer as well, so without this
  // line a disposed facade would complain of a missing scene manager instead.
  Project();
  if (!m_sceneManager) throw VornEngine::InvalidOperationException("The project facade has no scene manager.");
  m_sceneManager->ClearScene();
}

template <class TID>
void ProjectAsyncWrapper<TID>::CreateNewScene() {
  Project();
  if (!m_sceneManager) throw VornEngine::InvalidOperationException("The project facade has no scene manager.");
  m_sceneManager->CreateNewScene();
}

// Waits with the facade's token, so Dispose also cancels a wait for the lock that is still going
// on.
template <class TID>
QvCommon::YieldLock ProjectAsyncWrapper<TID>::Lock() {
  return QvCommon::YieldLock(Project().LockAsync(m_cts.Token()));
}

// Returns a copy, whereas the store gives a reference to a map that it forgets when a project is
// unloaded. The caller's map stays valid after that but does not follow later changes.
template <class TID>
std::map<std::int32_t, std::string> ProjectAsyncWrapper<TID>::GetStaticAssetLibraries() {
  return Project().AssetLibraryIDToLibraryName();
}

// Runs to its end in this call, directly on the store: there is no handle, no callback and no
// token, and an exception reaches the caller as it is.
template <class TID>
void ProjectAsyncWrapper<TID>::UnloadImportItems(ItemPtr importItemsRoot) {
  Project().UnloadImportItems(std::move(importItemsRoot));
}

// ---- Projects ----

template <class TID>
IProject::Handle<std::vector<IProject::InfoPtr>> ProjectAsyncWrapper<TID>::GetProjects(
    ProjectEventHandler<std::vector<InfoPtr>> callback) {
  return ReportResult(Safe().GetProjectsAsync(m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<IProject::InfoPtr> ProjectAsyncWrapper<TID>::CreateProject(std::string project,
                                                                           ProjectEventHandler<InfoPtr> callback) {
  return ReportResult(Safe().CreateProjectAsync(std::move(project), m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<IProject::InfoPtr> ProjectAsyncWrapper<TID>::OpenProject(std::string project,
                                                                         ProjectEventHandler<InfoPtr> callback) {
  return OpenProject(std::move(project), OpenProjectFlags::Default, std::move(callback));
}

template <class TID>
IProject::Handle<IProject::InfoPtr> ProjectAsyncWrapper<TID>::OpenProject(std::string project, OpenProjectFlags flags,
                                                                         ProjectEventHandler<InfoPtr> callback) {
  return ReportResult(Safe().OpenProjectAsync(std::move(project), flags, m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<std::string> ProjectAsyncWrapper<TID>::CopyProject(std::string project, std::string targetProject,
                                                                   ProjectEventHandler<std::string> callback) {
  // targetProject is copied into the call and moved only afterwards, because it is also the value
  // reported to the callback. The methods below that use ReportValue keep their argument in the
  // same way; moving it into the store call would leave an empty value to report.
  Task<> task = Safe().CopyProjectAsync(std::move(project), targetProject, m_cts.Token());
  return ReportValue(std::move(task), std::move(callback), std::move(targetProject));
}

template <class TID>
IProject::Handle<std::string> ProjectAsyncWrapper<TID>::DeleteProject(std::string project,
                                                                     ProjectEventHandler<std::string> callback) {
  Task<> task = Safe().DeleteProjectAsync(project, m_cts.Token());
  return ReportValue(std::move(task), std::move(callback), std::move(project));
}

// The callback is given the project's name and not the path written to.
template <class TID>
IProject::Handle<std::string> ProjectAsyncWrapper<TID>::ExportProject(std::string project, std::string targetPath,
                                                                     ProjectEventHandler<std::string> callback) {
  Task<> task = Safe().ExportProjectAsync(project, std::move(targetPath), m_cts.Token());
  return ReportValue(std::move(task), std::move(callback), std::move(project));
}

template <class TID>
IProject::Handle<std::string> ProjectAsyncWrapper<TID>::ImportProject(std::string project, std::string sourcePath,
                                                                     bool overwrite,
                                                                     ProjectEventHandler<std::string> callback) {
  Task<> task = Safe().ImportProjectAsync(project, std::move(sourcePath), overwrite, m_cts.Token());
  return ReportValue(std::move(task), std::move(callback), std::move(project));
}

template <class TID>
void ProjectAsyncWrapper<TID>::CloseProject() {
  // The handle is dropped, so the caller learns of the end through the relayed close event. A
  // failure is still read by Watch but is not passed to anyone.
  ReportDone(Safe().CloseProjectAsync(m_cts.Token()), {});
}

// ---- Assets ----

template <class TID>
IProject::Handle<IProject::Previews> ProjectAsyncWrapper<TID>::GetPreviews(ProjectItems assetItems,
                                                                          ProjectEventHandler<Previews> callback) {
  // The items are passed as a copy because the pairing below needs them again once the bytes have
  // arrived.
  Task<std::vector<PreviewBytes>> task = Safe().GetPreviewsAsync(assetItems, m_cts.Token());
  // Joins bytes and items by position, so both lists must have the same length; if they differ,
  // the result is empty rather than wrongly matched. With three items and three byte blocks,
  // previews[2] holds the bytes of assetItems[2]. An entry that is no AssetItem<TID> keeps its
  // place, with its identifier left unset. Each run builds new Preview objects, so the callback
  // and the handle do not share them.
  auto pair = [this, assetItems](const Task<std::vector<PreviewBytes>>& done) {
    const std::vector<PreviewBytes> bytes = done.Result();
    Previews previews;
    if (bytes.size() != assetItems.size()) return previews;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      auto preview = std::make_shared<Preview<>>();
      // Chosen at compile time, since the identifier goes to a different field for each type: the
      // branch not taken would not compile, as a Guid does not fit ItemID.
      if constexpr (std::is_same_v<TID, std::int64_t>) {
        if (auto asset = std::dynamic_pointer_cast<AssetItem<TID>>(assetItems[i])) preview->ItemID = asset->ID;
      } else {
        if (auto asset = std::dynamic_pointer_cast<AssetItem<TID>>(assetItems[i])) preview->ItemGUID = asset->ID;
      }
      preview->PreviewData = bytes[i];
      previews.push_back(std::move(preview));
    }
    return previews;
  };
  return Report<Previews, std::vector<PreviewBytes>>(std::move(task), std::move(callback), pair, {}, {});
}

// Always throws, straight to the caller, and without touching the callback.
template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::GetAssetItems(ProjectItems,
                                                                       ProjectEventHandler<ProjectItems>) {
  throw VornEngine::NotSupportedException("Asset items are listed by folder: use GetAssetItemsIn.");
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::GetAssetItemsIn(ProjectItems folders,
                                                                         ProjectEventHandler<ProjectItems> callback) {
  // Wraps the callback so that the facade's event follows it, on failure as well and also when no
  // callback was given. This event comes from here and not from Relay, so the overload with a
  // search pattern, called directly, does not raise it.
  ProjectEventHandler<ProjectItems> thenEvent = [this, callback](const Error& error, const ProjectItems& items) {
    if (callback) callback(error, items);
    m_getAssetItemsCompleted.Raise(error, items);
  };
  return GetAssetItemsIn(std::move(folders), std::string(), std::move(thenEvent));
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::GetAssetItemsIn(ProjectItems folders,
                                                                         std::string searchPattern,
                                                                         ProjectEventHandler<ProjectItems> callback) {
  return ReportResult(Safe().GetAssetItemsAsync(std::move(folders), std::move(searchPattern), m_cts.Token()),
                      std::move(callback));
}

template <class TID>
IProject::Handle<VornObjects> ProjectAsyncWrapper<TID>::GetDependencies(VornEngine::Object* object,
                                                                        bool exceptMappedObject,
                                                                        ProjectEventHandler<VornObjects> callback) {
  return ReportResult(Safe().GetDependenciesAsync(object, exceptMappedObject, m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::Save(ProjectItems assetItems, VornObjects objects,
                                                              ProjectEventHandler<ProjectItems> callback) {
  // The items are copied because they are also what is reported: the caller gets back the list it
  // passed in, unfiltered, and not one returned by the store.
  Task<> task = Safe().SaveAsync(assetItems, std::move(objects), m_cts.Token());
  return ReportValue(std::move(task), std::move(callback), std::move(assetItems));
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::Save(ProjectItems parentFolders,
                                                              std::vector<PreviewBytes> previewData,
                                                              VornObjects objects,
                                                              std::optional<std::vector<std::string>> nameOverrides,
                                                              ProjectEventHandler<ProjectItems> callback) {
  // Stands for the longer overload with isUserAction set to true.
  return Save(std::move(parentFolders), std::move(previewData), std::move(objects), std::move(nameOverrides), true,
              std::move(callback));
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::Save(ProjectItems parentFolders,
                                                              std::vector<PreviewBytes> previewData,
                                                              VornObjects objects,
                                                              std::optional<std::vector<std::string>> nameOverrides,
                                                              bool isUserAction,
                                                              ProjectEventHandler<ProjectItems> callback) {
  Task<ProjectItems> task = Safe().SaveAsync(std::move(parentFolders), std::move(previewData), std::move(objects),
                                             std::move(nameOverrides), isUserAction, m_cts.Token());
  // The store returns the saved items, which are cut down to asset items both for the callback and
  // for the handle.
  return Report<ProjectItems, ProjectItems>(
      std::move(task), std::move(callback), [](const Task<ProjectItems>& done) { return AssetItemsOf(done.Result()); },
      {}, {});
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::SavePreview(ProjectItems assetItems,
                                                                     ProjectEventHandler<ProjectItems> callback) {
  Task<> task = Safe().SavePreviewsAsync(assetItems, m_cts.Token());
  return ReportValue(std::move(task), std::move(callback), std::move(assetItems));
}

// Runs the same store operation as DuplicateItems but reports the asset items only. Duplicating a
// folder therefore copies it, while the folder's own item is missing from this result; use
// DuplicateItems when it is needed.
template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::Duplicate(ProjectItems assetItems,
                                                                   ProjectEventHandler<ProjectItems> callback) {
  return Report<ProjectItems, ProjectItems>(
      Safe().DuplicateAsync(std::move(assetItems), m_cts.Token()), std::move(callback),
      [](const Task<ProjectItems>& done) { return AssetItemsOf(done.Result()); }, {}, {});
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::DuplicateItems(ProjectItems items,
                                                                        ProjectEventHandler<ProjectItems> callback) {
  return ReportResult(Safe().DuplicateAsync(std::move(items), m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<VornObjects> ProjectAsyncWrapper<TID>::Load(ProjectItems assetItems,
                                                             ProjectEventHandler<VornObjects> callback) {
  return ReportResult(Safe().LoadAsync(std::move(assetItems), m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<> ProjectAsyncWrapper<TID>::Unload(ProjectEventHandler<> callback) {
  return ReportDone(Safe().UnloadAllAsync(m_cts.Token()), std::move(callback));
}

// Only the start is visible to the caller: neither a handle nor an error comes back once the task
// is running.
template <class TID>
void ProjectAsyncWrapper<TID>::Unload(ProjectItems assetItems) {
  ReportDone(Safe().UnloadAsync(std::move(assetItems), m_cts.Token()), {});
}

template <class TID>
IProject::Handle<IProject::ItemPtr> ProjectAsyncWrapper<TID>::LoadImportItems(std::string path, bool isBuiltIn,
                                                                             ProjectEventHandler<ItemPtr> callback) {
  return ReportResult(Safe().LoadImportItemsAsync(std::move(path), isBuiltIn, m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::Import(ProjectItems importItems,
                                                                ProjectEventHandler<ProjectItems> callback) {
  return Report<ProjectItems, ProjectItems>(
      Safe().ImportAsync(std::move(importItems), m_cts.Token()), std::move(callback),
      [](const Task<ProjectItems>& done) { return AssetItemsOf(done.Result()); }, {}, {});
}

// Works in two steps, finding or making the folder under the store's lock and then creating the
// prefab in it. Failures here, a wrong path among them, end up in the task and so in the handle of
// CreatePrefab. The facade may be disposed or destroyed while this waits, so store and token are
// taken into locals first and no member is used after the first co_await.
template <class TID>
VornEngine::Task<> ProjectAsyncWrapper<TID>::CreatePrefabAsync(std::string folderPath,
                                                               VornEngine::Ref<VornEngine::SceneObject> prefab,
                                                               bool includeDeps, PreviewMaker createPreview) {
  Store& store = Project();
  VornEngine::CancellationToken token = m_cts.Token();
  ItemPtr folder;
  {
    // The lock covers the change to the folder tree and is let go at the end of this block, before
    // CreatePrefabsAsync is awaited. Holding it longer would stall for good if that call waits for
    // the same lock.
    QvCommon::LockReleaser releaser = co_await store.LockAsync(token);
    if (ItemPtr root = store.State().RootFolder()) folder = root->GetOrCreateFolder(folderPath);
  }
  // Folder is null when there is no root folder, that is without an open project. A path that
  // leads to an asset is refused as well, because a prefab needs a folder to go into.
  if (!folder || std::dynamic_pointer_cast<AssetItem<>>(folder)) {
    throw VornEngine::ArgumentException("No folder at " + folderPath, "folderPath");
  }
  // Named, not braced in the call: the compiler mishandles braced lists among a co_await's arguments.
  ProjectItems folders{folder};
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> prefabs{prefab};
  co_await store.Safe().CreatePrefabsAsync(std::move(folders), std::move(prefabs), includeDeps,
                                           std::move(createPreview), token);
}

template <class TID>
IProject::Handle<> ProjectAsyncWrapper<TID>::CreatePrefab(std::string folderPath, VornEngine::SceneObject* prefab,
                                                          bool includeDeps, PreviewMaker createPreview) {
  // Makes a disposed facade throw here, at the caller. The same exception raised inside the
  // coroutine would be stored in the task and show up only through the handle.
  Project();
  return ReportDone(CreatePrefabAsync(std::move(folderPath), VornEngine::Ref<VornEngine::SceneObject>(prefab),
                                      includeDeps, std::move(createPreview)),
                    {});
}

// ---- Tree edits ----

template <class TID>
IProject::Handle<IProject::ItemPtr> ProjectAsyncWrapper<TID>::CreateFolder(ItemPtr folder,
                                                                          ProjectEventHandler<ItemPtr> callback) {
  // The item passed in serves as a description: its name and its parent say what to create and
  // where, so it must not be null and should have its Parent set. The callback gets the item the
  // store returned, or null if it returned none.
  Task<ProjectItems> task = Safe().CreateFoldersAsync({folder->Parent.lock()}, {folder->Name().value_or("")}, m_cts.Token());
  return Report<ItemPtr, ProjectItems>(
      std::move(task), std::move(callback),
      [](const Task<ProjectItems>& done) {
        const ProjectItems created = done.Result();
        return created.empty() ? nullptr : created.front();
      },
      nullptr, nullptr);
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::CreateFolders(ProjectItems folders,
                                                                       ProjectEventHandler<ProjectItems> callback) {
  std::vector<std::string> names;
  // Names and parents are built in the same order and belong together by index. The entries must
  // not be null, as each one's name is read.
  for (const auto& folder : folders) names.push_back(folder->Name().value_or(""));
  return ReportResult(Safe().CreateFoldersAsync(ParentsOf(folders), std::move(names), m_cts.Token()),
                      std::move(callback));
}

// Expects the item to carry the new name already, with the old one passed beside it. The old name
// is put back before the store is asked, so the store starts from the state before the change. An
// item now called "Rock" with oldName "Stone" becomes "Stone" again, and RenameAsync is given
// "Rock".
template <class TID>
IProject::Handle<IProject::ItemPtr> ProjectAsyncWrapper<TID>::Rename(ItemPtr item, std::string oldName,
                                                                    ProjectEventHandler<ItemPtr> callback) {
  // Fetched before the item is touched, so that a failure to get it leaves the item's name as the
  // caller set it.
  IProjectAsyncSafe& safe = Safe();
  std::string newName = item->Name().value_or("");
  item->SetName(std::move(oldName));
  return ReportValue(safe.RenameAsync({item}, {std::move(newName)}, m_cts.Token()), std::move(callback), item);
}

template <class TID>
IProject::Handle<ProjectItems, ProjectItems> ProjectAsyncWrapper<TID>::Move(
    ProjectItems items, ItemPtr target, ProjectEventHandler<ProjectItems, ProjectItems> callback) {
  // Taken before the move starts, since afterwards the items' Parent no longer tells where they
  // came from. Both the callback and the handle get the items with their old parents, matched by
  // index, even when the move fails.
  ProjectItems oldParents = ParentsOf(items);
  Task<> task = Safe().MoveAsync(items, std::move(target), m_cts.Token());
  Watch<void>(task, [callback, items, oldParents](const Error& error, const Task<>&) {
    if (callback) callback(error, items, oldParents);
  });
  return std::make_shared<TaskBasedProjectAsyncOperation<ProjectItems, ProjectItems>>(std::move(task), items,
                                                                                       oldParents);
}

template <class TID>
IProject::Handle<ProjectItems> ProjectAsyncWrapper<TID>::Delete(ProjectItems items,
                                                                ProjectEventHandler<ProjectItems> callback) {
  Task<> task = Safe().DeleteAsync(items, m_cts.Token());
  return ReportValue(std::move(task), std::move(callback), std::move(items));
}

// Deletes files in the storage without touching the project's tree, so items that stand for them
// are not removed here. The releaser lives to the end of the coroutine, which keeps the store
// locked until the storage has finished. As in CreatePrefabAsync, no member is used after the
// first co_await.
template <class TID>
VornEngine::Task<> ProjectAsyncWrapper<TID>::DeleteFilesAsync(std::string projectPath, std::vector<std::string> files) {
  Store& store = Project();
  IStorageAsync<TID>* storage = QvCommon::IOC::Resolve<IStorageAsync<TID>>();
  if (!storage) throw VornEngine::InvalidOperationException("No storage is registered.");
  VornEngine::CancellationToken token = m_cts.Token();
  QvCommon::LockReleaser releaser = co_await store.LockAsync(token);
  co_await storage->DeleteAsync(std::move(projectPath), std::move(files), token);
}

template <class TID>
IProject::Handle<> ProjectAsyncWrapper<TID>::Delete(std::string projectPath, std::vector<std::string> files,
                                                    ProjectEventHandler<> callback) {
  // Reports disposal to the caller directly. A missing storage, by contrast, is found inside the
  // coroutine and comes through the handle and the callback.
  Project();
  return ReportDone(DeleteFilesAsync(std::move(projectPath), std::move(files)), std::move(callback));
}

// ---- Bundles and values ----

template <class TID>
IProject::Handle<std::vector<std::string>> ProjectAsyncWrapper<TID>::GetAssetBundles(
    ProjectEventHandler<std::vector<std::string>> callback) {
  return ReportResult(Safe().GetAssetBundlesAsync(m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<std::vector<Reflection::Value>> ProjectAsyncWrapper<TID>::GetValues(
    std::string searchPattern, const Reflection::TypeInfo& type,
    ProjectEventHandler<std::vector<Reflection::Value>> callback) {
  return ReportResult(Safe().GetValuesAsync(std::move(searchPattern), &type, m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<Reflection::Value> ProjectAsyncWrapper<TID>::GetValue(std::string key,
                                                                      const Reflection::TypeInfo& type,
                                                                      ProjectEventHandler<Reflection::Value> callback) {
  return ReportResult(Safe().GetValueAsync(std::move(key), &type, m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<> ProjectAsyncWrapper<TID>::SetValue(std::string key, Reflection::Value value,
                                                      ProjectEventHandler<> callback) {
  // Read in a statement of its own: the order in which arguments are evaluated is not fixed, so
  // asking for the type within the call could look at a value that has already been moved from.
  const Reflection::TypeInfo* type = value.Type();
  return ReportDone(Safe().SetValueAsync(std::move(key), type, std::move(value), m_cts.Token()), std::move(callback));
}

template <class TID>
IProject::Handle<> ProjectAsyncWrapper<TID>::DeleteValue(std::string key, ProjectEventHandler<> callback) {
  return ReportDone(Safe().DeleteValueAsync(std::move(key), nullptr, m_cts.Token()), std::move(callback));
}

// The member definitions are in a source file, so the class can be used with just the identifier
// types instantiated here. A further type needs its own line, and its own branch in GetPreviews,
// which treats whatever is not std::int64_t as a Guid.
template class ProjectAsyncWrapper<std::int64_t>;
template class ProjectAsyncWrapper<Formats::Guid>;

}  // namespace Arbelt::QvSL
