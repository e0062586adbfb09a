#pragma once
// The task-form project store for one identifier type: the service (IProjectAsync) and its state, utility and event
// facets in one object. The open project's state lives in the IProjectAsyncState<TID> it resolves from IOC.
//
// Direct calls take no lock; callers that must not overlap go through Safe() or hold LockAsync's releaser. Every
// operation but CloseProjectAsync, UnloadAsync and CreatePrefabsAsync links the caller's token with the state's, so
// Dispose (which cancels the state's source) ends each running one as cancelled at its next check; each check follows
// an await. Events are raised with this service as sender, only when they have handlers, and only on success, but
// SaveCompleted and LoadCompleted, which a failed save or load raises with the error flag before the failure goes on.
//
// Opening publishes the new record, path, tree and cache together once everything is read: a failure or a
// cancellation before that leaves the previous project's state as it was (its objects already unregistered). Two
// assets of one identifier open with the first in the cache and a warning naming both.
//
// ProjectAsyncImpl<> (ProjectAsyncImpl64.h) is the 64-bit store over the library layer; the Guid store is
// ProjectAsyncImpl<Formats::Guid> itself. Main thread only.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Exceptions.h"
#include "project_store/IIDGenerator.h"
#include "project_store/IProjectAsync.h"
#include "project_store/IProjectAsyncState.h"
#include "project_store/IRuntimeSceneManager.h"
#include "project_store/IStorageAsync.h"
#include "project_store/ProjectAsyncSafe.h"
#include "project_store/SaveSteps.h"
#include "project_store/base/IAssetDB.h"
#include "project_store/base/ITypeMap.h"
#include "project_store/base/IVornObjectFactory.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {

template <class TID = void>
class ProjectAsyncImpl;

template <class TID>
class ProjectAsyncImpl : public virtual IProjectAsync,
                         public IProjectState,
                         public IProjectUtils,
                         public IProjectEvents {
  static_assert(StoreID<TID>);

 public:
  using ItemPtr = std::shared_ptr<ProjectItem>;

  // Resolves the storage, the identifier source, the object factory, the state and the scene manager from IOC;
  // InvalidOperationException without a storage or a state.
  ProjectAsyncImpl();
  ~ProjectAsyncImpl() override;
  ProjectAsyncImpl(const ProjectAsyncImpl&) = delete;
  ProjectAsyncImpl& operator=(const ProjectAsyncImpl&) = delete;

  // ---- Facets ----
  IProjectAsync* Project() override { return this; }
  IProjectEvents& Events() override { return *this; }
  IProjectState& State() override { return *this; }
  IProjectUtils& Utils() override { return *this; }
  // InvalidOperationException once disposed.
  IProjectAsyncSafe& Safe() override;
  VornEngine::Task<QvCommon::LockReleaser> LockAsync(Token ct) override;

  // ---- State facet ----
  bool IsOpened() override { return m_state && m_state->ProjectInfo() != nullptr; }
  std::shared_ptr<QvSL::ProjectInfo> ProjectInfo() override { return m_state ? m_state->ProjectInfo() : nullptr; }
  ItemPtr RootFolder() override { return m_state ? m_state->RootFolder() : nullptr; }
  ItemPtr LoadedScene() override { return m_state ? m_state->LoadedScene() : nullptr; }
  void SetLoadedScene(ItemPtr item) override { ProjectState().SetLoadedScene(std::move(item)); }

  // ---- Projects ----
  VornEngine::Task<std::vector<InfoPtr>> GetProjectsAsync(Token ct) override;
  VornEngine::Task<InfoPtr> CreateProjectAsync(std::string project, Token ct) override;
  VornEngine::Task<> CopyProjectAsync(std::string project, std::string targetProject, Token ct) override;
  VornEngine::Task<> DeleteProjectAsync(std::string project, Token ct) override;
  VornEngine::Task<> ExportProjectAsync(std::string project, std::string targetPath, Token ct) override;
  VornEngine::Task<> ImportProjectAsync(std::string project, std::string sourcePath, bool overwrite,
                                        Token ct) override;
  VornEngine::Task<InfoPtr> OpenProjectAsync(std::string project, OpenProjectFlags flags, Token ct) override;
  VornEngine::Task<> CloseProjectAsync(Token ct) override;
  VornEngine::Task<> UnloadAsync(ProjectItems assetItems, Token ct) override;
  VornEngine::Task<> UnloadAllAsync(Token ct) override;

  // ---- Saving and loading, dependencies and the utilities ----
  VornEngine::Task<VornObjects> GetDependenciesAsync(VornEngine::Object* object, bool exceptMappedObjects,
                                                     Token ct) override;
  VornEngine::Task<> SaveAsync(ProjectItems assetItems, VornObjects objects, bool isUserAction, Token ct) override;
  VornEngine::Task<> SaveAsync(ProjectItems assetItems, VornObjects objects, Token ct) override;
  VornEngine::Task<ProjectItems> SaveAsync(ProjectItems folders, std::vector<PreviewBytes> previewData,
                                           VornObjects objects, std::optional<std::vector<std::string>> nameOverrides,
                                           bool isUserAction, Token ct) override;
  VornEngine::Task<VornObjects> LoadAsync(ProjectItems assetItems, Token ct) override;
  VornEngine::Task<ProjectItems> CreatePrefabsAsync(ProjectItems parentFolders,
                                                    std::vector<VornEngine::Ref<VornEngine::SceneObject>> prefabs,
                                                    bool includeDeps, PreviewMaker createPreview, Token ct) override;
  bool IsStatic(const ItemPtr& item) override;
  bool IsScene(const ItemPtr& item) override;
  bool IsVornObject(const ItemPtr& item) override;
  const Reflection::TypeInfo* ToType(const ItemPtr& assetItem) override;
  Formats::Guid ToGuid(const Reflection::TypeInfo* type) override;
  Reflection::Value InstanceIDToPersistentID(VornEngine::Object* object) override;
  Reflection::Value ToPersistentID(VornEngine::Object* object) override;
  Reflection::Value ToPersistentID(const ItemPtr& item) override;
  void SetPersistentID(const ItemPtr& item, Reflection::Value id) override;
  ItemPtr CreateAssetItem(Formats::Guid typeGuid, std::string name, std::string ext, ItemPtr parent) override;
  ItemPtr ToProjectItem(VornEngine::Object* object) override;
  Reflection::Value FromProjectItem(const ItemPtr& item, const Reflection::TypeInfo& type) override;
  Reflection::Value FromPersistentID(Reflection::Value id, const Reflection::TypeInfo& type) override;
  ProjectItems GetProjectItemsDependentOn(ProjectItems items) override;
  VornObjects FindDeepDependencies(VornEngine::Object* object) override;
  VornEngine::Task<VornObjects> FindDeepDependenciesAsync(VornEngine::Object* object, Token ct) override;
  std::string GetExt(VornEngine::Object* object) override;
  std::string GetExt(const Reflection::TypeInfo* type) override;
  std::string GetUniqueName(std::string name, std::vector<std::string> names) override;
  std::string GetUniqueName(std::string name, const Reflection::TypeInfo* type, ItemPtr folder,
                            bool noSpace) override;
  std::string GetUniqueName(std::string name, std::string ext, ItemPtr folder, bool noSpace) override;
  std::string GetUniquePath(std::string path, const Reflection::TypeInfo* type, ItemPtr folder,
                            bool noSpace) override;

  // ---- Tree edits, thumbnails and values ----
  // The tree edits change the tree only after the storage succeeded. CreateFoldersAsync fails with
  // InvalidOperationException for a parent that is not a folder, RenameAsync with ArgumentException for a name failing
  // ProjectItem::IsValidName, MoveAsync and DeleteAsync with ArgumentException for an item without parent (the root),
  // all before any change. GetAssetItemsAsync matches names by containment, not as a wildcard. A value is
  // stored under its key followed by its type's extension, so values of different types share a key. Duplicating
  // adds the new folders to the tree before the storage makes them (their children need their paths) and takes them
  // out again when it refuses.
  VornEngine::Task<std::vector<PreviewBytes>> GetPreviewsAsync(ProjectItems items, Token ct) override;
  VornEngine::Task<ProjectItems> GetAssetItemsAsync(ProjectItems folders, std::string searchPattern,
                                                    Token ct) override;
  VornEngine::Task<> SavePreviewsAsync(ProjectItems assetItems, Token ct) override;
  VornEngine::Task<ProjectItems> DuplicateAsync(ProjectItems items, Token ct) override;
  VornEngine::Task<ProjectItems> CreateFoldersAsync(ProjectItems parentFolders, std::vector<std::string> names,
                                                    Token ct) override;
  VornEngine::Task<> RenameAsync(ProjectItems items, std::vector<std::string> names, Token ct) override;
  VornEngine::Task<> MoveAsync(ProjectItems items, ItemPtr target, Token ct) override;
  VornEngine::Task<> DeleteAsync(ProjectItems items, Token ct) override;
  VornEngine::Task<std::vector<Reflection::Value>> GetValuesAsync(std::string searchPattern,
                                                                  const Reflection::TypeInfo* type, Token ct) override;
  VornEngine::Task<Reflection::Value> GetValueAsync(std::string key, const Reflection::TypeInfo* type,
                                                    Token ct) override;
  VornEngine::Task<> SetValueAsync(std::string key, const Reflection::TypeInfo* type, Reflection::Value value,
                                   Token ct) override;
  VornEngine::Task<> DeleteValueAsync(std::string key, const Reflection::TypeInfo* type, Token ct) override;

  // ---- Libraries and import: what a store without the library layer does ----
  // Null after one yield.
  VornEngine::Task<ItemPtr> LoadImportItemsAsync(std::string path, bool isBuiltIn, Token ct) override;
  void UnloadImportItems(ItemPtr) override {}
  // Nothing imported: ImportCompleted with none, after one yield.
  VornEngine::Task<ProjectItems> ImportAsync(ProjectItems importItems, Token ct) override;
  VornEngine::Task<std::vector<std::string>> GetStaticAssetLibrariesAsync(Token ct) override;
  // The names the registered bundle loader gives, else those of the shipped bundles.
  VornEngine::Task<std::vector<std::string>> GetAssetBundlesAsync(Token ct) override;

  // ---- Events ----
  ProjectEvent<>& Locked() override { return m_locked; }
  ProjectEvent<>& Released() override { return m_released; }
  ProjectEvent<std::vector<InfoPtr>>& GetProjectsCompleted() override { return m_getProjectsCompleted; }
  ProjectEvent<InfoPtr>& CreateProjectCompleted() override { return m_createProjectCompleted; }
  ProjectEvent<TwoNames>& CopyProjectCompleted() override { return m_copyProjectCompleted; }
  ProjectEvent<std::string>& DeleteProjectCompleted() override { return m_deleteProjectCompleted; }
  ProjectEvent<TwoNames>& ExportProjectCompleted() override { return m_exportProjectCompleted; }
  ProjectEvent<TwoNames>& ImportProjectCompleted() override { return m_importProjectCompleted; }
  ProjectEvent<InfoPtr>& OpenProjectCompleted() override { return m_openProjectCompleted; }
  ProjectEvent<std::string>& CloseProjectCompleted() override { return m_closeProjectCompleted; }
  ProjectEvent<std::vector<SavedObject>>& BeginSave() override { return m_beginSave; }
  ProjectEvent<std::pair<ProjectItems, bool>>& SaveCompleted() override { return m_saveCompleted; }
  ProjectEvent<ProjectItems>& BeginLoad() override { return m_beginLoad; }
  ProjectEvent<std::pair<ProjectItems, VornObjects>>& LoadCompleted() override { return m_loadCompleted; }
  ProjectEvent<ProjectItems>& UnloadCompleted() override { return m_unloadCompleted; }
  ProjectEvent<>& UnloadAllCompleted() override { return m_unloadAllCompleted; }
  ProjectEvent<std::pair<ProjectItems, ProjectItems>>& DuplicateCompleted() override { return m_duplicateCompleted; }
  ProjectEvent<ProjectItems>& CreatePrefabsCompleted() override { return m_createPrefabsCompleted; }
  ProjectEvent<ProjectItems>& CreateFoldersCompleted() override { return m_createFoldersCompleted; }
  ProjectEvent<std::pair<ProjectItems, ProjectItems>>& MoveCompleted() override { return m_moveCompleted; }
  ProjectEvent<ProjectItems>& RenameCompleted() override { return m_renameCompleted; }
  ProjectEvent<ProjectItems>& DeleteCompleted() override { return m_deleteCompleted; }
  ProjectEvent<ProjectItems>& ImportCompleted() override { return m_importCompleted; }

  // ---- What the layers above override ----
  // Unloads and destroys what was loaded, cancels every running operation and lets go of every service; the service
  // answers as closed afterwards. A second call does nothing.
  virtual void Dispose();
  virtual VornEngine::Task<std::vector<TID>> GenerateIdentifiersAsync(int count, Token ct);
  virtual void OnAssetBundleInfoLoaded(const std::vector<std::shared_ptr<AssetBundleInfo>>&) {}
  // The libraries that items' dependencies name; here one yield and a check of the token.
  virtual VornEngine::Task<> ResolveDependenciesAsync(ProjectItems items, std::unordered_set<TID> unresolved,
                                                      Token ct);
  virtual VornEngine::Task<> LoadLibraryWithSceneDependenciesAsync(Token ct);
  virtual VornEngine::Task<> LoadAllAssetLibrariesAsync(ProjectItems items, Token ct);
  // Unregisters every scene, project and library object from the identifier map and empties the cache; destroys
  // nothing.
  virtual void UnloadUnregister();

 protected:
  // The caller's token linked with the state's.
  Token WorkingToken(const Token& ct) const;
  IProjectAsyncState<TID>& ProjectState() const;
  IStorageAsync<TID>& Storage() const;
  // Resolved on first use; InvalidOperationException when none is registered.
  IAssetDB<TID>& AssetDB();
  // The map under the store's identifier type, else the plain one; resolved on first use, InvalidOperationException
  // when none is registered.
  ITypeMap<>& TypeMap();
  template <class P>
  void Raise(const ProjectEvent<P>& event, P payload) {
    if (event.HasSubscribers()) event.Raise(this, ProjectEventArgs<P>(std::move(payload)));
  }
  // The completion of an operation whose steps failed: the error flag set.
  template <class P>
  void RaiseFailed(const ProjectEvent<P>& event, P payload) {
    if (event.HasSubscribers()) event.Raise(this, ProjectEventArgs<P>(std::move(payload), true));
  }
  void Raise(const ProjectEvent<>& event) {
    if (event.HasSubscribers()) event.Raise(this, ProjectEventArgs<>::Empty());
  }
  // What one save is asked for; the three save forms, duplicating and import fill it differently.
  using SaveRequest = typename SaveSteps<TID>::Request;
  // The save road itself; it raises no events.
  VornEngine::Task<ProjectItems> SaveRoad(SaveRequest request, Token token);

 private:
  // BeginSave, the road, SaveCompleted (with the error flag when the road fails; the failure goes on).
  VornEngine::Task<ProjectItems> RunSave(SaveRequest request, bool isUserAction, Token ct);
  // The load road: what the items need read, made and written; it raises no events.
  VornEngine::Task<VornObjects> LoadRoad(ProjectItems assetItems, Token token);
  // The record type a type is saved as: a scene object's is the template record, a scene's the scene record; null
  // for a type without one. A boxed scene is saved as its scene.
  const Reflection::TypeInfo* RecordTypeFor(const Reflection::TypeInfo* type);
  const Reflection::TypeInfo* RecordTypeOf(VornEngine::Object* object);
  VornEngine::Task<VornObjects> DeepDependenciesAsync(VornEngine::Object* object, bool exceptMappedObjects,
                                                      Token token);

  // A value of the type is stored as the type's record type, else as the type itself.
  const Reflection::TypeInfo* StoredValueType(const Reflection::TypeInfo* type);
  // The item's parent; ArgumentException with the message for an item without one.
  static ItemPtr RequireParent(const ItemPtr& item, const char* rootMessage, const char* argument);
  // The object an asset item's identifier maps among the loaded project objects; null for a folder or none.
  VornEngine::Object* LoadedObjectOf(const ItemPtr& item);
  // Takes a deleted item out of the tree, children last to first; an asset leaves the cache with its embedded
  // identifiers, its loaded object is unregistered and destroyed, and LoadedScene is cleared when it is the asset.
  void RemoveFromTree(const ItemPtr& item);

  // UnloadUnregister, then destroys the project objects that were registered (transforms go with their objects).
  void UnloadUnregisterDestroy();
  IAssetDB<TID>* TryAssetDB();

  ProjectEvent<> m_locked;
  ProjectEvent<> m_released;
  ProjectEvent<std::vector<InfoPtr>> m_getProjectsCompleted;
  ProjectEvent<InfoPtr> m_createProjectCompleted;
  ProjectEvent<TwoNames> m_copyProjectCompleted;
  ProjectEvent<std::string> m_deleteProjectCompleted;
  ProjectEvent<TwoNames> m_exportProjectCompleted;
  ProjectEvent<TwoNames> m_importProjectCompleted;
  ProjectEvent<InfoPtr> m_openProjectCompleted;
  ProjectEvent<std::string> m_closeProjectCompleted;
  ProjectEvent<std::vector<SavedObject>> m_beginSave;
  ProjectEvent<std::pair<ProjectItems, bool>> m_saveCompleted;
  ProjectEvent<ProjectItems> m_beginLoad;
  ProjectEvent<std::pair<ProjectItems, VornObjects>> m_loadCompleted;
  ProjectEvent<ProjectItems> m_unloadCompleted;
  ProjectEvent<> m_unloadAllCompleted;
  ProjectEvent<std::pair<ProjectItems, ProjectItems>> m_duplicateCompleted;
  ProjectEvent<ProjectItems> m_createPrefabsCompleted;
  ProjectEvent<ProjectItems> m_createFoldersCompleted;
  ProjectEvent<std::pair<ProjectItems, ProjectItems>> m_moveCompleted;
  ProjectEvent<ProjectItems> m_renameCompleted;
  ProjectEvent<ProjectItems> m_deleteCompleted;
  ProjectEvent<ProjectItems> m_importCompleted;

  IAssetDB<TID>* m_assetDB = nullptr;
  ITypeMap<>* m_typeMap = nullptr;
  IRuntimeSceneManager* m_sceneManager = nullptr;
  IStorageAsync<TID>* m_storage = nullptr;
  IIDGenerator<TID>* m_idGen = nullptr;
  IVornObjectFactory* m_factory = nullptr;
  IProjectAsyncState<TID>* m_state = nullptr;
  std::unique_ptr<ProjectAsyncSafe> m_safe;
  // Held until Dispose: a lock taken before it can be released after it, even after the store is gone, and its
  // callbacks must then raise nothing.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  VornEngine::ScopedConnection m_newSceneCreating;
};

}  // namespace Arbelt::QvSL
