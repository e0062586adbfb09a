#pragma once
// The project store's operations that its locked form runs one at a time, in slot order. Every task operation takes
// a cancellation token last; the parallel arrays of one call (items and objects, folders and names, items and new
// names) are matched by index. An operation reports failure by ending its task with one (a StorageException where a
// code applies) and returns no Error. What each does, also without an open project, is the implementation's.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/Value.h"
#include "project_store/IProjectEvents.h"
#include "project_store/OpenProjectFlags.h"
#include "project_store/ProjectInfo.h"
#include "project_store/ProjectTypes.h"

namespace Arbelt::QvSL {

class IProjectAsyncSafe {
 public:
  using Token = VornEngine::CancellationToken;
  using ItemPtr = std::shared_ptr<ProjectItem>;
  using InfoPtr = std::shared_ptr<ProjectInfo>;
  // Makes the thumbnail of an object made into a template.
  using PreviewMaker = std::function<PreviewBytes(VornEngine::Object*)>;

  virtual ~IProjectAsyncSafe() = default;

  virtual IProjectEvents& Events() = 0;
  // One record per stored project.
  virtual VornEngine::Task<std::vector<InfoPtr>> GetProjectsAsync(Token ct) = 0;
  virtual VornEngine::Task<InfoPtr> CreateProjectAsync(std::string project, Token ct) = 0;
  virtual VornEngine::Task<> CopyProjectAsync(std::string project, std::string targetProject, Token ct) = 0;
  virtual VornEngine::Task<> DeleteProjectAsync(std::string project, Token ct) = 0;
  virtual VornEngine::Task<> ExportProjectAsync(std::string project, std::string targetPath, Token ct) = 0;
  virtual VornEngine::Task<> ImportProjectAsync(std::string project, std::string sourcePath, bool overwrite,
                                                Token ct) = 0;
  virtual VornEngine::Task<InfoPtr> OpenProjectAsync(std::string project, OpenProjectFlags flags, Token ct) = 0;
  virtual VornEngine::Task<> CloseProjectAsync(Token ct) = 0;
  // One thumbnail per item, in order.
  virtual VornEngine::Task<std::vector<PreviewBytes>> GetPreviewsAsync(ProjectItems items, Token ct) = 0;
  // The asset items of the folders that the storage lists for the pattern, each with its thumbnail set.
  virtual VornEngine::Task<ProjectItems> GetAssetItemsAsync(ProjectItems folders, std::string searchPattern,
                                                            Token ct) = 0;
  virtual VornEngine::Task<VornObjects> GetDependenciesAsync(VornEngine::Object* object, bool exceptMappedObjects,
                                                             Token ct) = 0;
  // Writes each object over its existing asset.
  virtual VornEngine::Task<> SaveAsync(ProjectItems assetItems, VornObjects objects, bool isUserAction, Token ct) = 0;
  // The same as a user's save.
  virtual VornEngine::Task<> SaveAsync(ProjectItems assetItems, VornObjects objects, Token ct) = 0;
  // New assets, one per object, in the matching folders; null name overrides keep the objects' names.
  virtual VornEngine::Task<ProjectItems> SaveAsync(ProjectItems folders, std::vector<PreviewBytes> previewData,
                                                   VornObjects objects,
                                                   std::optional<std::vector<std::string>> nameOverrides,
                                                   bool isUserAction, Token ct) = 0;
  virtual VornEngine::Task<> SavePreviewsAsync(ProjectItems assetItems, Token ct) = 0;
  // One loaded engine object per item.
  virtual VornEngine::Task<VornObjects> LoadAsync(ProjectItems assetItems, Token ct) = 0;
  virtual VornEngine::Task<> UnloadAsync(ProjectItems assetItems, Token ct) = 0;
  virtual VornEngine::Task<> UnloadAllAsync(Token ct) = 0;
  virtual VornEngine::Task<ProjectItems> DuplicateAsync(ProjectItems items, Token ct) = 0;
  // The root of an import tree of ImportAssetItem entries.
  virtual VornEngine::Task<ItemPtr> LoadImportItemsAsync(std::string path, bool isBuiltIn, Token ct) = 0;
  // Synchronous.
  virtual void UnloadImportItems(ItemPtr importItemsRoot) = 0;
  virtual VornEngine::Task<ProjectItems> ImportAsync(ProjectItems importItems, Token ct) = 0;
  virtual VornEngine::Task<ProjectItems> CreatePrefabsAsync(ProjectItems parentFolders,
                                                            std::vector<VornEngine::Ref<VornEngine::SceneObject>> prefabs,
                                                            bool includeDeps, PreviewMaker createPreview,
                                                            Token ct) = 0;
  virtual VornEngine::Task<ProjectItems> CreateFoldersAsync(ProjectItems parentFolders, std::vector<std::string> names,
                                                            Token ct) = 0;
  virtual VornEngine::Task<> RenameAsync(ProjectItems items, std::vector<std::string> names, Token ct) = 0;
  virtual VornEngine::Task<> MoveAsync(ProjectItems items, ItemPtr target, Token ct) = 0;
  virtual VornEngine::Task<> DeleteAsync(ProjectItems items, Token ct) = 0;
  virtual VornEngine::Task<std::vector<std::string>> GetAssetBundlesAsync(Token ct) = 0;
  virtual VornEngine::Task<std::vector<std::string>> GetStaticAssetLibrariesAsync(Token ct) = 0;
  // The values kept beside the project's assets, boxed; the typed forms are the free templates below.
  virtual VornEngine::Task<std::vector<Reflection::Value>> GetValuesAsync(std::string searchPattern,
                                                                          const Reflection::TypeInfo* type,
                                                                          Token ct) = 0;
  virtual VornEngine::Task<Reflection::Value> GetValueAsync(std::string key, const Reflection::TypeInfo* type,
                                                            Token ct) = 0;
  virtual VornEngine::Task<> SetValueAsync(std::string key, const Reflection::TypeInfo* type, Reflection::Value value,
                                           Token ct) = 0;
  virtual VornEngine::Task<> DeleteValueAsync(std::string key, const Reflection::TypeInfo* type, Token ct) = 0;
};

// ---- The typed value operations (a stored value that is not a T fails with InvalidCastException) ----

template <class T>
VornEngine::Task<std::vector<T>> GetValuesAsync(IProjectAsyncSafe& project, std::string searchPattern,
                                                VornEngine::CancellationToken ct) {
  std::vector<Reflection::Value> boxed =
      co_await project.GetValuesAsync(std::move(searchPattern), &Reflection::TypeOf<T>(), std::move(ct));
  std::vector<T> values;
  for (const Reflection::Value& value : boxed) values.push_back(value.Get<T>());
  co_return values;
}

template <class T>
VornEngine::Task<T> GetValueAsync(IProjectAsyncSafe& project, std::string key, VornEngine::CancellationToken ct) {
  Reflection::Value boxed = co_await project.GetValueAsync(std::move(key), &Reflection::TypeOf<T>(), std::move(ct));
  co_return boxed.Get<T>();
}

template <class T>
VornEngine::Task<> SetValueAsync(IProjectAsyncSafe& project, std::string key, T value,
                                 VornEngine::CancellationToken ct) {
  return project.SetValueAsync(std::move(key), &Reflection::TypeOf<T>(), Reflection::Value(std::move(value)),
                               std::move(ct));
}

template <class T>
VornEngine::Task<> DeleteValueAsync(IProjectAsyncSafe& project, std::string key, VornEngine::CancellationToken ct) {
  return project.DeleteValueAsync(std::move(key), &Reflection::TypeOf<T>(), std::move(ct));
}

}  // namespace Arbelt::QvSL
