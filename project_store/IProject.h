/*
 * Gives routine-style code the whole project store through one abstract interface. Control runs
 * the same way for most operations: the caller passes a callback, receives a shared handle, and
 * learns the outcome from the callback or by watching the handle. The events carry the same kinds
 * of results to listeners that did not start the operation. A few members stand outside this
 * pattern and return nothing to wait on, such as CloseProject, UnloadImportItems and the item form
 * of Unload. The slot order is part of the contract, so a new member must not be inserted between
 * existing ones.
 */
#pragma once
// The older callback form of the store, for code that runs as a routine and cannot wait on tasks: each operation
// returns its handle at once and calls its callback with the same Error and results when the handle completes.
// Events, state and utilities, then operations, in slot order. Identifiers are boxed; types are registry types.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/YieldLock.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "project_store/AssetItem.h"
#include "project_store/Error.h"
#include "project_store/OpenProjectFlags.h"
#include "project_store/Preview.h"
#include "project_store/ProjectAsyncOperation.h"
#include "project_store/ProjectEventHandler.h"
#include "project_store/ProjectInfo.h"
#include "project_store/ProjectTypes.h"

namespace Arbelt::QvSL {

class IProject {
 public:
  // Puts the Error ahead of the results in each event: Callbacks<const ProjectItems&, bool> calls
  // handlers with (const Error&, const ProjectItems&, bool). A handler should look at the Error
  // before it uses the rest.
  template <class... A>
  using Callbacks = VornEngine::Event<const Error&, A...>;
  // The void defaults let one alias cover operations with no result (Handle<>), one result, or two
  // as in Move. The pointer is shared, so a caller that keeps a copy can still read the operation
  // after others have dropped theirs.
  template <class T1 = void, class T2 = void>
  using Handle = std::shared_ptr<ProjectAsyncOperation<T1, T2>>;
  using InfoPtr = std::shared_ptr<QvSL::ProjectInfo>;
  using ItemPtr = std::shared_ptr<ProjectItem>;
  using AssetItemPtr = std::shared_ptr<AssetItem<>>;
  using Previews = std::vector<std::shared_ptr<Preview<>>>;
  using PreviewMaker = std::function<PreviewBytes(VornEngine::Object*)>;

  // Virtual so that an implementation can be destroyed through a pointer to this interface.
  virtual ~IProject() = default;

  // ---- Events ----
  virtual Callbacks<>& NewSceneCreating() = 0;
  virtual Callbacks<>& NewSceneCreated() = 0;
  // The pointer arrives by reference to const; a handler that needs the info after it returns must
  // copy the shared pointer, not keep the reference.
  virtual Callbacks<const InfoPtr&>& CreateProjectCompleted() = 0;
  virtual Callbacks<const InfoPtr&>& OpenProjectCompleted() = 0;
  // Copy, export, import and delete report a string instead of an InfoPtr, matching the
  // Handle<std::string> of their operations.
  virtual Callbacks<const std::string&>& CopyProjectCompleted() = 0;
  virtual Callbacks<const std::string&>& ExportProjectCompleted() = 0;
  virtual Callbacks<const std::string&>& ImportProjectCompleted() = 0;
  virtual Callbacks<const std::string&>& DeleteProjectCompleted() = 0;
  virtual Callbacks<const std::vector<InfoPtr>&>& ListProjectsCompleted() = 0;
  virtual Callbacks<>& CloseProjectCompleted() = 0;
  virtual Callbacks<const ProjectItems&>& GetAssetItemsCompleted() = 0;
  // The objects about to be saved.
  virtual Callbacks<const VornObjects&>& BeginSave() = 0;
  // (saved asset items, whether the user asked for the save).
  virtual Callbacks<const ProjectItems&, bool>& SaveCompleted() = 0;
  // Carries only the items, since the objects are not there yet; LoadCompleted delivers both.
  virtual Callbacks<const ProjectItems&>& BeginLoad() = 0;
  virtual Callbacks<const ProjectItems&, const VornObjects&>& LoadCompleted() = 0;
  virtual Callbacks<const ProjectItems&>& DuplicateCompleted() = 0;
  virtual Callbacks<const ProjectItems&>& DuplicateItemsCompleted() = 0;
  // Names no items, so a handler cannot tell from the arguments what was unloaded.
  virtual Callbacks<>& UnloadCompleted() = 0;
  virtual Callbacks<const ProjectItems&>& ImportCompleted() = 0;
  virtual Callbacks<const ProjectItems&>& BeforeDeleteCompleted() = 0;
  virtual Callbacks<const ProjectItems&>& DeleteCompleted() = 0;
  // Both lists have the same type, so a handler that swaps them still compiles. Move's handle and
  // callback carry the same pair of types.
  virtual Callbacks<const ProjectItems&, const ProjectItems&>& MoveCompleted() = 0;
  virtual Callbacks<const ItemPtr&>& RenameCompleted() = 0;
  virtual Callbacks<const ProjectItems&>& CreateCompleted() = 0;

  // ---- State and utilities ----
  virtual bool IsBusy() = 0;
  virtual bool IsOpened() = 0;
  // Inside the class this method hides the type of the same name, which is why InfoPtr spells it
  // QvSL::ProjectInfo.
  virtual InfoPtr ProjectInfo() = 0;
  virtual ItemPtr Root() = 0;
  virtual AssetItemPtr LoadedScene() = 0;
  virtual void SetLoadedScene(AssetItemPtr item) = 0;
  // The engine asset bundles loaded as libraries.
  virtual VornObjects LoadedAssetBundles() = 0;
  virtual bool IsStatic(const ItemPtr& item) = 0;
  virtual bool IsScene(const ItemPtr& item) = 0;
  // Returns a plain pointer to a registry type, which the caller does not own and must not delete.
  // It can be passed straight to ToGuid or GetExt.
  virtual const Reflection::TypeInfo* ToType(const AssetItemPtr& assetItem) = 0;
  virtual Formats::Guid ToGuid(const Reflection::TypeInfo* type) = 0;
  // The boxed form keeps this interface independent of the store's identifier type. The cost is
  // that the compiler cannot notice an identifier of the wrong type given to SetPersistentID or
  // FromPersistentID.
  virtual Reflection::Value ToPersistentID(VornEngine::Object* object) = 0;
  virtual Reflection::Value ToPersistentID(const ItemPtr& item) = 0;
  virtual void SetPersistentID(const ItemPtr& item, Reflection::Value id) = 0;
  virtual Reflection::Value ToPersistentID(const std::shared_ptr<Preview<>>& preview) = 0;
  virtual void SetPersistentID(const std::shared_ptr<Preview<>>& preview, Reflection::Value id) = 0;
  // The loaded object, boxed; typed through UnboxObject<T> (IProjectUtils.h).
  virtual Reflection::Value FromPersistentID(Reflection::Value id, const Reflection::TypeInfo& type) = 0;
  virtual Reflection::Value FromPersistentID(const ItemPtr& item, const Reflection::TypeInfo& type) = 0;
  // A 64-bit number, separate from the boxed persistent identifier: give it back to FromID, not to
  // FromPersistentID.
  virtual std::int64_t ToID(VornEngine::Object* object) = 0;
  virtual Reflection::Value FromID(std::int64_t id, const Reflection::TypeInfo& type) = 0;
  virtual AssetItemPtr ToAssetItem(VornEngine::Object* object) = 0;
  virtual ProjectItems GetDependantAssetItems(ProjectItems assetItems) = 0;
  virtual VornObjects FindDeepDependencies(VornEngine::Object* object) = 0;
  virtual std::string GetExt(VornEngine::Object* object) = 0;
  // With two pointer overloads, GetExt(nullptr) is ambiguous and does not compile; a null argument
  // needs a typed pointer.
  virtual std::string GetExt(const Reflection::TypeInfo* type) = 0;
  // Works from the names passed in, with no folder involved; the overloads below take a folder
  // instead.
  virtual std::string GetUniqueName(std::string name, std::vector<std::string> names) = 0;
  virtual std::string GetUniqueName(std::string name, const Reflection::TypeInfo* type, ItemPtr folder,
                                    bool noSpace) = 0;
  // Takes the extension as text, where the overload above takes a type.
  virtual std::string GetUniqueName(std::string name, std::string ext, ItemPtr folder, bool noSpace) = 0;
  virtual std::string GetUniquePath(std::string path, const Reflection::TypeInfo* type, ItemPtr folder,
                                    bool noSpace) = 0;
  virtual void ClearScene() = 0;
  virtual void CreateNewScene() = 0;
  // Waits, frame by frame, for the project lock; disposing it releases the lock.
  virtual QvCommon::YieldLock Lock() = 0;

  // ---- Operations ----
  virtual Handle<std::vector<InfoPtr>> GetProjects(ProjectEventHandler<std::vector<InfoPtr>> callback) = 0;
  // Strings and item lists are taken by value here and in the operations below, so the caller's
  // own variables may go out of scope while the operation is still running.
  virtual Handle<InfoPtr> CreateProject(std::string project, ProjectEventHandler<InfoPtr> callback) = 0;
  virtual Handle<InfoPtr> OpenProject(std::string project, ProjectEventHandler<InfoPtr> callback) = 0;
  // Same result as the overload above, with the flags placed before the callback, which stays the
  // last argument.
  virtual Handle<InfoPtr> OpenProject(std::string project, OpenProjectFlags flags,
                                      ProjectEventHandler<InfoPtr> callback) = 0;
  virtual Handle<std::string> CopyProject(std::string project, std::string targetProject,
                                          ProjectEventHandler<std::string> callback) = 0;
  virtual Handle<std::string> DeleteProject(std::string project, ProjectEventHandler<std::string> callback) = 0;
  virtual Handle<std::string> ExportProject(std::string project, std::string targetPath,
                                            ProjectEventHandler<std::string> callback) = 0;
  virtual Handle<std::string> ImportProject(std::string project, std::string sourcePath, bool overwrite,
                                            ProjectEventHandler<std::string> callback) = 0;
  // Has neither callback nor handle; CloseProjectCompleted is where its outcome is reported.
  virtual void CloseProject() = 0;
  virtual Handle<Previews> GetPreviews(ProjectItems assetItems, ProjectEventHandler<Previews> callback) = 0;
  virtual Handle<ProjectItems> GetAssetItems(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) = 0;
  virtual Handle<ProjectItems> GetAssetItemsIn(ProjectItems folders, ProjectEventHandler<ProjectItems> callback) = 0;
  // The pattern goes between the folders and the callback; the overload above searches without
  // one.
  virtual Handle<ProjectItems> GetAssetItemsIn(ProjectItems folders, std::string searchPattern,
                                               ProjectEventHandler<ProjectItems> callback) = 0;
  // The object comes as a raw pointer, which does not keep it alive, so the caller must see that
  // it outlives the operation.
  virtual Handle<VornObjects> GetDependencies(VornEngine::Object* object, bool exceptMappedObject,
                                              ProjectEventHandler<VornObjects> callback) = 0;
  // Saves objects to asset items that already exist. The overloads below take parent folders
  // instead and answer with the resulting items.
  virtual Handle<ProjectItems> Save(ProjectItems assetItems, VornObjects objects,
                                    ProjectEventHandler<ProjectItems> callback) = 0;
  // The names are optional as a whole: nullopt means no overrides were given, which is not the
  // same value as an empty list.
  virtual Handle<ProjectItems> Save(ProjectItems parentFolders, std::vector<PreviewBytes> previewData,
                                    VornObjects objects, std::optional<std::vector<std::string>> nameOverrides,
                                    ProjectEventHandler<ProjectItems> callback) = 0;
  // isUserAction corresponds to the bool that SaveCompleted hands its listeners; the shorter
  // overload gives the caller no say in it.
  virtual Handle<ProjectItems> Save(ProjectItems parentFolders, std::vector<PreviewBytes> previewData,
                                    VornObjects objects, std::optional<std::vector<std::string>> nameOverrides,
                                    bool isUserAction, ProjectEventHandler<ProjectItems> callback) = 0;
  virtual Handle<ProjectItems> SavePreview(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) = 0;
  virtual Handle<ProjectItems> Duplicate(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) = 0;
  // Has the same parameter and result types as Duplicate, so the compiler will not catch a mix-up.
  // Each has its own event, and a listener interested in both must subscribe to DuplicateCompleted
  // and DuplicateItemsCompleted.
  virtual Handle<ProjectItems> DuplicateItems(ProjectItems items, ProjectEventHandler<ProjectItems> callback) = 0;
  // The callback receives objects only; a listener that needs the items beside them uses
  // LoadCompleted.
  virtual Handle<VornObjects> Load(ProjectItems assetItems, ProjectEventHandler<VornObjects> callback) = 0;
  virtual Handle<> Unload(ProjectEventHandler<> callback) = 0;
  // Unlike the overload above, this one returns no handle and takes no callback, so the caller has
  // nothing to wait on.
  virtual void Unload(ProjectItems assetItems) = 0;
  virtual Handle<ItemPtr> LoadImportItems(std::string path, bool isBuiltIn, ProjectEventHandler<ItemPtr> callback) = 0;
  // Takes the root that LoadImportItems produced. Import works on items from that tree, so call
  // this after the import, not before.
  virtual void UnloadImportItems(ItemPtr importItemsRoot) = 0;
  virtual Handle<ProjectItems> Import(ProjectItems importItems, ProjectEventHandler<ProjectItems> callback) = 0;
  // Takes no callback, so completion is seen through the handle. createPreview may run after this
  // call returns; whatever it captures must live until the handle completes.
  virtual Handle<> CreatePrefab(std::string folderPath, VornEngine::SceneObject* prefab, bool includeDeps,
                                PreviewMaker createPreview) = 0;
  virtual Handle<ItemPtr> CreateFolder(ItemPtr folder, ProjectEventHandler<ItemPtr> callback) = 0;
  virtual Handle<ProjectItems> CreateFolders(ProjectItems folders, ProjectEventHandler<ProjectItems> callback) = 0;
  // The string is the old name, not the new one; passing the wanted name here would compile just
  // as well.
  virtual Handle<ItemPtr> Rename(ItemPtr item, std::string oldName, ProjectEventHandler<ItemPtr> callback) = 0;
  // The one operation with two results, which is what the second parameter of Handle is for.
  virtual Handle<ProjectItems, ProjectItems> Move(ProjectItems items, ItemPtr target,
                                                  ProjectEventHandler<ProjectItems, ProjectItems> callback) = 0;
  virtual Handle<ProjectItems> Delete(ProjectItems items, ProjectEventHandler<ProjectItems> callback) = 0;
  // Addresses files by path and name instead of by item, and its handle carries no items, unlike
  // the overload above.
  virtual Handle<> Delete(std::string projectPath, std::vector<std::string> files, ProjectEventHandler<> callback) = 0;
  virtual Handle<std::vector<std::string>> GetAssetBundles(ProjectEventHandler<std::vector<std::string>> callback) = 0;
  // Synchronous: library ordinal → library name.
  virtual std::map<std::int32_t, std::string> GetStaticAssetLibraries() = 0;
  // The stored values, boxed; the type is the one asked for.
  virtual Handle<std::vector<Reflection::Value>> GetValues(
      std::string searchPattern, const Reflection::TypeInfo& type,
      ProjectEventHandler<std::vector<Reflection::Value>> callback) = 0;
  // The type is needed because the result is boxed and the key alone does not say what to read;
  // SetValue needs none, as it is given the value itself.
  virtual Handle<Reflection::Value> GetValue(std::string key, const Reflection::TypeInfo& type,
                                             ProjectEventHandler<Reflection::Value> callback) = 0;
  virtual Handle<> SetValue(std::string key, Reflection::Value value, ProjectEventHandler<> callback) = 0;
  virtual Handle<> DeleteValue(std::string key, ProjectEventHandler<> callback) = 0;
};

}  // namespace Arbelt::QvSL
