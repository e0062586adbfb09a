/*
 * Wraps file work in tasks. An operation builds its work through Files() on the caller's thread
 * and gives it to OnPool, which counts it as pending, runs it on a pool worker and lets the task
 * complete on the main thread. The count lives in a shared FileWorkInFlight, so a work item can
 * outlast the storage, and WaitForFileWork blocks until it reaches zero. The root-path members and
 * CreateFoldersAsync yield once instead of using the pool, and are not counted.
 */
#include "project_store/FileSystemStorageAsync.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

#include "core/IOC.h"
#include "platform/engine/AppFolders.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ThreadPool.h"
#include "project_store/StorageFileWork.h"

namespace Arbelt::QvSL {

// Owned jointly by the storage and its work items. Whichever goes last frees it, so a worker can
// still count down after the storage is destroyed.
template <StoreID TID>
struct FileSystemStorageAsync<TID>::FileWorkInFlight {
  // Guards pending and also the m_done flag of the work items that share this count.
  std::mutex mutex;
  // Notified only when pending falls to zero, not after each item.
  std::condition_variable idle;
  int pending = 0;
};

namespace {

using VornEngine::Debug;

// One work item counted from its start until it has run, or until the pool drops it unrun.
template <class Count>
class PendingFileWork {
 public:
  // Counts up under the lock, so a waiter that looks afterwards sees this item even if no worker
  // has started it.
  explicit PendingFileWork(std::shared_ptr<Count> count) : m_count(std::move(count)) {
    const std::lock_guard lock(m_count->mutex);
    ++m_count->pending;
  }
  // Covers the item that is dropped unrun; after a normal run Done has already counted down and
  // this call changes nothing.
  ~PendingFileWork() { Done(); }
  // A copy would count down a second time for a single count up.
  PendingFileWork(const PendingFileWork&) = delete;
  PendingFileWork& operator=(const PendingFileWork&) = delete;
  // Counts down once, however often it is called. With two items pending, the first Done takes the
  // count to 1; the destructor's later call finds m_done set and leaves it at 1.
  void Done() {
    const std::lock_guard lock(m_count->mutex);
    if (std::exchange(m_done, true)) return;
    if (--m_count->pending == 0) m_count->idle.notify_all();
  }

 private:
  std::shared_ptr<Count> m_count;
  bool m_done = false;
};

// Being a coroutine, it takes the work by value so that the frame owns it across the suspension.
template <class F>
VornEngine::Task<std::invoke_result_t<F&>> RunOnPool(F work) {
  co_return co_await VornEngine::ThreadPool::RunOnPool(std::move(work));
}

// The file work of one operation as one work item on the pool; the task completes on the main thread. It counts as
// pending from the call, not from when the task is first awaited.
template <class Count, class F>
VornEngine::Task<std::invoke_result_t<F&>> OnPool(const std::shared_ptr<Count>& count, F work) {
  // OnPool is deliberately a plain function, not a coroutine: the count goes up before it returns,
  // and its reference parameter is not used after that. The pending item is held by shared pointer
  // because it can be neither copied nor moved, while the closure must move into the task.
  return RunOnPool([pending = std::make_shared<PendingFileWork<Count>>(count), work = std::move(work)]() mutable {
    // Counts down as soon as the work ends, by return or by exception. Relying on the destructor
    // alone would keep the item pending for as long as the closure is stored somewhere. The return
    // value is already built when this runs.
    struct Finish {
      PendingFileWork<Count>& pending;
      ~Finish() { pending.Done(); }
    } finish{*pending};
    return work();
  });
}

}  // namespace

template <StoreID TID>
FileSystemStorageAsync<TID>::FileSystemStorageAsync()
    : FileSystemStorageAsync(VornEngine::AppFolders::ResolveDataFolder().string() + "/") {}

// The serializer is resolved once here, so one registered later is not picked up, unlike in the
// callback form. Temp is neither cleared nor created.
template <StoreID TID>
FileSystemStorageAsync<TID>::FileSystemStorageAsync(std::string rootPath)
    : m_rootPath(std::move(rootPath)),
      m_serializer(QvCommon::IOC::Resolve<ISerializer>()),
      m_inFlight(std::make_shared<FileWorkInFlight>()) {
  Debug::LogFormat("RootPath : {0}", m_rootPath);
}

// Returns at once when nothing is pending. The count falls on the worker when the file work ends,
// which can be before the task completes on the main thread. Do not call it from inside one of
// this storage's own work items: it would wait for the count that item holds.
template <StoreID TID>
void FileSystemStorageAsync<TID>::WaitForFileWork() const {
  std::unique_lock lock(m_inFlight->mutex);
  // The predicate is checked under the lock before sleeping and after each wake-up, so neither an
  // early notification nor a spurious one is mistaken for idle.
  m_inFlight->idle.wait(lock, [&] { return m_inFlight->pending == 0; });
}

template <StoreID TID>
StorageFileWork<TID> FileSystemStorageAsync<TID>::Files() const {
  return StorageFileWork<TID>(m_rootPath, m_serializer);
}

// ---- Projects ----

template <StoreID TID>
VornEngine::Task<std::string> FileSystemStorageAsync<TID>::GetRootPathAsync() {
  // The root is read after the yield, so a change made in between is the one returned. The storage
  // must outlive the suspended task.
  co_await VornEngine::Dispatcher::Yield();
  co_return m_rootPath;
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::SetRootPathAsync(std::string rootPath) {
  co_await VornEngine::Dispatcher::Yield();
  // Takes effect only once the task resumes. Operations called before then still build their work
  // with the old root, so await this first.
  m_rootPath = std::move(rootPath);
}

template <StoreID TID>
VornEngine::Task<std::vector<typename FileSystemStorageAsync<TID>::InfoPtr>>
 FileSystemStorageAsync<TID>::GetProjectsAsync(Token) {
  // The unnamed token is not consulted: once called, the file work runs whether or not the caller
  // cancels.
  return OnPool(m_inFlight, Files().GetProjects());
}

template <StoreID TID>
VornEngine::Task<typename FileSystemStorageAsync<TID>::InfoPtr>
FileSystemStorageAsync<TID>::CreateProjectAsync(std::string projectPath, Token) {
  // The work is built before OnPool is entered, so a refusal thrown there leaves the pending count
  // untouched.
  return OnPool(m_inFlight, Files().CreateProject(std::move(projectPath)));
}

template <StoreID TID>
VornEngine::Task<std::pair<typename FileSystemStorageAsync<TID>::InfoPtr,
                           std::vector<typename FileSystemStorageAsync<TID>::BundlePtr>>>
 FileSystemStorageAsync<TID>::GetOrCreateProjectAsync(std::string projectPath, Token) {
  return OnPool(m_inFlight, Files().GetOrCreateProject(std::move(projectPath)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::CopyProjectAsync(std::string projectPath, std::string targetPath,
                                                                 Token) {
  return OnPool(m_inFlight, Files().CopyProject(std::move(projectPath), std::move(targetPath)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::ExportProjectAsync(std::string projectPath, std::string targetPath,
                                                                   Token) {
  return OnPool(m_inFlight, Files().ExportProject(std::move(projectPath), std::move(targetPath)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::ImportProjectAsync(std::string projectPath, std::string sourcePath,
                                                                   Token) {
  return OnPool(m_inFlight, Files().ImportProject(std::move(projectPath), std::move(sourcePath)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::DeleteProjectAsync(std::string projectPath, Token) {
  return OnPool(m_inFlight, Files().DeleteProject(std::move(projectPath)));
}

template <StoreID TID>
VornEngine::Task<typename FileSystemStorageAsync<TID>::ItemPtr>
FileSystemStorageAsync<TID>::GetProjectTreeAsync(std::string projectPath, Token) {
  return OnPool(m_inFlight, Files().GetProjectTree(std::move(projectPath)));
}

template <StoreID TID>
VornEngine::Task<typename FileSystemStorageAsync<TID>::Previews>
FileSystemStorageAsync<TID>::GetPreviewsAsync(std::string projectPath, Paths assetPaths, Token) {
  return OnPool(m_inFlight, Files().GetPreviews(std::move(projectPath), std::move(assetPaths)));
}

template <StoreID TID>
VornEngine::Task<std::vector<typename FileSystemStorageAsync<TID>::Previews>>
 FileSystemStorageAsync<TID>::GetPreviewsPerFolderAsync(std::string projectPath, Paths folderPaths, Token ct) {
  return GetPreviewsPerFolderAsync(std::move(projectPath), std::move(folderPaths), std::string(), std::move(ct));
}

template <StoreID TID>
VornEngine::Task<std::vector<typename FileSystemStorageAsync<TID>::Previews>>
 FileSystemStorageAsync<TID>::GetPreviewsPerFolderAsync(std::string projectPath, Paths folderPaths,
                                                       std::string searchPattern, Token) {
  return OnPool(m_inFlight,
                Files().GetPreviewsPerFolder(std::move(projectPath), std::move(folderPaths), std::move(searchPattern)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::SaveAsync(std::string projectPath, Paths folderPaths,
                                                          ProjectItems items,
                                                          Records persistentObjects, InfoPtr projectInfo,
                                                          bool previewOnly, Token) {
  // No failure policy is passed, so the default of Save decides what happens when an asset fails.
  return OnPool(m_inFlight, Files().Save(std::move(projectPath), std::move(folderPaths), std::move(items),
                             std::move(persistentObjects),
                              std::move(projectInfo), previewOnly));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::SaveAsync(std::string projectPath, BundlePtr assetBundleInfo,
                                                          InfoPtr projectInfo, Token) {
  return OnPool(m_inFlight, Files().Save(std::move(projectPath), std::move(assetBundleInfo), std::move(projectInfo)));
}

template <StoreID TID>
VornEngine::Task<typename FileSystemStorageAsync<TID>::Records>
FileSystemStorageAsync<TID>::LoadAsync(std::string projectPath, ProjectItems items,
                                       std::vector<const Reflection::TypeInfo*> types, Token ct) {
  // The token travels into the work itself, so a cancellation can take effect between assets while
  // the item is already running on the pool.
  return OnPool(m_inFlight, Files().Load(std::move(projectPath), std::move(items), std::move(types), std::move(ct)));
}

template <StoreID TID>
VornEngine::Task<typename FileSystemStorageAsync<TID>::BundlePtr>
FileSystemStorageAsync<TID>::LoadAsync(std::string projectPath, std::string bundleName, Token) {
  return OnPool(m_inFlight, Files().Load(std::move(projectPath), std::move(bundleName)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::MoveAsync(std::string projectPath, Paths paths, Paths names,
                                                          std::string targetPath, Token) {
  return OnPool(m_inFlight,
                Files().Move(std::move(projectPath), std::move(paths), std::move(names), std::move(targetPath)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::DeleteAsync(std::string projectPath, Paths paths, Token) {
  return OnPool(m_inFlight, Files().Delete(std::move(projectPath), std::move(paths)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::RenameAsync(std::string projectPath, Paths paths, Paths oldNames,
                                                            Paths names, Token) {
  return OnPool(m_inFlight,
                Files().Rename(std::move(projectPath), std::move(paths), std::move(oldNames), std::move(names)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::CreateFoldersAsync(std::string projectPath, Paths paths, Paths names,
                                                                   Token) {
  // The lambda captures nothing and takes the work as a parameter on purpose. The closure is a
  // temporary that dies with this statement, so captures would dangle after the first suspension,
  // while parameters are kept in the coroutine frame.
  return [](typename StorageFileWork<TID>::template Work<void> work) -> VornEngine::Task<> {
    co_await VornEngine::Dispatcher::Yield();
    // Runs on the caller's loop and outside the pending count, so WaitForFileWork does not wait
    // for it.
    work();
  }(Files().CreateFolders(std::move(projectPath), std::move(paths), std::move(names)));
}

template <StoreID TID>
VornEngine::Task<typename FileSystemStorageAsync<TID>::Record>
FileSystemStorageAsync<TID>::GetValueAsync(std::string projectPath, std::string key,
                                       const Reflection::TypeInfo* type, Token) {
  return OnPool(m_inFlight, Files().GetValue(std::move(projectPath), std::move(key), type));
}

template <StoreID TID>
VornEngine::Task<typename FileSystemStorageAsync<TID>::Records>
FileSystemStorageAsync<TID>::GetValuesAsync(std::string projectPath, std::string searchPattern,
                                       const Reflection::TypeInfo* type, Token) {
  return OnPool(m_inFlight, Files().GetValues(std::move(projectPath), std::move(searchPattern), type));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::SetValueAsync(std::string projectPath, std::string key,
                                                              Record persistentObject, Token) {
  // Each call is a separate work item and nothing here orders them, so await this task before
  // reading the same key back.
  return OnPool(m_inFlight, Files().SetValue(std::move(projectPath), std::move(key), std::move(persistentObject)));
}

template <StoreID TID>
VornEngine::Task<> FileSystemStorageAsync<TID>::DeleteValueAsync(std::string projectPath, std::string key, Token) {
  return OnPool(m_inFlight, Files().DeleteValue(std::move(projectPath), std::move(key)));
}

// Must stay below the member definitions, because an explicit instantiation covers only the
// members defined by that point.
template class FileSystemStorageAsync<std::int64_t>;
template class FileSystemStorageAsync<Formats::Guid>;

}  // namespace Arbelt::QvSL
