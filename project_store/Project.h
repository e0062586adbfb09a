#pragma once
// The callback-form project component: IProject straight over the callback storage, on a scene object. It shares
// the open project's state, the identifier map, the type map and the file layout with the task-form store, so both
// read and write the same files.
//
// One operation runs at a time; the others wait in call order and each starts from the completion of the one before,
// on the same call stack. A completion calls the caller's callback, then completes the handle, then raises the event,
// then lets the next operation start. The guards ("Project is not opened. Use OpenProject method", "is not a folder")
// throw InvalidOperationException at the call, before anything is queued. A failure after an operation was accepted
// completes it with E_Exception and the failure's message, so the queue never stalls; an exception thrown by the
// caller's callback or an event handler is logged and the completion goes on. Destroying the component completes
// the running and every queued operation with E_InvalidOperation "The project component was destroyed" (callback
// and handle, no event); answers the storage gives afterwards are dropped.
//
// Project<TID> is the generic base; Project<> is the 64-bit component, ProjectGuids (ProjectGuids.h) the Guid one.
// Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "project_store/IAssetBundleLoader.h"
#include "project_store/IProject.h"
#include "project_store/IProjectAsyncState.h"
#include "project_store/IStorage.h"
#include "project_store/LibraryCatalog.h"
#include "project_store/PrefabPart.h"
#include "project_store/RuntimeSceneManager.h"
#include "project_store/SaveSteps.h"
#include "project_store/base/IAssetDB.h"
#include "project_store/base/ITypeMap.h"
#include "project_store/base/IVornObjectFactory.h"

namespace Arbelt::QvSL {

template <class TID = void>
class Project;

template <class TID>
class Project : public VornEngine::ScriptBehaviour, public IProject {
  static_assert(StoreID<TID>);

 public:
  // The engine's object has names of its own.
  template <class... A>
  using Callbacks = IProject::Callbacks<A...>;
  template <class T1 = void, class T2 = void>
  using Handle = IProject::Handle<T1, T2>;
  using IProject::AssetItemPtr;
  using IProject::InfoPtr;
  using IProject::ItemPtr;
  using IProject::PreviewMaker;
  using IProject::Previews;

  ~Project() override;

  // ---- Events ----
  Callbacks<>& NewSceneCreating() override { return m_newSceneCreating; }
  Callbacks<>& NewSceneCreated() override { return m_newSceneCreated; }
  Callbacks<const InfoPtr&>& CreateProjectCompleted() override { return m_createProjectCompleted; }
  Callbacks<const InfoPtr&>& OpenProjectCompleted() override { return m_openProjectCompleted; }
  Callbacks<const std::string&>& CopyProjectCompleted() override { return m_copyProjectCompleted; }
  Callbacks<const std::string&>& ExportProjectCompleted() override { return m_exportProjectCompleted; }
  Callbacks<const std::string&>& ImportProjectCompleted() override { return m_importProjectCompleted; }
  Callbacks<const std::string&>& DeleteProjectCompleted() override { return m_deleteProjectCompleted; }
  Callbacks<const std::vector<InfoPtr>&>& ListProjectsCompleted() override { return m_listProjectsCompleted; }
  Callbacks<>& CloseProjectCompleted() override { return m_closeProjectCompleted; }
  Callbacks<const ProjectItems&>& GetAssetItemsCompleted() override { return m_getAssetItemsCompleted; }
  Callbacks<const VornObjects&>& BeginSave() override { return m_beginSave; }
  Callbacks<const ProjectItems&, bool>& SaveCompleted() override { return m_saveCompleted; }
  Callbacks<const ProjectItems&>& BeginLoad() override { return m_beginLoad; }
  Callbacks<const ProjectItems&, const VornObjects&>& LoadCompleted() override { return m_loadCompleted; }
  Callbacks<const ProjectItems&>& DuplicateCompleted() override { return m_duplicateCompleted; }
  Callbacks<const ProjectItems&>& DuplicateItemsCompleted() override { return m_duplicateItemsCompleted; }
  Callbacks<>& UnloadCompleted() override { return m_unloadCompleted; }
  Callbacks<const ProjectItems&>& ImportCompleted() override { return m_importCompleted; }
  Callbacks<const ProjectItems&>& BeforeDeleteCompleted() override { return m_beforeDeleteCompleted; }
  Callbacks<const ProjectItems&>& DeleteCompleted() override { return m_deleteCompleted; }
  Callbacks<const ProjectItems&, const ProjectItems&>& MoveCompleted() override { return m_moveCompleted; }
  Callbacks<const ItemPtr&>& RenameCompleted() override { return m_renameCompleted; }
  Callbacks<const ProjectItems&>& CreateCompleted() override { return m_createCompleted; }

  // ---- State and utilities ----
  bool IsBusy() override { return m_isBusy; }
  bool IsOpened() override { return m_state && m_state->ProjectInfo() != nullptr; }
  InfoPtr ProjectInfo() override { return m_state ? m_state->ProjectInfo() : nullptr; }
  ItemPtr Root() override { return m_state ? m_state->RootFolder() : nullptr; }
  AssetItemPtr LoadedScene() override;
  void SetLoadedScene(AssetItemPtr item) override { State().SetLoadedScene(std::move(item)); }
  VornObjects LoadedAssetBundles() override { return {}; }
  bool IsStatic(const ItemPtr& item) override;
  bool IsScene(const ItemPtr& item) override;
  const Reflection::TypeInfo* ToType(const AssetItemPtr& assetItem) override;
  Formats::Guid ToGuid(const Reflection::TypeInfo* type) override;
  Reflection::Value ToPersistentID(VornEngine::Object* object) override;
  Reflection::Value ToPersistentID(const ItemPtr& item) override;
  void SetPersistentID(const ItemPtr& item, Reflection::Value id) override;
  Reflection::Value ToPersistentID(const std::shared_ptr<Preview<>>& preview) override;
  void SetPersistentID(const std::shared_ptr<Preview<>>& preview, Reflection::Value id) override;
  Reflection::Value FromPersistentID(Reflection::Value id, const Reflection::TypeInfo& type) override;
  Reflection::Value FromPersistentID(const ItemPtr& item, const Reflection::TypeInfo& type) override;
  // NotSupportedException: the component keeps no plain identifiers.
  std::int64_t ToID(VornEngine::Object* object) override;
  Reflection::Value FromID(std::int64_t id, const Reflection::TypeInfo& type) override;
  AssetItemPtr ToAssetItem(VornEngine::Object* object) override;
  std::string GetExt(VornEngine::Object* object) override;
  std::string GetExt(const Reflection::TypeInfo* type) override;
  std::string GetUniqueName(std::string name, std::vector<std::string> names) override;
  std::string GetUniqueName(std::string name, const Reflection::TypeInfo* type, ItemPtr folder,
                            bool noSpace) override;
  std::string GetUniqueName(std::string name, std::string ext, ItemPtr folder, bool noSpace) override;
  std::string GetUniquePath(std::string path, const Reflection::TypeInfo* type, ItemPtr folder,
                            bool noSpace) override;
  // Not queued: these run at once, whatever is running.
  void ClearScene() override;
  void CreateNewScene() override;
  // Waits for the shared state's lock, the one the task-form store takes.
  QvCommon::YieldLock Lock() override;

  // ---- Projects ----
  Handle<std::vector<InfoPtr>> GetProjects(ProjectEventHandler<std::vector<InfoPtr>> callback) override;
  Handle<InfoPtr> CreateProject(std::string project, ProjectEventHandler<InfoPtr> callback) override;
  Handle<InfoPtr> OpenProject(std::string project, ProjectEventHandler<InfoPtr> callback) override;
  Handle<InfoPtr> OpenProject(std::string project, OpenProjectFlags flags,
                              ProjectEventHandler<InfoPtr> callback) override;
  Handle<std::string> CopyProject(std::string project, std::string targetProject,
                                  ProjectEventHandler<std::string> callback) override;
  Handle<std::string> DeleteProject(std::string project, ProjectEventHandler<std::string> callback) override;
  Handle<std::string> ExportProject(std::string project, std::string targetPath,
                                    ProjectEventHandler<std::string> callback) override;
  Handle<std::string> ImportProject(std::string project, std::string sourcePath, bool overwrite,
                                    ProjectEventHandler<std::string> callback) override;
  void CloseProject() override;

  // ---- Thumbnails and listing ----
  // The callback gets an empty array on error, the handle the storage's records.
  Handle<Previews> GetPreviews(ProjectItems assetItems, ProjectEventHandler<Previews> callback) override;
  // The items given their thumbnails; on error the callback gets none.
  Handle<ProjectItems> GetAssetItems(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> GetAssetItemsIn(ProjectItems folders, ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> GetAssetItemsIn(ProjectItems folders, std::string searchPattern,
                                       ProjectEventHandler<ProjectItems> callback) override;

  // ---- Tree edits ----
  Handle<ItemPtr> CreateFolder(ItemPtr folder, ProjectEventHandler<ItemPtr> callback) override;
  Handle<ProjectItems> CreateFolders(ProjectItems folders, ProjectEventHandler<ProjectItems> callback) override;
  Handle<ItemPtr> Rename(ItemPtr item, std::string oldName, ProjectEventHandler<ItemPtr> callback) override;
  Handle<ProjectItems, ProjectItems> Move(ProjectItems items, ItemPtr target,
                                          ProjectEventHandler<ProjectItems, ProjectItems> callback) override;
  Handle<ProjectItems> Delete(ProjectItems items, ProjectEventHandler<ProjectItems> callback) override;
  Handle<> Delete(std::string projectPath, std::vector<std::string> files, ProjectEventHandler<> callback) override;
  Handle<std::vector<std::string>> GetAssetBundles(ProjectEventHandler<std::vector<std::string>> callback) override;
  std::map<std::int32_t, std::string> GetStaticAssetLibraries() override { return {}; }

  // ---- Saving: BeginSave, then the checks (a failing one completes the save with E_Exception and its text), then
  // the task form's save steps; SaveCompleted's user-action flag is set only for a save of new items (no existing
  // items given) asked as a user's action. ----
  Handle<ProjectItems> Save(ProjectItems assetItems, VornObjects objects,
                            ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> Save(ProjectItems parentFolders, std::vector<PreviewBytes> previewData, VornObjects objects,
                            std::optional<std::vector<std::string>> nameOverrides,
                            ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> Save(ProjectItems parentFolders, std::vector<PreviewBytes> previewData, VornObjects objects,
                            std::optional<std::vector<std::string>> nameOverrides, bool isUserAction,
                            ProjectEventHandler<ProjectItems> callback) override;
  // The active scene saved into the root under the name, through the second Save form (one empty thumbnail).
  Handle<ProjectItems> SaveScene(std::string name, ProjectEventHandler<ProjectItems> callback);
  // The thumbnails alone; SaveCompleted with the flag clear, whatever the error.
  Handle<ProjectItems> SavePreview(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) override;

  // ---- Loading: the task form's load steps; every record, a template's too, is written with WriteTo. The loaded
  // scene becomes the first scene item asked for, only when the load had no error, right before LoadCompleted. ----
  Handle<VornObjects> Load(ProjectItems assetItems, ProjectEventHandler<VornObjects> callback) override;
  // Everything loaded from the project, then the engine's unused assets; UnloadCompleted.
  Handle<> Unload(ProjectEventHandler<> callback) override;
  // Not queued, reporting nothing: the items' objects unloaded as the task form unloads them.
  void Unload(ProjectItems assetItems) override;

  // ---- Dependencies: the task form's walks, run through in one call ----
  // The cached asset items depending on the given ones, directly or through others (identifiers compared with
  // IsEqual), the given ones left out.
  ProjectItems GetDependantAssetItems(ProjectItems assetItems) override;
  VornObjects FindDeepDependencies(VornEngine::Object* object) override;
  // An object without record type is a warning and no objects; else LoadLibraryWithSceneDependencies, then the walk.
  Handle<VornObjects> GetDependencies(VornEngine::Object* object, bool exceptMappedObject,
                                      ProjectEventHandler<VornObjects> callback) override;

  // ---- Templates: not queued itself; it queues GetDependencies (with includeDeps) and the second Save form, and its
  // handle completes with their error only. ArgumentException naming "folderPath" at the call when the path
  // (the root for an empty one) leads to no folder. ----
  Handle<> CreatePrefab(std::string folderPath, VornEngine::SceneObject* prefab, bool includeDeps,
                        PreviewMaker createPreview) override;

  // ---- Duplication: the task form's duplication steps. DuplicateItems gives every new item, Duplicate only the new
  // asset items; both raise DuplicateCompleted with the new assets, then DuplicateItemsCompleted with every new
  // item. A failure at any step completes with its error and what was made before it. ----
  Handle<ProjectItems> Duplicate(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> DuplicateItems(ProjectItems items, ProjectEventHandler<ProjectItems> callback) override;

  // ---- Import: NotSupportedException at the call here; the 64-bit component imports (UnloadImportItems does
  // nothing here) ----
  Handle<ItemPtr> LoadImportItems(std::string path, bool isBuiltIn, ProjectEventHandler<ItemPtr> callback) override;
  void UnloadImportItems(ItemPtr importItemsRoot) override;
  Handle<ProjectItems> Import(ProjectItems importItems, ProjectEventHandler<ProjectItems> callback) override;

  // ---- Values: stored under the key followed by the value type's extension ----
  Handle<std::vector<Reflection::Value>> GetValues(std::string searchPattern, const Reflection::TypeInfo& type,
                                                   ProjectEventHandler<std::vector<Reflection::Value>> callback) override;
  Handle<Reflection::Value> GetValue(std::string key, const Reflection::TypeInfo& type,
                                     ProjectEventHandler<Reflection::Value> callback) override;
  Handle<> SetValue(std::string key, Reflection::Value value, ProjectEventHandler<> callback) override;
  Handle<> DeleteValue(std::string key, ProjectEventHandler<> callback) override;

  // ---- Identifiers: what each identifier type reads and writes ----
  virtual bool IsEqual(const TID& a, const TID& b) = 0;
  virtual TID GetID(const ProjectItem& item) = 0;
  virtual void SetID(ProjectItem& item, const TID& id) = 0;
  virtual TID GetID(const PrefabPart& part) = 0;
  virtual void SetID(PrefabPart& part, const TID& id) = 0;
  virtual void SetParentID(PrefabPart& part, const TID& id) = 0;
  virtual TID GetID(const Preview<>& preview) = 0;
  virtual void SetID(Preview<>& preview, const TID& id) = 0;
  virtual std::optional<std::vector<TID>> GetDependencies(const AssetItem<>& item) = 0;
  virtual void SetDependencies(AssetItem<>& item, std::optional<std::vector<TID>> ids) = 0;
  virtual void GenerateIdentifiers(int count, std::function<void(const Error&, std::vector<TID>)> callback) = 0;

 protected:
  void OnCreate() override { Awake_Internal(); }
  void OnDestroy() override;
  // Resolves the asset database, the storage, the type map, the object factory and the state from IOC.
  virtual void Awake_Internal();
  // Unregisters the scene objects and the project's objects and empties the identifier cache; destroys nothing.
  virtual void UnloadUnregister();
  // What a save waits for before it collects its objects; here nothing, so done is called at once.
  virtual void LoadLibraryWithSceneDependencies(std::function<void(const Error&)> done) { done(Error::NoError()); }
  // What a load waits for: the dependencies the cache does not hold, and the libraries of the chosen items; here
  // nothing, so done is called at once.
  virtual void ResolveDependencies(const ProjectItems&, std::unordered_set<TID>, std::function<void(const Error&)> done) {
    done(Error::NoError());
  }
  virtual void LoadAllAssetLibraries(const ProjectItems&, std::function<void(const Error&)> done) {
    done(Error::NoError());
  }
  // The task form's step: a cached item for each unresolved identifier whose library object db now answers.
  void CacheLibraryObjects(IAssetDB<TID>& db, const std::unordered_set<TID>& unresolved);
  // Lets the identifier type read the project record's bundle descriptions before the tree is asked for.
  virtual void OnGetProjectCompleted(const std::vector<std::shared_ptr<AssetBundleInfo>>&) {}

  // InvalidOperationException when the service is missing.
  IStorage<TID>& Storage() const;
  IProjectAsyncState<TID>& State() const;
  IAssetDB<TID>& AssetDB() const;
  ITypeMap<>& TypeMap() const;
  // False once the component is destroyed: what answers later must not touch it.
  std::shared_ptr<const bool> Alive() const { return m_alive; }

 protected:
  // ---- The queue and the roads, which the identifier types' own operations run on ----
  // One accepted operation: how it completes, and whether it has.
  struct Pending {
    virtual ~Pending() = default;
    // The default results with the error: the event only when raiseEvent, the next operation only when freeQueue.
    virtual void Fail(const Error& error, bool raiseEvent, bool freeQueue) = 0;
    bool completed = false;
  };
  template <class... R>
  struct Operation;
  template <class... R>
  using OperationPtr = std::shared_ptr<Operation<R...>>;
  struct Deferred {
    std::shared_ptr<Pending> operation;
    std::function<void()> start;
  };

  // The callback and handle types of an operation with results R (none, one or two).
  template <class... R>
  using Callback = std::function<void(const Error&, const R&...)>;
  template <class... R>
  using HandleOf = std::shared_ptr<ProjectAsyncOperation<R...>>;
  // A new operation with its handle; event may be null.
  template <class... R>
  OperationPtr<R...> Accept(std::type_identity_t<Callback<R...>> callback,
                            std::type_identity_t<Callbacks<const R&...>>* event);
  // Starts the work now when nothing runs, else after everything queued before it; returns its handle.
  template <class... R>
  HandleOf<R...> Start(const OperationPtr<R...>& operation, std::function<void()> work);
  // Runs the work guarded: a failure before the operation completed completes it with E_Exception.
  void Run(Deferred deferred);
  // A storage answer for the operation: dropped once the component is gone, guarded as the start is.
  template <class... A, class F>
  std::function<void(const Error&, A...)> Answer(std::shared_ptr<Pending> operation, F handle);
  // Lets the next queued operation start, or clears the busy flag.
  void Next();
  static Error FailureOf(std::exception_ptr failure);

  class ComponentItems;
  template <class R>
  using Done = std::function<void(const Error&, const R&)>;
  Handle<ProjectItems> SaveObjects(typename SaveSteps<TID>::Request request, bool isUserAction,
                                   ProjectEventHandler<ProjectItems> callback);
  // The save and load roads for the running operation op, without their events; done gets the result. A failure
  // thrown in them is op's (the queue's guard completes it).
  void SaveRoad(const std::shared_ptr<Pending>& op, typename SaveSteps<TID>::Request request, Done<ProjectItems> done);
  void LoadRoad(const std::shared_ptr<Pending>& op, ProjectItems assetItems, Done<VornObjects> done);

 private:
  Handle<ProjectItems> DuplicateNow(ProjectItems items, bool assetsOnly, ProjectEventHandler<ProjectItems> callback);

  void ThrowIfNotOpened() const;
  static void ThrowIfNotFolder(const ItemPtr& item);
  void UnloadUnregisterDestroy();
  void OpenStep(const OperationPtr<InfoPtr>& op, std::string project, OpenProjectFlags flags);
  void CreateFoldersNow(const OperationPtr<ProjectItems>& op, ProjectItems folders);
  // Takes a deleted item out of the tree (a folder's contents first, last to first) and the loaded objects away.
  void RemoveFromTree(const ItemPtr& item);
  Reflection::Value FromRecord(const typename IStorage<TID>::Record& record, const Reflection::TypeInfo& type);

  Callbacks<> m_newSceneCreating;
  Callbacks<> m_newSceneCreated;
  Callbacks<const InfoPtr&> m_createProjectCompleted;
  Callbacks<const InfoPtr&> m_openProjectCompleted;
  Callbacks<const std::string&> m_copyProjectCompleted;
  Callbacks<const std::string&> m_exportProjectCompleted;
  Callbacks<const std::string&> m_importProjectCompleted;
  Callbacks<const std::string&> m_deleteProjectCompleted;
  Callbacks<const std::vector<InfoPtr>&> m_listProjectsCompleted;
  Callbacks<> m_closeProjectCompleted;
  Callbacks<const ProjectItems&> m_getAssetItemsCompleted;
  Callbacks<const VornObjects&> m_beginSave;
  Callbacks<const ProjectItems&, bool> m_saveCompleted;
  Callbacks<const ProjectItems&> m_beginLoad;
  Callbacks<const ProjectItems&, const VornObjects&> m_loadCompleted;
  Callbacks<const ProjectItems&> m_duplicateCompleted;
  Callbacks<const ProjectItems&> m_duplicateItemsCompleted;
  Callbacks<> m_unloadCompleted;
  Callbacks<const ProjectItems&> m_importCompleted;
  Callbacks<const ProjectItems&> m_beforeDeleteCompleted;
  Callbacks<const ProjectItems&> m_deleteCompleted;
  Callbacks<const ProjectItems&, const ProjectItems&> m_moveCompleted;
  Callbacks<const ItemPtr&> m_renameCompleted;
  Callbacks<const ProjectItems&> m_createCompleted;

  IStorage<TID>* m_storage = nullptr;
  IAssetDB<TID>* m_assetDB = nullptr;
  ITypeMap<>* m_typeMap = nullptr;
  IVornObjectFactory* m_factory = nullptr;
  IProjectAsyncState<TID>* m_state = nullptr;
  RuntimeSceneManager m_scene;

  bool m_isBusy = false;
  std::shared_ptr<Pending> m_running;
  std::deque<Deferred> m_actionsQueue;
  // Cleared on destruction: storage answers arriving later must not touch the component.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The 64-bit component: identifiers are the items' ItemID, the parts' PartID and ParentID and the previews' ItemID.
template <>
class Project<void> : public Project<std::int64_t> {
 public:
  // The dependency query keeps its name beside the item's dependency identifiers.
  using Project<std::int64_t>::GetDependencies;
  bool IsEqual(const std::int64_t& a, const std::int64_t& b) override { return a == b; }
  std::int64_t GetID(const ProjectItem& item) override { return item.ItemID(); }
  void SetID(ProjectItem& item, const std::int64_t& id) override { item.SetItemID(id); }
  std::int64_t GetID(const PrefabPart& part) override { return part.PartID; }
  void SetID(PrefabPart& part, const std::int64_t& id) override { part.PartID = id; }
  void SetParentID(PrefabPart& part, const std::int64_t& id) override { part.ParentID = id; }
  std::int64_t GetID(const Preview<>& preview) override { return preview.ItemID; }
  void SetID(Preview<>& preview, const std::int64_t& id) override { preview.ItemID = id; }
  std::optional<std::vector<std::int64_t>> GetDependencies(const AssetItem<>& item) override {
    return item.Dependencies();
  }
  void SetDependencies(AssetItem<>& item, std::optional<std::vector<std::int64_t>> ids) override {
    item.SetDependencies(ids);
  }
  // ---- Libraries by ordinal: the task form's catalog (LibraryCatalog.h) ----
  std::string BuiltInLibraryName() const { return m_libraries.BuiltInLibraryName(); }
  void SetBuiltInLibraryName(std::string name) { m_libraries.SetBuiltInLibraryName(std::move(name)); }
  std::string SceneDepsAssetLibraryName() const { return m_libraries.SceneDepsAssetLibraryName(); }
  void SetSceneDepsAssetLibraryName(std::string name) { m_libraries.SetSceneDepsAssetLibraryName(std::move(name)); }
  AssetLibrariesListAsset* StaticAssetLibraries() const { return m_libraries.StaticAssetLibraries(); }
  void SetStaticAssetLibraries(AssetLibrariesListAsset* list) { m_libraries.SetStaticAssetLibraries(list); }
  std::string LibraryName(std::int32_t ordinal) { return m_libraries.LibraryName(ordinal); }
  // The static library names by ordinal.
  std::map<std::int32_t, std::string> GetStaticAssetLibraries() override { return m_libraries.StaticLibraryNames(); }

  // From the project record's counter, as the task form takes them: none for a count below 1; E_InvalidOperation
  // with the counter put back when the dynamic identifiers are exhausted or no project is open.
  void GenerateIdentifiers(int count, std::function<void(const Error&, std::vector<std::int64_t>)> callback) override;

  // ---- Libraries loaded into the asset database ----
  // Loads the ordinal's library: done learns whether it was added. A loaded ordinal ("Already loaded") and a static
  // one the list does not name ("Unable to load static library N") are logged errors and false; a bundled one
  // loads its bundle from its description through the registered loader (else the shipped bundles), false with
  // "Unable to load asset bundle " + name when there is none. InvalidOperationException for a bundled ordinal
  // without description, ArgumentException naming "ordinal" for one of no library kind.
  void LoadLibrary(std::int32_t ordinal, bool loadIIDtoPID, bool loadPIDtoObj, std::function<void(bool)> done);
  // Every named ordinal's library at once; done when all have answered. One that did not load is warned about as
  // "Asset Library '" + name + "' was not loaded".
  void DoLoadAssetLibraries(std::vector<std::int32_t> ordinals, std::function<void()> done);

  // ---- Import ----
  // The tree of what a library holds against the open project (isBuiltIn: the path is a static library's name,
  // else a shipped bundle's, which gets a description saved with the project record when new): folders as
  // ProjectItems, empty ones removed, entries as ImportItems that are New or in Conflict with a project asset (whose
  // name they take), template parts as PrefabParts; entries the project has already are left out. The errors:
  // E_InvalidOperation without a project; E_NotFound for a static name no library has, for bundle or asset
  // identifiers exhausted, a bundle that cannot be opened and a library that does not exist (with an empty root).
  Handle<ItemPtr> LoadImportItems(std::string path, bool isBuiltIn, ProjectEventHandler<ItemPtr> callback) override;
  // Lets go of the entries' objects that no loaded library holds: a bundle's destroyed with what its parts hold, a
  // static library's unloaded as resources (not scene objects or components); every entry's Object is cleared. A
  // null root is the error "importItemsRoot == null" in the log.
  void UnloadImportItems(ItemPtr importItemsRoot) override;
  // Imports entries of one library as project assets (the task form's steps, ImportSteps.h): saved first, and only
  // the old files the save did not rewrite deleted after it; a failing save takes the new items and folders out of
  // the tree again. The library is loaded for the import when it is not, and unloaded after, also after a failure.
  // The errors: E_InvalidOperation without a project, for an entry or part of a type the type map does not know and
  // for entries of two libraries; E_NotFound for a library that does not load. ImportCompleted in every case.
  Handle<ProjectItems> Import(ProjectItems importItems, ProjectEventHandler<ProjectItems> callback) override;

 protected:
  // The base's services, then the library-aware asset database (IAssetDB<>). Without one there are no libraries:
  // the three hooks below answer at once, as the generic component's do.
  void Awake_Internal() override;
  // The built-in chain from 21000 unless it is loaded, then the scene chain from 21035 the same way: each link
  // loaded until the first that does not load, which is warned about when it is a chain's first.
  void LoadLibraryWithSceneDependencies(std::function<void(const Error&)> done) override;
  // The unloaded libraries of the unresolved static identifiers, then a cached item for each identifier they answer.
  void ResolveDependencies(const ProjectItems& items, std::unordered_set<std::int64_t> unresolved,
                           std::function<void(const Error&)> done) override;
  // The unloaded libraries of the chosen items' unmapped static identifiers.
  void LoadAllAssetLibraries(const ProjectItems& items, std::function<void(const Error&)> done) override;
  // The open project's bundle descriptions by ordinal, the first of an ordinal kept.
  void OnGetProjectCompleted(const std::vector<std::shared_ptr<AssetBundleInfo>>& bundles) override {
    m_libraries.SetBundleDescriptions(bundles);
  }
  // The libraries unloaded first (a bundle's with its bundle and what it made), then the project's objects; the
  // static names and the bundle descriptions forgotten.
  void UnloadUnregister() override;

 private:
  // A bundle loaded for a library, and the library made from it.
  struct LoadedBundle {
    std::shared_ptr<VornEngine::AssetBundle> bundle;
    VornEngine::Ref<AssetLibraryAsset> library;
  };

  IAssetDB<>& LibraryDB() const;
  bool IsLibraryLoaded(std::int32_t ordinal) const { return m_libraryDB && m_libraryDB->IsLibraryLoaded(ordinal); }
  void LoadBundledLibrary(std::int32_t ordinal, bool loadIIDtoPID, bool loadPIDtoObj, std::function<void(bool)> done);
  // The ordinals of the static identifiers whose libraries are not loaded, each once, in first-seen order.
  template <class IDs>
  std::vector<std::int32_t> UnloadedLibrariesOf(const IDs& ids, bool unmappedOnly) const;
  // Loads the chain's links from ordinal on until one does not load; its first missing is warned about.
  void LoadChain(std::int32_t first, std::int32_t ordinal, std::int32_t last, const char* firstMissing,
                 std::function<void()> done);
  // The bundle loaded for the ordinal's library let go with what it made, and the library made from it destroyed.
  void ReleaseBundle(std::int32_t ordinal);
  // The import tree below root from the library of the ordinal (null: E_NotFound with the empty root).
  void CompleteImportTree(const OperationPtr<ItemPtr>& op, std::int32_t ordinal, AssetLibraryAsset* library,
                          const std::string& path);
  void LoadBundleImportTree(const OperationPtr<ItemPtr>& op, const std::string& path);
  void ImportEntries(const OperationPtr<ProjectItems>& op, ProjectItems entries, std::int32_t ordinal,
                     bool loadedForImport);

  LibraryCatalog m_libraries;
  IAssetDB<>* m_libraryDB = nullptr;
  std::map<std::int32_t, LoadedBundle> m_ordinalToAssetBundle;
  std::unique_ptr<IAssetBundleLoader> m_shippedBundles;
};

extern template class Project<std::int64_t>;
extern template class Project<Formats::Guid>;

}  // namespace Arbelt::QvSL
