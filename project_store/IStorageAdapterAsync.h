#pragma once
// Presents a callback-form storage as a task-form one: each task member calls the same-named callback member with a
// callback that completes a fresh task. A token cancelled by then ends the task cancelled, even when the storage
// succeeded (its work is not undone); an Error fails it with a StorageException of the error's code and text. The
// refusals the storage throws at the call are thrown at the call here too. The root-path members complete at once.

#include "project_store/IStorage.h"
#include "project_store/StorageItemAccessors.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class IStorageAdapterAsync final : public StorageItemAccessors<TID> {
 public:
  using typename IStorageAsync<TID>::Token;
  using typename IStorageAsync<TID>::ItemPtr;
  using typename IStorageAsync<TID>::InfoPtr;
  using typename IStorageAsync<TID>::BundlePtr;
  using typename IStorageAsync<TID>::Record;
  using typename IStorageAsync<TID>::Records;
  using typename IStorageAsync<TID>::Paths;
  using typename IStorageAsync<TID>::Previews;

  // The storage must outlive the adapter and every task it made.
  explicit IStorageAdapterAsync(IStorage<TID>& storage) : m_storage(storage) {}

  VornEngine::Task<std::string> GetRootPathAsync() override;
  VornEngine::Task<> SetRootPathAsync(std::string rootPath) override;
  VornEngine::Task<std::vector<InfoPtr>> GetProjectsAsync(Token ct) override;
  VornEngine::Task<InfoPtr> CreateProjectAsync(std::string projectPath, Token ct) override;
  VornEngine::Task<std::pair<InfoPtr, std::vector<BundlePtr>>> GetOrCreateProjectAsync(std::string projectPath,
                                                                                       Token ct) override;
  VornEngine::Task<> CopyProjectAsync(std::string projectPath, std::string targetPath, Token ct) override;
  VornEngine::Task<> ExportProjectAsync(std::string projectPath, std::string targetPath, Token ct) override;
  VornEngine::Task<> ImportProjectAsync(std::string projectPath, std::string sourcePath, Token ct) override;
  VornEngine::Task<> DeleteProjectAsync(std::string projectPath, Token ct) override;
  VornEngine::Task<ItemPtr> GetProjectTreeAsync(std::string projectPath, Token ct) override;

  VornEngine::Task<Previews> GetPreviewsAsync(std::string projectPath, Paths assetPaths, Token ct) override;
  VornEngine::Task<std::vector<Previews>> GetPreviewsPerFolderAsync(std::string projectPath, Paths folderPaths,
                                                                    Token ct) override;
  VornEngine::Task<std::vector<Previews>> GetPreviewsPerFolderAsync(std::string projectPath, Paths folderPaths,
                                                                    std::string searchPattern, Token ct) override;

  VornEngine::Task<> SaveAsync(std::string projectPath, Paths folderPaths, ProjectItems items,
                               Records persistentObjects, InfoPtr projectInfo, bool previewOnly, Token ct) override;
  VornEngine::Task<> SaveAsync(std::string projectPath, BundlePtr assetBundleInfo, InfoPtr projectInfo,
                               Token ct) override;
  VornEngine::Task<Records> LoadAsync(std::string projectPath, ProjectItems items,
                                      std::vector<const Reflection::TypeInfo*> types, Token ct) override;
  VornEngine::Task<BundlePtr> LoadAsync(std::string projectPath, std::string bundleName, Token ct) override;
  VornEngine::Task<> MoveAsync(std::string projectPath, Paths paths, Paths names, std::string targetPath,
                               Token ct) override;
  VornEngine::Task<> DeleteAsync(std::string projectPath, Paths paths, Token ct) override;
  VornEngine::Task<> RenameAsync(std::string projectPath, Paths paths, Paths oldNames, Paths names, Token ct) override;
  VornEngine::Task<> CreateFoldersAsync(std::string projectPath, Paths paths, Paths names, Token ct) override;

  VornEngine::Task<Record> GetValueAsync(std::string projectPath, std::string key, const Reflection::TypeInfo* type,
                                         Token ct) override;
  VornEngine::Task<Records> GetValuesAsync(std::string projectPath, std::string searchPattern,
                                           const Reflection::TypeInfo* type, Token ct) override;
  VornEngine::Task<> SetValueAsync(std::string projectPath, std::string key, Record persistentObject,
                                   Token ct) override;
  VornEngine::Task<> DeleteValueAsync(std::string projectPath, std::string key, Token ct) override;

 private:
  IStorage<TID>& m_storage;
};

extern template class IStorageAdapterAsync<std::int64_t>;
extern template class IStorageAdapterAsync<Formats::Guid>;

}  // namespace Arbelt::QvSL
