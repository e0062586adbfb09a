#pragma once
// The task-form storage: projects as plain folders and files under the root (the data folder followed by "/").
//
//   P = root + project path           the project folder
//   P/Project.qvmeta                  the project record (ProjectInfo)
//   P/Assets/...                      the item tree: one folder per folder item, with an optional record of the
//                                     folder beside it (folder + ".qvmeta", read, never written)
//   D = folder/Name + Ext             an asset's data: a text asset's UTF-8 text, a binary asset's bytes, or the
//                                     serialized record, optionally followed by a record's own binary block
//   D.qvmeta, D.qvview                the asset's item record and its thumbnail (Preview<TID>)
//   P/Values/key                      key-value records
//   P/<bundle file name>.qvbundle     asset-bundle records
//
// Every path is made by StoragePaths, so the refusals IStorageAsync lists are thrown at the call, before any file
// is touched. Every file is written by atomic replacement: a crash or a full disk in the middle of a save leaves
// each file as it was or whole, never half-written (and never loses the project record's identifier counter).
// Names read from disk pass the same name rules; one damaged item or thumbnail record is logged and read as a
// default record, so it never hides the others. A damaged project record is never replaced by a default one: the
// listing shows the project with its ReadError, and opening or copying it rebuilds its counters from what the
// project holds, so no identifier in use is handed out again.
//
// Each task operation runs its file work as one work item on the engine's thread pool and completes on the main
// thread; the root-path members and CreateFoldersAsync yield once and run on the caller's loop. Records passed to a
// save must not change until its task ends: the save sets the items' custom data offsets from the worker.

#include <memory>
#include <string>

#include "project_store/ISerializer.h"
#include "project_store/IStorageAsync.h"
#include "project_store/StorageFileWork.h"
#include "project_store/StorageItemAccessors.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class FileSystemStorageAsync final : public StorageItemAccessors<TID> {
 public:
  using typename IStorageAsync<TID>::Token;
  using typename IStorageAsync<TID>::ItemPtr;
  using typename IStorageAsync<TID>::InfoPtr;
  using typename IStorageAsync<TID>::BundlePtr;
  using typename IStorageAsync<TID>::Record;
  using typename IStorageAsync<TID>::Records;
  using typename IStorageAsync<TID>::Paths;
  using typename IStorageAsync<TID>::Previews;

  static constexpr const char* MetaExt = StoragePaths::MetaExt;
  static constexpr const char* PreviewExt = StoragePaths::PreviewExt;
  static constexpr const char* KeyValueStorage = StoragePaths::KeyValueStorage;
  static constexpr const char* AssetsRootFolder = StoragePaths::AssetsRootFolder;

  // The root is the data folder followed by "/"; the serializer is resolved from IOC and kept.
  FileSystemStorageAsync();
  // Rooted elsewhere from the start, as SetRootPathAsync would root it (as given), with no turn of the loop to wait.
  explicit FileSystemStorageAsync(std::string rootPath);

  VornEngine::Task<std::string> GetRootPathAsync() override;
  // As given: no "/" is appended.
  VornEngine::Task<> SetRootPathAsync(std::string rootPath) override;
  // Folders holding a project record, in sorted order; one whose record cannot be read is logged and listed with
  // only its name, its last write time and its ReadError.
  VornEngine::Task<std::vector<InfoPtr>> GetProjectsAsync(Token ct) override;
  // An existing project folder throws StorageException E_AlreadyExist at the call.
  VornEngine::Task<InfoPtr> CreateProjectAsync(std::string projectPath, Token ct) override;
  // First deletes the temporaries that kills left behind the store's writes in the project. A record that cannot be
  // read opens as one with its ReadError and its counters rebuilt past the highest asset identifier the items hold
  // and the highest bundle ordinal (the damaged file stays until the next save replaces it whole).
  VornEngine::Task<std::pair<InfoPtr, std::vector<BundlePtr>>> GetOrCreateProjectAsync(std::string projectPath,
                                                                                       Token ct) override;
  // The target is a project path too (one valid name, not the project itself).
  VornEngine::Task<> CopyProjectAsync(std::string projectPath, std::string targetPath, Token ct) override;
  // The target is the one path used as given: it must come from the user (a save dialog), never from project
  // content.
  VornEngine::Task<> ExportProjectAsync(std::string projectPath, std::string targetPath, Token ct) override;
  // The archive is checked whole before anything is written (absolute names, "..", links and duplicates are
  // refused), and extracted all or nothing.
  VornEngine::Task<> ImportProjectAsync(std::string projectPath, std::string sourcePath, Token ct) override;
  VornEngine::Task<> DeleteProjectAsync(std::string projectPath, Token ct) override;
  VornEngine::Task<ItemPtr> GetProjectTreeAsync(std::string projectPath, Token ct) override;

  VornEngine::Task<Previews> GetPreviewsAsync(std::string projectPath, Paths assetPaths, Token ct) override;
  // A missing folder gives an empty entry (the array type has no null entry).
  VornEngine::Task<std::vector<Previews>> GetPreviewsPerFolderAsync(std::string projectPath, Paths folderPaths,
                                                                    Token ct) override;
  VornEngine::Task<std::vector<Previews>> GetPreviewsPerFolderAsync(std::string projectPath, Paths folderPaths,
                                                                    std::string searchPattern, Token ct) override;

  VornEngine::Task<> SaveAsync(std::string projectPath, Paths folderPaths, ProjectItems items,
                               Records persistentObjects, InfoPtr projectInfo, bool previewOnly, Token ct) override;
  VornEngine::Task<> SaveAsync(std::string projectPath, BundlePtr assetBundleInfo, InfoPtr projectInfo,
                               Token ct) override;
  // Checks the token before each asset; any failure is StorageException E_Exception "Unable to load asset: " + D
  // with the cause inside.
  VornEngine::Task<Records> LoadAsync(std::string projectPath, ProjectItems items,
                                      std::vector<const Reflection::TypeInfo*> types, Token ct) override;
  VornEngine::Task<BundlePtr> LoadAsync(std::string projectPath, std::string bundleName, Token ct) override;
  // Files move with their record and thumbnail, folders with their own record beside them. Every entry must be there
  // before the first moves: a missing one fails the task with StorageException E_NotFound and nothing moves (the
  // same for RenameAsync).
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

  // Blocks until the file work this storage put on the pool has ended or been dropped. A cancelled operation still
  // finishes the work item it started: a storage taking over the same folder waits for it before its own work, so
  // two never write one project at once.
  void WaitForFileWork() const;

  struct FileWorkInFlight;

 private:
  StorageFileWork<TID> Files() const;

  std::string m_rootPath;
  ISerializer* m_serializer = nullptr;
  std::shared_ptr<FileWorkInFlight> m_inFlight;
};

extern template class FileSystemStorageAsync<std::int64_t>;
extern template class FileSystemStorageAsync<Formats::Guid>;

}  // namespace Arbelt::QvSL
