#pragma once
// The file work of the file-system storage, shared by its task and callback fronts so both read and write the same
// layout in the same steps (FileSystemStorageAsync.h describes the layout). Each member checks its arguments at the
// call, throwing the refusals IStorageAsync lists before any file is touched, and returns the file work itself, which
// the front runs where it runs its work (on the pool, or on the caller's loop) and which throws on failure.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "project_store/ISerializer.h"
#include "project_store/IStorageAsync.h"
#include "project_store/StoragePaths.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class StorageFileWork {
 public:
  using Token = typename IStorageAsync<TID>::Token;
  using ItemPtr = typename IStorageAsync<TID>::ItemPtr;
  using InfoPtr = typename IStorageAsync<TID>::InfoPtr;
  using BundlePtr = typename IStorageAsync<TID>::BundlePtr;
  using Record = typename IStorageAsync<TID>::Record;
  using Records = typename IStorageAsync<TID>::Records;
  using Paths = typename IStorageAsync<TID>::Paths;
  using Previews = typename IStorageAsync<TID>::Previews;
  template <class R>
  using Work = std::function<R()>;

  // The serializer must outlive the returned work; the members that read or write records throw
  // InvalidOperationException at the call without one.
  StorageFileWork(std::string rootPath, ISerializer* serializer);

  Work<std::vector<InfoPtr>> GetProjects() const;
  // An existing project folder throws StorageException E_AlreadyExist at the call.
  Work<InfoPtr> CreateProject(std::string projectPath) const;
  Work<std::pair<InfoPtr, std::vector<BundlePtr>>> GetOrCreateProject(std::string projectPath) const;
  Work<void> CopyProject(std::string projectPath, std::string targetPath) const;
  Work<void> ExportProject(std::string projectPath, std::string targetPath) const;
  Work<void> ImportProject(std::string projectPath, std::string sourcePath) const;
  Work<void> DeleteProject(std::string projectPath) const;
  Work<ItemPtr> GetProjectTree(std::string projectPath) const;

  Work<Previews> GetPreviews(std::string projectPath, Paths assetPaths) const;
  Work<std::vector<Previews>> GetPreviewsPerFolder(std::string projectPath, Paths folderPaths,
                                                   std::string searchPattern) const;

  // What a save does when an asset fails: fail at once (files already written stay), or log it, skip the rest,
  // still write the project record (its identifier counter covers what was written) and then fail with
  // E_Exception and the cause's text.
  enum class OnAssetFailure { Fail, WriteTheProjectRecord };
  Work<void> Save(std::string projectPath, Paths folderPaths, ProjectItems items, Records persistentObjects,
                  InfoPtr projectInfo, bool previewOnly, OnAssetFailure onAssetFailure = OnAssetFailure::Fail) const;
  Work<void> Save(std::string projectPath, BundlePtr assetBundleInfo, InfoPtr projectInfo) const;
  Work<Records> Load(std::string projectPath, ProjectItems items, std::vector<const Reflection::TypeInfo*> types,
                     Token ct) const;
  Work<BundlePtr> Load(std::string projectPath, std::string bundleName) const;
  Work<void> Move(std::string projectPath, Paths paths, Paths names, std::string targetPath) const;
  Work<void> Delete(std::string projectPath, Paths paths) const;
  Work<void> Rename(std::string projectPath, Paths paths, Paths oldNames, Paths names) const;
  Work<void> CreateFolders(std::string projectPath, Paths paths, Paths names) const;

  Work<Record> GetValue(std::string projectPath, std::string key, const Reflection::TypeInfo* type) const;
  Work<Records> GetValues(std::string projectPath, std::string searchPattern, const Reflection::TypeInfo* type) const;
  Work<void> SetValue(std::string projectPath, std::string key, Record persistentObject) const;
  Work<void> DeleteValue(std::string projectPath, std::string key) const;

 private:
  StoragePaths PathsOf(std::string_view projectPath) const { return StoragePaths(m_rootPath, projectPath); }

  ISerializer& Serializer() const;

  std::string m_rootPath;
  ISerializer* m_serializer;
};

extern template class StorageFileWork<std::int64_t>;
extern template class StorageFileWork<Formats::Guid>;

}  // namespace Arbelt::QvSL
