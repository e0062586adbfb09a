/*
 * Sets the contract between code that carries out project storage and code that learns the outcome
 * by callback, as a pure interface templated on the identifier type. The payload aliases are
 * borrowed from the task-form interface, so projects, items, bundles and records pass between the
 * two forms unconverted; the preview list is declared here and has to be converted. Strings and
 * lists come by value, so an implementation can keep them after the call has returned, until it
 * reports. The root path accessors answer directly and take no callback.
 */
#pragma once
// The callback form of the project storage, in slot order: the task form's operations (IStorageAsync.h, whose
// refusals hold here too and are thrown at the call) less the token, each reporting through a last callback on the
// main thread with an Error (code OK on success) and its results. Thumbnails are the untyped Preview records.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "project_store/Error.h"
#include "project_store/IStorageAsync.h"

namespace Arbelt::QvSL {

// (error), (error, result) or (error, result, second result).
template <class... Results>
using StorageEventHandler = std::function<void(const Error&, Results...)>;

template <StoreID TID>
class IStorage {
 public:
  using ItemPtr = typename IStorageAsync<TID>::ItemPtr;
  using InfoPtr = typename IStorageAsync<TID>::InfoPtr;
  using BundlePtr = typename IStorageAsync<TID>::BundlePtr;
  using Record = typename IStorageAsync<TID>::Record;
  using Records = typename IStorageAsync<TID>::Records;
  using Paths = typename IStorageAsync<TID>::Paths;
  using Previews = std::vector<std::shared_ptr<Preview<>>>;

  virtual ~IStorage() = default;

  // This pair has no Error to report through: the answer is there when the call returns, and a
  // failure could only be thrown.
  virtual std::string RootPath() const = 0;
  virtual void SetRootPath(std::string rootPath) = 0;

  virtual void CreateProject(std::string projectPath, StorageEventHandler<InfoPtr> callback) = 0;
  virtual void CopyProject(std::string projectPath, std::string targetPath, StorageEventHandler<> callback) = 0;
  virtual void ExportProject(std::string projectPath, std::string targetPath, StorageEventHandler<> callback) = 0;
  virtual void ImportProject(std::string projectPath, std::string sourcePath, StorageEventHandler<> callback) = 0;
  virtual void DeleteProject(std::string projectPath, StorageEventHandler<> callback) = 0;
  virtual void GetProjects(StorageEventHandler<std::vector<InfoPtr>> callback) = 0;
  // The project's record and its bundle descriptions; a missing record is created.
  virtual void GetProject(std::string projectPath,
                          StorageEventHandler<InfoPtr, std::vector<BundlePtr>> callback) = 0;
  virtual void GetProjectTree(std::string projectPath, StorageEventHandler<ItemPtr> callback) = 0;

  // This overload and the next take the same path arguments and differ just in the callback's
  // type: one flat list here, a list of lists there. Pass a StorageEventHandler of the wanted
  // result; a generic lambda fits both and makes the call ambiguous.
  virtual void GetPreviews(std::string projectPath, Paths assetPaths, StorageEventHandler<Previews> callback) = 0;
  virtual void GetPreviews(std::string projectPath, Paths folderPaths,
                           StorageEventHandler<std::vector<Previews>> callback) = 0;
  virtual void GetPreviews(std::string projectPath, Paths folderPaths, std::string searchPattern,
                           StorageEventHandler<std::vector<Previews>> callback) = 0;

  virtual void Save(std::string projectPath, Paths folderPaths, ProjectItems assetItems, Records persistentObjects,
                    InfoPtr projectInfo, bool previewOnly, StorageEventHandler<> callback) = 0;
  virtual void Save(std::string projectPath, BundlePtr assetBundleInfo, InfoPtr projectInfo,
                    StorageEventHandler<> callback) = 0;
  virtual void Load(std::string projectPath, ProjectItems assetItems,
                    std::vector<const Reflection::TypeInfo*> types, StorageEventHandler<Records> callback) = 0;
  virtual void Load(std::string projectPath, std::string bundleName, StorageEventHandler<BundlePtr> callback) = 0;
  virtual void Delete(std::string projectPath, Paths paths, StorageEventHandler<> callback) = 0;
  // Paths and names are both of type Paths, so the compiler does not notice them swapped; the
  // target comes after them as a single string.
  virtual void Move(std::string projectPath, Paths paths, Paths names, std::string targetPath,
                    StorageEventHandler<> callback) = 0;
  // Three lists of one type, told apart by position alone: paths, then old names, then new names.
  virtual void Rename(std::string projectPath, Paths paths, Paths oldNames, Paths names,
                      StorageEventHandler<> callback) = 0;
  // Folders.
  virtual void Create(std::string projectPath, Paths paths, Paths names, StorageEventHandler<> callback) = 0;

  virtual void GetValue(std::string projectPath, std::string key, const Reflection::TypeInfo* type,
                        StorageEventHandler<Record> callback) = 0;
  // Takes a pattern where GetValue takes a key, and hands the callback a list instead of a single
  // record.
  virtual void GetValues(std::string projectPath, std::string searchPattern, const Reflection::TypeInfo* type,
                         StorageEventHandler<Records> callback) = 0;
  virtual void SetValue(std::string projectPath, std::string key, Record persistentObject,
                        StorageEventHandler<> callback) = 0;
  virtual void DeleteValue(std::string projectPath, std::string key, StorageEventHandler<> callback) = 0;
};

}  // namespace Arbelt::QvSL
