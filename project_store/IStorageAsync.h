#pragma once
// Reads and writes projects, in slot order; the file-system storage implements it. Every operation on a project takes
// the project's path first; arrays that travel together (items and records, paths and names) are matched by index.
// The asynchronous members take a cancellation token last, except the root-path pair.
//
// What every implementation refuses with an ArgumentException before touching a file, because each would let outside
// text reach a path outside the project (or delete the whole root):
// - a project path that is not one valid name (ProjectItem::IsValidName, the empty name included);
// - a folder, asset or item path with a part failing the name rule (".." and "." included), a name or extension
//   failing IsValidName / IsValidExt;
// - a value key that is not one valid name; a search pattern holding a separator or "..";
// - any composed path outside its project folder (paths are joined with Device::Files::ChildPath);
// - a name given to something new (a project created, copied or imported, an item saved for the first time, a
//   folder created, a rename target, a value key set) that fails Device::Files::IsTypableName, the rule the documents'
//   names follow too (StoragePaths::RequireTypable): no user could type it back or another system hold it.
// Names read from disk are checked alike: an item whose name fails is skipped with a warning.
//
// The identifier members throw InvalidCastException for an item that is not an AssetItem<TID> (a folder included).

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/TypeInfo.h"
#include "project_store/AssetBundleInfo.h"
#include "project_store/AssetItem.h"
#include "project_store/Preview.h"
#include "project_store/ProjectInfo.h"
#include "project_store/ProjectTypes.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class IStorageAsync {
 public:
  using Token = VornEngine::CancellationToken;
  using ItemPtr = std::shared_ptr<ProjectItem>;
  using InfoPtr = std::shared_ptr<ProjectInfo>;
  using BundlePtr = std::shared_ptr<AssetBundleInfo>;
  using Record = std::shared_ptr<PersistentSurrogateBase>;
  using Records = std::vector<Record>;
  using Paths = std::vector<std::string>;
  using Previews = std::vector<std::shared_ptr<Preview<TID>>>;

  virtual ~IStorageAsync() = default;

  // ---- Identifiers of an AssetItem<TID> ----
  // A new item with those values, added to the parent when one is given.
  virtual std::shared_ptr<AssetItem<TID>> CreateAssetItem(TID id, Formats::Guid typeGuid, std::string name,
                                                          std::string ext, ItemPtr parent) = 0;
  virtual TID GetID(const ItemPtr& assetItem) = 0;
  virtual void SetID(const ItemPtr& assetItem, TID id) = 0;
  virtual std::optional<std::vector<TID>> GetDependencyIDs(const ItemPtr& assetItem) = 0;
  virtual void SetDependencyIDs(const ItemPtr& assetItem, std::optional<std::vector<TID>> ids) = 0;
  virtual std::optional<std::vector<TID>> GetEmbeddedIDs(const ItemPtr& assetItem) = 0;
  virtual void SetEmbeddedIDs(const ItemPtr& assetItem, std::optional<std::vector<TID>> ids) = 0;

  // ---- Projects ----
  // The folder under which projects are kept.
  virtual VornEngine::Task<std::string> GetRootPathAsync() = 0;
  virtual VornEngine::Task<> SetRootPathAsync(std::string rootPath) = 0;
  virtual VornEngine::Task<std::vector<InfoPtr>> GetProjectsAsync(Token ct) = 0;
  virtual VornEngine::Task<InfoPtr> CreateProjectAsync(std::string projectPath, Token ct) = 0;
  // The project's record and its bundle descriptions.
  virtual VornEngine::Task<std::pair<InfoPtr, std::vector<BundlePtr>>> GetOrCreateProjectAsync(std::string projectPath,
                                                                                              Token ct) = 0;
  virtual VornEngine::Task<> CopyProjectAsync(std::string projectPath, std::string targetPath, Token ct) = 0;
  virtual VornEngine::Task<> ExportProjectAsync(std::string projectPath, std::string targetPath, Token ct) = 0;
  virtual VornEngine::Task<> ImportProjectAsync(std::string projectPath, std::string sourcePath, Token ct) = 0;
  virtual VornEngine::Task<> DeleteProjectAsync(std::string projectPath, Token ct) = 0;
  // The root folder of the project's item tree.
  virtual VornEngine::Task<ItemPtr> GetProjectTreeAsync(std::string projectPath, Token ct) = 0;

  // ---- Thumbnails ----
  virtual VornEngine::Task<Previews> GetPreviewsAsync(std::string projectPath, Paths assetPaths, Token ct) = 0;
  virtual VornEngine::Task<std::vector<Previews>> GetPreviewsPerFolderAsync(std::string projectPath,
                                                                            Paths folderPaths, Token ct) = 0;
  virtual VornEngine::Task<std::vector<Previews>> GetPreviewsPerFolderAsync(std::string projectPath,
                                                                            Paths folderPaths,
                                                                            std::string searchPattern, Token ct) = 0;

  // ---- Items and records ----
  // Writes the items with their records into their folders, and the project record.
  virtual VornEngine::Task<> SaveAsync(std::string projectPath, Paths folderPaths, ProjectItems items,
                                       Records persistentObjects, InfoPtr projectInfo, bool previewOnly,
                                       Token ct) = 0;
  virtual VornEngine::Task<> SaveAsync(std::string projectPath, BundlePtr assetBundleInfo, InfoPtr projectInfo,
                                       Token ct) = 0;
  // One record per item, each read as the given type.
  virtual VornEngine::Task<Records> LoadAsync(std::string projectPath, ProjectItems items,
                                              std::vector<const Reflection::TypeInfo*> types, Token ct) = 0;
  virtual VornEngine::Task<BundlePtr> LoadAsync(std::string projectPath, std::string bundleName, Token ct) = 0;
  virtual VornEngine::Task<> MoveAsync(std::string projectPath, Paths paths, Paths names, std::string targetPath,
                                       Token ct) = 0;
  virtual VornEngine::Task<> DeleteAsync(std::string projectPath, Paths paths, Token ct) = 0;
  virtual VornEngine::Task<> RenameAsync(std::string projectPath, Paths paths, Paths oldNames, Paths names,
                                         Token ct) = 0;
  virtual VornEngine::Task<> CreateFoldersAsync(std::string projectPath, Paths paths, Paths names, Token ct) = 0;

  // ---- Values kept beside the assets ----
  virtual VornEngine::Task<Record> GetValueAsync(std::string projectPath, std::string key,
                                                 const Reflection::TypeInfo* type, Token ct) = 0;
  virtual VornEngine::Task<Records> GetValuesAsync(std::string projectPath, std::string searchPattern,
                                                   const Reflection::TypeInfo* type, Token ct) = 0;
  virtual VornEngine::Task<> SetValueAsync(std::string projectPath, std::string key, Record persistentObject,
                                           Token ct) = 0;
  virtual VornEngine::Task<> DeleteValueAsync(std::string projectPath, std::string key, Token ct) = 0;
};

}  // namespace Arbelt::QvSL
