/*
 * Turns callback-form storage calls into tasks through one helper, Call, which makes a completion
 * source, gives the storage a handler that settles it, and returns the source's task. Apart from
 * the two root path members, the adapter's members reach Call directly or through an overload, and
 * differ in the storage member they name, the result types and an optional last step that reshapes
 * the results. Arguments are moved into the storage and results are moved out through the handler.
 * Calls have a source each, so those in flight at once share only the storage reference.
 */
#include "project_store/IStorageAdapterAsync.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/TaskCompletionSource.h"
#include "project_store/StorageException.h"

namespace Arbelt::QvSL {
namespace {

// The default last step, for callbacks whose single result already is the task's result.
struct Same {
  template <class V>
  V operator()(V value) const {
    return value;
  }
};
// Packs a two-result callback into the one value a task can carry, in the callback's order:
// (error, info, bundles) becomes {info, bundles}.
struct Both {
  template <class A, class B>
  std::pair<A, B> operator()(A first, B second) const {
    return {std::move(first), std::move(second)};
  }
};

// A fresh task and the callback that completes it with the results made into the task's result.
template <class T, class... R, class Start, class Result = Same>
VornEngine::Task<T> Call(VornEngine::CancellationToken ct, Start start, Result result = {}) {
  // The handler keeps a copy of this source while the task is taken from the local one, so the
  // code relies on copies sharing one state.
  VornEngine::TaskCompletionSource<T> source;
  // Everything is captured by value because the storage may call back long after Call has
  // returned. Neither the adapter nor the operation's arguments are captured, so a pending handler
  // does not depend on them.
  start(StorageEventHandler<R...>([source, ct, result](const Error& error, R... values) mutable {
    // The token is looked at once, when the storage reports: cancelling earlier does not end the
    // task sooner. The test comes first, so cancellation also wins over an error, whose code and
    // text are then dropped.
    if (ct.IsCancellationRequested()) {
      source.TrySetCanceled();
    } else if (error.HasError()) {
      // The exception is stored in the task and not thrown here, since a throw would land in the
      // storage code that invoked the callback.
      source.TrySetException(std::make_exception_ptr(StorageException(error.ErrorCode, error.ErrorText)));
    } else if constexpr (std::is_void_v<T>) {
      // The branch must be chosen at compile time: with T void there are no values, and calling
      // Same without an argument would not compile.
      source.TrySetResult();
    } else {
      source.TrySetResult(result(std::move(values)...));
    }
  }));
  // A storage that calls back before start returns is fine: the task is then handed out already
  // completed.
  return source.GetTask();
}

// Converts entry by entry into new objects and keeps null entries, so positions still match the
// storage's list: {a, null, b} gives {a', null, b'}.
template <class TID>
std::vector<std::shared_ptr<Preview<TID>>> Typed(const std::vector<std::shared_ptr<Preview<>>>& previews) {
  std::vector<std::shared_ptr<Preview<TID>>> typed;
  typed.reserve(previews.size());
  for (const auto& preview : previews) {
    typed.push_back(preview ? std::make_shared<Preview<TID>>(preview->template ConvertToGenericPreview<TID>())
                            : nullptr);
  }
  return typed;
}

}  // namespace

// The storage answers this directly, so there is no callback to wait for and the value is wrapped
// in a finished task.
template <StoreID TID>
VornEngine::Task<std::string> IStorageAdapterAsync<TID>::GetRootPathAsync() {
  return VornEngine::Task<std::string>::FromResult(m_storage.RootPath());
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::SetRootPathAsync(std::string rootPath) {
  m_storage.SetRootPath(std::move(rootPath));
  return VornEngine::Task<>::CompletedTask();
}

template <StoreID TID>
VornEngine::Task<std::vector<typename IStorageAdapterAsync<TID>::InfoPtr>> IStorageAdapterAsync<TID>::GetProjectsAsync(
    Token ct) {
  // The first type argument of Call is the task's result; those after it are the callback's
  // results and fix the handler's signature.
  return Call<std::vector<InfoPtr>, std::vector<InfoPtr>>(ct, [&](auto done) { m_storage.GetProjects(done); });
}

template <StoreID TID>
VornEngine::Task<typename IStorageAdapterAsync<TID>::InfoPtr> IStorageAdapterAsync<TID>::CreateProjectAsync(
    std::string projectPath, Token ct) {
  // Capturing by reference and moving out of the parameter is sound because Call runs this lambda
  // exactly once, before it returns.
  return Call<InfoPtr, InfoPtr>(ct, [&](auto done) { m_storage.CreateProject(std::move(projectPath), done); });
}

template <StoreID TID>
VornEngine::Task<std::pair<typename IStorageAdapterAsync<TID>::InfoPtr,
                           std::vector<typename IStorageAdapterAsync<TID>::BundlePtr>>>
IStorageAdapterAsync<TID>::GetOrCreateProjectAsync(std::string projectPath, Token ct) {
  // Served by the storage's GetProject, which creates a missing record. The callback has two
  // results, hence two types after the pair, and Both to join them.
  return Call<std::pair<InfoPtr, std::vector<BundlePtr>>, InfoPtr, std::vector<BundlePtr>>(
      ct, [&](auto done) { m_storage.GetProject(std::move(projectPath), done); }, Both());
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::CopyProjectAsync(std::string projectPath, std::string targetPath,
                                                               Token ct) {
  return Call<void>(ct, [&](auto done) { m_storage.CopyProject(std::move(projectPath), std::move(targetPath), done); });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::ExportProjectAsync(std::string projectPath, std::string targetPath,
                                                                 Token ct) {
  return Call<void>(ct,
                    [&](auto done) { m_storage.ExportProject(std::move(projectPath), std::move(targetPath), done); });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::ImportProjectAsync(std::string projectPath, std::string sourcePath,
                                                                 Token ct) {
  return Call<void>(ct,
                    [&](auto done) { m_storage.ImportProject(std::move(projectPath), std::move(sourcePath), done); });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::DeleteProjectAsync(std::string projectPath, Token ct) {
  return Call<void>(ct, [&](auto done) { m_storage.DeleteProject(std::move(projectPath), done); });
}

template <StoreID TID>
VornEngine::Task<typename IStorageAdapterAsync<TID>::ItemPtr> IStorageAdapterAsync<TID>::GetProjectTreeAsync(
    std::string projectPath, Token ct) {
  return Call<ItemPtr, ItemPtr>(ct, [&](auto done) { m_storage.GetProjectTree(std::move(projectPath), done); });
}

template <StoreID TID>
VornEngine::Task<typename IStorageAdapterAsync<TID>::Previews> IStorageAdapterAsync<TID>::GetPreviewsAsync(
    std::string projectPath, Paths assetPaths, Token ct) {
  using Untyped = typename IStorage<TID>::Previews;
  // The handler's type, built from Untyped, is what selects the flat-list overload of the
  // storage's GetPreviews; the last step then gives the previews their identifier type.
  return Call<Previews, Untyped>(
      ct, [&](auto done) { m_storage.GetPreviews(std::move(projectPath), std::move(assetPaths), done); },
      [](Untyped previews) { return Typed<TID>(previews); });
}

template <StoreID TID>
VornEngine::Task<std::vector<typename IStorageAdapterAsync<TID>::Previews>>
IStorageAdapterAsync<TID>::GetPreviewsPerFolderAsync(std::string projectPath, Paths folderPaths, Token ct) {
  // Goes through the pattern overload with an empty pattern, so the storage's own per-folder form
  // without a pattern is not called from here.
  return GetPreviewsPerFolderAsync(std::move(projectPath), std::move(folderPaths), std::string(), std::move(ct));
}

template <StoreID TID>
VornEngine::Task<std::vector<typename IStorageAdapterAsync<TID>::Previews>>
IStorageAdapterAsync<TID>::GetPreviewsPerFolderAsync(std::string projectPath, Paths folderPaths,
                                                     std::string searchPattern, Token ct) {
  using Untyped = std::vector<typename IStorage<TID>::Previews>;
  return Call<std::vector<Previews>, Untyped>(
      ct,
      [&](auto done) {
        m_storage.GetPreviews(std::move(projectPath), std::move(folderPaths), std::move(searchPattern), done);
      },
      [](Untyped folders) {
        // The outer list keeps one entry per list received, in the same order, even for an empty
        // one: lists of 3 and 0 previews come out as lists of 3 and 0.
        std::vector<Previews> typed;
        for (const auto& previews : folders) typed.push_back(Typed<TID>(previews));
        return typed;
      });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::SaveAsync(std::string projectPath, Paths folderPaths,
                                                        ProjectItems items, Records persistentObjects,
                                                        InfoPtr projectInfo, bool previewOnly, Token ct) {
  return Call<void>(ct, [&](auto done) {
    m_storage.Save(std::move(projectPath), std::move(folderPaths), std::move(items), std::move(persistentObjects),
                   std::move(projectInfo), previewOnly, done);
  });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::SaveAsync(std::string projectPath, BundlePtr assetBundleInfo,
                                                        InfoPtr projectInfo, Token ct) {
  return Call<void>(ct, [&](auto done) {
    m_storage.Save(std::move(projectPath), std::move(assetBundleInfo), std::move(projectInfo), done);
  });
}

template <StoreID TID>
VornEngine::Task<typename IStorageAdapterAsync<TID>::Records> IStorageAdapterAsync<TID>::LoadAsync(
    std::string projectPath, ProjectItems items, std::vector<const Reflection::TypeInfo*> types, Token ct) {
  return Call<Records, Records>(
      ct, [&](auto done) { m_storage.Load(std::move(projectPath), std::move(items), std::move(types), done); });
}

template <StoreID TID>
VornEngine::Task<typename IStorageAdapterAsync<TID>::BundlePtr> IStorageAdapterAsync<TID>::LoadAsync(
    std::string projectPath, std::string bundleName, Token ct) {
  return Call<BundlePtr, BundlePtr>(
      ct, [&](auto done) { m_storage.Load(std::move(projectPath), std::move(bundleName), done); });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::MoveAsync(std::string projectPath, Paths paths, Paths names,
                                                        std::string targetPath, Token ct) {
  return Call<void>(ct, [&](auto done) {
    m_storage.Move(std::move(projectPath), std::move(paths), std::move(names), std::move(targetPath), done);
  });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::DeleteAsync(std::string projectPath, Paths paths, Token ct) {
  return Call<void>(ct, [&](auto done) { m_storage.Delete(std::move(projectPath), std::move(paths), done); });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::RenameAsync(std::string projectPath, Paths paths, Paths oldNames,
                                                          Paths names, Token ct) {
  return Call<void>(ct, [&](auto done) {
    m_storage.Rename(std::move(projectPath), std::move(paths), std::move(oldNames), std::move(names), done);
  });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::CreateFoldersAsync(std::string projectPath, Paths paths, Paths names,
                                                                 Token ct) {
  // The storage's counterpart is named plain Create; it makes folders, not projects or assets.
  return Call<void>(
      ct, [&](auto done) { m_storage.Create(std::move(projectPath), std::move(paths), std::move(names), done); });
}

template <StoreID TID>
VornEngine::Task<typename IStorageAdapterAsync<TID>::Record> IStorageAdapterAsync<TID>::GetValueAsync(
    std::string projectPath, std::string key, const Reflection::TypeInfo* type, Token ct) {
  // The type travels as a raw pointer that nobody here owns, so it must stay valid for as long as
  // the storage uses it.
  return Call<Record, Record>(
      ct, [&](auto done) { m_storage.GetValue(std::move(projectPath), std::move(key), type, done); });
}

template <StoreID TID>
VornEngine::Task<typename IStorageAdapterAsync<TID>::Records> IStorageAdapterAsync<TID>::GetValuesAsync(
    std::string projectPath, std::string searchPattern, const Reflection::TypeInfo* type, Token ct) {
  return Call<Records, Records>(
      ct, [&](auto done) { m_storage.GetValues(std::move(projectPath), std::move(searchPattern), type, done); });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::SetValueAsync(std::string projectPath, std::string key,
                                                            Record persistentObject, Token ct) {
  return Call<void>(ct, [&](auto done) {
    m_storage.SetValue(std::move(projectPath), std::move(key), std::move(persistentObject), done);
  });
}

template <StoreID TID>
VornEngine::Task<> IStorageAdapterAsync<TID>::DeleteValueAsync(std::string projectPath, std::string key, Token ct) {
  return Call<void>(ct, [&](auto done) { m_storage.DeleteValue(std::move(projectPath), std::move(key), done); });
}

// The member definitions are visible only in this file, so these two instantiations supply the
// code for other users of the header. They must match its extern template lines; using the adapter
// with another identifier type would compile there but fail to link.
template class IStorageAdapterAsync<std::int64_t>;
template class IStorageAdapterAsync<Formats::Guid>;

}  // namespace Arbelt::QvSL
