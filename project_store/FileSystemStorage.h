#pragma once
// The callback-form storage over the same layout and file steps as the task form (StorageFileWork): what one form
// writes, the other reads. Each operation's work runs on the engine's thread pool and its callback is posted to the
// main thread; without a running engine the work and the callback run at once on the caller's thread. CreateProject
// runs on the caller's thread. The refusals of IStorageAsync.h are thrown at the call; every other failure reaches
// the callback as an Error (a StorageException's code and text, any other failure E_Exception, logged as an error).
// Thumbnails are kept in the task form's records and handed out as untyped Preview records.

#include <string>

#include "project_store/IStorage.h"
#include "project_store/StorageFileWork.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class FileSystemStorage final : public IStorage<TID> {
 public:
  using typename IStorage<TID>::ItemPtr;
  using typename IStorage<TID>::InfoPtr;
  using typename IStorage<TID>::BundlePtr;
  using typename IStorage<TID>::Record;
  using typename IStorage<TID>::Records;
  using typename IStorage<TID>::Paths;
  using typename IStorage<TID>::Previews;

  // Rooted at the data folder followed by "/"; the root's own "Temp" folder is emptied.
  FileSystemStorage();
  explicit FileSystemStorage(std::string rootPath);

  std::string RootPath() const override { return m_rootPath; }
  void SetRootPath(std::string rootPath) override { m_rootPath = std::move(rootPath); }

  // An existing project folder gives E_AlreadyExist "Project with the same name already exists " + path.
  void CreateProject(std::string projectPath, StorageEventHandler<InfoPtr> callback) override;
  void CopyProject(std::string projectPath, std::string targetPath, StorageEventHandler<> callback) override;
  void ExportProject(std::string projectPath, std::string targetPath, StorageEventHandler<> callback) override;
  // An existing project folder gives E_AlreadyExist "Project {0} already exist".
  void ImportProject(std::string projectPath, std::string sourcePath, StorageEventHandler<> callback) override;
  void DeleteProject(std::string projectPath, StorageEventHandler<> callback) override;
  void GetProjects(StorageEventHandler<std::vector<InfoPtr>> callback) override;
  void GetProject(std::string projectPath, StorageEventHandler<InfoPtr, std::vector<BundlePtr>> callback) override;
  void GetProjectTree(std::string projectPath, StorageEventHandler<ItemPtr> callback) override;

  void GetPreviews(std::string projectPath, Paths assetPaths, StorageEventHandler<Previews> callback) override;
  void GetPreviews(std::string projectPath, Paths folderPaths,
                   StorageEventHandler<std::vector<Previews>> callback) override;
  void GetPreviews(std::string projectPath, Paths folderPaths, std::string searchPattern,
                   StorageEventHandler<std::vector<Previews>> callback) override;

  // The first asset that fails is logged as "Unable to create asset: {0} -> got exception: {1} " and ends the save
  // with E_Exception and the cause's text; the later assets are skipped and the project record is still written.
  void Save(std::string projectPath, Paths folderPaths, ProjectItems assetItems, Records persistentObjects,
            InfoPtr projectInfo, bool previewOnly, StorageEventHandler<> callback) override;
  void Save(std::string projectPath, BundlePtr assetBundleInfo, InfoPtr projectInfo,
            StorageEventHandler<> callback) override;
  // A missing data file ends the load with E_NotFound and no records; any other failure is logged as "Unable to
  // load asset: {0} -> got exception: {1} " and ends it with E_Exception.
  void Load(std::string projectPath, ProjectItems assetItems, std::vector<const Reflection::TypeInfo*> types,
            StorageEventHandler<Records> callback) override;
  void Load(std::string projectPath, std::string bundleName, StorageEventHandler<BundlePtr> callback) override;
  void Delete(std::string projectPath, Paths paths, StorageEventHandler<> callback) override;
  void Move(std::string projectPath, Paths paths, Paths names, std::string targetPath,
            StorageEventHandler<> callback) override;
  void Rename(std::string projectPath, Paths paths, Paths oldNames, Paths names,
              StorageEventHandler<> callback) override;
  void Create(std::string projectPath, Paths paths, Paths names, StorageEventHandler<> callback) override;

  void GetValue(std::string projectPath, std::string key, const Reflection::TypeInfo* type,
                StorageEventHandler<Record> callback) override;
  void GetValues(std::string projectPath, std::string searchPattern, const Reflection::TypeInfo* type,
                 StorageEventHandler<Records> callback) override;
  void SetValue(std::string projectPath, std::string key, Record persistentObject,
                StorageEventHandler<> callback) override;
  void DeleteValue(std::string projectPath, std::string key, StorageEventHandler<> callback) override;

 private:
  // The serializer is looked up on each operation, so one registered later is used.
  StorageFileWork<TID> Files() const;

  std::string m_rootPath;
};

extern template class FileSystemStorage<std::int64_t>;
extern template class FileSystemStorage<Formats::Guid>;

}  // namespace Arbelt::QvSL
