/*
 * Turns file work into callback-style operations. An operation first has Files() build the work
 * from its arguments on the caller's thread, then passes it with the callback to a Queue overload,
 * which fits the result to the callback's shape. From there QueueUserWorkItem runs Attempt on the
 * pool, where exceptions become an Error plus an optional log line, and posts the outcome back to
 * the main thread. CreateProject bypasses this path and finishes before it returns. The root path
 * is read when an operation is called, so SetRootPath affects the calls made after it.
 */
#include "project_store/FileSystemStorage.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "core/IOC.h"
#include "platform/device/Files.h"
#include "platform/engine/AppFolders.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ThreadPool.h"
#include "project_store/StorageException.h"

namespace Arbelt::QvSL {
namespace {

using Device::Files;
using VornEngine::Debug;

// What a failed piece of work reports: its error, and the line logged on the main thread when the failure was no
// storage condition but an escaped exception.
struct Failure {
  Error error;
  // Empty means nothing is logged; deliver tests this field, not the error.
  std::string log;
};
using FailureOf = std::function<Failure(const std::exception&)>;

// Sorts a failure by type. A StorageException keeps its own code and text and leaves the log
// empty, so conditions such as an existing project reach only the callback. Anything else becomes
// E_Exception, with its message used both as the error text and as the log line.
Failure AsFailure(const std::exception& e) {
  if (const auto* storage = dynamic_cast<const StorageException*>(&e)) {
    Error error(storage->ErrorCode());
    error.ErrorText = storage->what();
    return {error, ""};
  }
  Error error(Error::E_Exception);
  error.ErrorText = e.what();
  return {error, e.what()};
}

// The result of one run as it crosses threads. R must be default-constructible, because a failed
// run still carries an R{}.
template <class R>
struct Outcome {
  Error error;
  R result{};
  std::string log;
};

// Folds success or failure into one value. Only exceptions derived from std::exception are
// converted. failureOf is called inside the handler, so it can inspect the live exception.
template <class R>
Outcome<R> Attempt(const std::function<R()>& work, const FailureOf& failureOf) {
  try {
    return {Error::NoError(), work(), ""};
  } catch (const std::exception& e) {
    Failure failure = failureOf(e);
    // The callback gets an empty result beside the error, such as a null pointer or an empty
    // vector, so it must check the error first.
    return {std::move(failure.error), R{}, std::move(failure.log)};
  }
}

// Runs the work on the pool and posts its outcome to the main thread; without an engine, both at once here.
template <class R>
void QueueUserWorkItem(std::function<R()> work, std::function<void(const Error&, R)> done,
                       FailureOf failureOf = AsFailure) {
  // Logging comes before the test of done, so a failure is logged even when no callback was given.
  // The outcome is a non-const reference because its result is moved out: deliver it once.
  auto deliver = [done = std::move(done)](Outcome<R>& outcome) {
    if (!outcome.log.empty()) Debug::LogError(outcome.log);
    if (done) done(outcome.error, std::move(outcome.result));
  };
  // Without an engine the callback has already run when the operation returns, and an exception
  // thrown by the callback goes straight to the caller.
  if (VornEngine::Engine::TryCurrent() == nullptr) {
    Outcome<R> outcome = Attempt(work, failureOf);
    deliver(outcome);
    return;
  }
  VornEngine::ThreadPool::Current().QueueWorkItem(
      [work = std::move(work), deliver = std::move(deliver), failureOf = std::move(failureOf)] {
        // The shared pointer spares copying the result with the posted lambda, and still gives
        // deliver a mutable outcome although the lambda's own captures are const.
        auto outcome = std::make_shared<Outcome<R>>(Attempt(work, failureOf));
        VornEngine::Dispatcher::BeginInvoke([outcome, deliver] { deliver(*outcome); });
      });
}

// The forms of result the callbacks take: none, one, or a pair handed out as two.
void Queue(std::function<void()> work, StorageEventHandler<> callback, FailureOf failureOf = AsFailure) {
  // Outcome cannot hold a void member, so work without a result returns std::monostate, which the
  // wrapper drops.
  QueueUserWorkItem<std::monostate>(
      [work = std::move(work)] {
        work();
        return std::monostate();
      },
      [callback = std::move(callback)](const Error& error, std::monostate) {
        // The test in deliver sees only this wrapper, which is never empty, so a missing callback
        // has to be caught here.
        if (callback) callback(error);
      },
      std::move(failureOf));
}
template <class R>
void Queue(std::function<R()> work, StorageEventHandler<R> callback, FailureOf failureOf = AsFailure) {
  QueueUserWorkItem<R>(std::move(work), std::move(callback), std::move(failureOf));
}
// The pair travels as one result and is split only at delivery. After a failure both halves are
// default values. This overload takes no failure mapping and uses AsFailure.
template <class A, class B>
void Queue(std::function<std::pair<A, B>()> work, StorageEventHandler<A, B> callback) {
  QueueUserWorkItem<std::pair<A, B>>(std::move(work),
                                     [callback = std::move(callback)](const Error& error, std::pair<A, B> result) {
                                       if (callback) callback(error, std::move(result.first), std::move(result.second));
                                     });
}

// Null entries stay null and keep their place: {a, null, b} gives three entries with the second
// null, so results can still be matched by position.
template <class TID>
std::vector<std::shared_ptr<Preview<>>> Untyped(const std::vector<std::shared_ptr<Preview<TID>>>& typed) {
  std::vector<std::shared_ptr<Preview<>>> previews;
  previews.reserve(typed.size());
  for (const auto& preview : typed) previews.push_back(preview ? std::make_shared<Preview<>>(*preview) : nullptr);
  return previews;
}

}  // namespace

template <StoreID TID>
FileSystemStorage<TID>::FileSystemStorage()
    : FileSystemStorage(VornEngine::AppFolders::ResolveDataFolder().string() + "/") {}

// Clears and recreates Temp on the caller's thread before an operation can run. Constructing
// another storage on the same root empties the folder again; SetRootPath does neither for a new
// root.
template <StoreID TID>
FileSystemStorage<TID>::FileSystemStorage(std::string rootPath) : m_rootPath(std::move(rootPath)) {
  // Scratch files of an earlier run are never needed again.
  const std::string temp = Files::ChildPath(m_rootPath, "Temp");
  if (Files::DirectoryExists(temp)) Files::DeleteDirectory(temp);
  Files::CreateDirectory(temp);
  Debug::LogFormat("RootPath : {0}", m_rootPath);
}

// Shares its name with the Device helper used in the constructor. Lookup before "::" ignores
// functions, so Files::ChildPath still finds the helper while Files() calls this method.
template <StoreID TID>
StorageFileWork<TID> FileSystemStorage<TID>::Files() const {
  return StorageFileWork<TID>(m_rootPath, QvCommon::IOC::Resolve<ISerializer>());
}

// Runs the work on the caller's thread, so the callback has returned before this call does. Only a
// StorageException is turned into an Error. The callback stands outside the try, so an exception
// of its own is not mistaken for a storage failure.
template <StoreID TID>
void FileSystemStorage<TID>::CreateProject(std::string projectPath, StorageEventHandler<InfoPtr> callback) {
  InfoPtr info;
  Error error;
  try {
    // The second pair of parentheses runs the work that the first call built. If either throws,
    // info stays null.
    info = Files().CreateProject(std::move(projectPath))();
  } catch (const StorageException& e) {
    error = AsFailure(e).error;
  }
  if (callback) callback(error, std::move(info));
}

template <StoreID TID>
void FileSystemStorage<TID>::CopyProject(std::string projectPath, std::string targetPath,
                                         StorageEventHandler<> callback) {
  // The work is built while the arguments are evaluated, so a refusal thrown there leaves nothing
  // queued and the callback uncalled.
  Queue(Files().CopyProject(std::move(projectPath), std::move(targetPath)), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::ExportProject(std::string projectPath, std::string targetPath,
                                           StorageEventHandler<> callback) {
  Queue(Files().ExportProject(std::move(projectPath), std::move(targetPath)), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::ImportProject(std::string projectPath, std::string sourcePath,
                                           StorageEventHandler<> callback) {
  // projectPath is copied, not moved, because the failure mapping below still needs it for its
  // message.
  auto work = Files().ImportProject(projectPath, std::move(sourcePath));
  Queue(std::move(work), std::move(callback), [projectPath](const std::exception& e) {
    Failure failure = AsFailure(e);
    // Only the text changes, the code stays: for the path "Demo" the callback gets E_AlreadyExist
    // with "Project Demo already exist".
    if (failure.error.ErrorCode == Error::E_AlreadyExist) {
      failure.error.ErrorText = fmt::format("Project {0} already exist", projectPath);
    }
    return failure;
  });
}

template <StoreID TID>
void FileSystemStorage<TID>::DeleteProject(std::string projectPath, StorageEventHandler<> callback) {
  Queue(Files().DeleteProject(std::move(projectPath)), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::GetProjects(StorageEventHandler<std::vector<InfoPtr>> callback) {
  Queue(Files().GetProjects(), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::GetProject(std::string projectPath,
                                        StorageEventHandler<InfoPtr, std::vector<BundlePtr>> callback) {
  // The work returns a pair, which selects the overload that hands the callback two separate
  // arguments.
  Queue(Files().GetOrCreateProject(std::move(projectPath)), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::GetProjectTree(std::string projectPath, StorageEventHandler<ItemPtr> callback) {
  Queue(Files().GetProjectTree(std::move(projectPath)), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::GetPreviews(std::string projectPath, Paths assetPaths,
                                         StorageEventHandler<Previews> callback) {
  // The conversion is part of the work, so it runs on the pool and its failures are reported like
  // those of the file reads. Queue needs the explicit type because a lambda gives it nothing to
  // deduce R from.
  Queue<Previews>([work = Files().GetPreviews(std::move(projectPath), std::move(assetPaths))] {
    return Untyped(work());
  }, std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::GetPreviews(std::string projectPath, Paths folderPaths,
                                         StorageEventHandler<std::vector<Previews>> callback) {
  GetPreviews(std::move(projectPath), std::move(folderPaths), std::string(), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::GetPreviews(std::string projectPath, Paths folderPaths, std::string searchPattern,
                                         StorageEventHandler<std::vector<Previews>> callback) {
  Queue<std::vector<Previews>>(
      [work = Files().GetPreviewsPerFolder(std::move(projectPath), std::move(folderPaths), std::move(searchPattern))] {
        std::vector<Previews> folders;
        for (const auto& typed : work()) folders.push_back(Untyped(typed));
        return folders;
      },
      std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::Save(std::string projectPath, Paths folderPaths, ProjectItems assetItems,
                                  Records persistentObjects, InfoPtr projectInfo, bool previewOnly,
                                  StorageEventHandler<> callback) {
  // Checked before the work is built and thrown to the caller: three items with two records are
  // refused, unless previewOnly is set, which skips the comparison.
  if (!previewOnly && assetItems.size() != persistentObjects.size()) {
    throw VornEngine::ArgumentException("The items and their records differ in number.", "assetItems");
  }
  // The failure policy is named here, while the task form's SaveAsync leaves it to the default of
  // Save.
  Queue(Files().Save(std::move(projectPath), std::move(folderPaths), std::move(assetItems),
                     std::move(persistentObjects), std::move(projectInfo), previewOnly,
                     StorageFileWork<TID>::OnAssetFailure::WriteTheProjectRecord),
        std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::Save(std::string projectPath, BundlePtr assetBundleInfo, InfoPtr projectInfo,
                                  StorageEventHandler<> callback) {
  Queue(Files().Save(std::move(projectPath), std::move(assetBundleInfo), std::move(projectInfo)),
        std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::Load(std::string projectPath, ProjectItems assetItems,
                                  std::vector<const Reflection::TypeInfo*> types,
                                  StorageEventHandler<Records> callback) {
  // The last argument is a default token: this form gives callers no means to cancel a load.
  auto work = Files().Load(std::move(projectPath), std::move(assetItems), std::move(types), {});
  // Load failures can arrive wrapped, with the real cause inside. Failures without an inner
  // exception keep the plain mapping; the others are reported by their cause.
  Queue(std::move(work), std::move(callback), [](const std::exception& e) {
    Failure failure = AsFailure(e);
    const auto* storage = dynamic_cast<const StorageException*>(&e);
    if (storage == nullptr || !storage->InnerException()) return failure;
    try {
      // An exception_ptr shows its type only when rethrown. The StorageException handler must come
      // first, since the std::exception one would take those too.
      std::rethrow_exception(storage->InnerException());
    } catch (const StorageException& cause) {
      // A fresh Error replaces the wrapper's code and text, and the empty log keeps a missing file
      // out of the error log.
      if (cause.ErrorCode() == Error::E_NotFound) return Failure{Error(Error::E_NotFound), ""};
      failure.error.ErrorText = cause.what();
    } catch (const std::exception& cause) {
      failure.error.ErrorText = cause.what();
    }
    // Must follow the handlers, which have put the cause's text into ErrorText. A wrapper "Unable
    // to load asset: X" around "bad data" logs "Unable to load asset: X -> got exception: bad data
    // ".
    failure.log = fmt::format("{0} -> got exception: {1} ", e.what(), failure.error.ErrorText);
    return failure;
  });
}

template <StoreID TID>
void FileSystemStorage<TID>::Load(std::string projectPath, std::string bundleName,
                                  StorageEventHandler<BundlePtr> callback) {
  Queue(Files().Load(std::move(projectPath), std::move(bundleName)), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::Delete(std::string projectPath, Paths paths, StorageEventHandler<> callback) {
  Queue(Files().Delete(std::move(projectPath), std::move(paths)), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::Move(std::string projectPath, Paths paths, Paths names, std::string targetPath,
                                  StorageEventHandler<> callback) {
  Queue(Files().Move(std::move(projectPath), std::move(paths), std::move(names), std::move(targetPath)),
        std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::Rename(std::string projectPath, Paths paths, Paths oldNames, Paths names,
                                    StorageEventHandler<> callback) {
  Queue(Files().Rename(std::move(projectPath), std::move(paths), std::move(oldNames), std::move(names)),
        std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::Create(std::string projectPath, Paths paths, Paths names,
                                    StorageEventHandler<> callback) {
  // Folder creation goes through the pool here, whereas CreateFoldersAsync runs it on the caller's
  // loop.
  Queue(Files().CreateFolders(std::move(projectPath), std::move(paths), std::move(names)), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::GetValue(std::string projectPath, std::string key, const Reflection::TypeInfo* type,
                                      StorageEventHandler<Record> callback) {
  Queue(Files().GetValue(std::move(projectPath), std::move(key), type), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::GetValues(std::string projectPath, std::string searchPattern,
                                       const Reflection::TypeInfo* type, StorageEventHandler<Records> callback) {
  Queue(Files().GetValues(std::move(projectPath), std::move(searchPattern), type), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::SetValue(std::string projectPath, std::string key, Record persistentObject,
                                      StorageEventHandler<> callback) {
  Queue(Files().SetValue(std::move(projectPath), std::move(key), std::move(persistentObject)), std::move(callback));
}

template <StoreID TID>
void FileSystemStorage<TID>::DeleteValue(std::string projectPath, std::string key, StorageEventHandler<> callback) {
  Queue(Files().DeleteValue(std::move(projectPath), std::move(key)), std::move(callback));
}

// The member bodies are visible only in this source, so these are the identifier types that link.
// Another type needs a line here and a matching extern declaration in the header.
template class FileSystemStorage<std::int64_t>;
template class FileSystemStorage<Formats::Guid>;

}  // namespace Arbelt::QvSL
