#pragma once
// The callback form (IProject) over the task-form store with the library layer. Every store operation is one call of
// the store's locked form with the facade's token: the callback is invoked once the task has ended, by a routine the
// call starts and does not wait for, and the returned handle watches the same task. The store's events are relayed
// as the callback form's (with NoError, but SaveCompleted and LoadCompleted with E_Failed when the store's arguments
// report an error), so they come before the callback.
//
// A failed task reaches the callback as an Error (a StorageException's code, 1 for code 0 and for every other
// failure, cancellation included) with the fixed or fallback result of the operation; nothing is rethrown. The
// callback's ErrorText is the failure's full text (its type and message), meant for logs: screens show the message,
// which the handle's Error carries. After Dispose every operation throws InvalidOperationException at the call.
// Main thread only; the facade takes no lock of its own.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Task.h"
#include "project_store/IProject.h"
#include "project_store/IRuntimeSceneManager.h"
#include "project_store/ProjectAsyncWithAssetLibraries.h"

namespace Arbelt::QvSL {

template <class TID>
class ProjectAsyncWrapper final : public IProject {
 public:
  using Store = ProjectAsyncWithAssetLibraries<TID>;

  // Neither is owned; the scene manager may be absent.
  ProjectAsyncWrapper(Store& project, IRuntimeSceneManager* sceneManager);
  // Operations still running then end without their callbacks.
  ~ProjectAsyncWrapper() override;
  ProjectAsyncWrapper(const ProjectAsyncWrapper&) = delete;
  ProjectAsyncWrapper& operator=(const ProjectAsyncWrapper&) = delete;

  // Unsubscribes, lets go of the store and the scene manager and cancels the facade's running operations; a second
  // call does nothing.
  void Dispose();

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
  // True while any operation started here runs.
  bool IsBusy() override { return m_watching->running > 0; }
  bool IsOpened() override;
  InfoPtr ProjectInfo() override;
  ItemPtr Root() override;
  AssetItemPtr LoadedScene() override;
  void SetLoadedScene(AssetItemPtr item) override;
  // The task store keeps its bundles apart from engine objects: none to hand out.
  VornObjects LoadedAssetBundles() override { return {}; }
  bool IsStatic(const ItemPtr& item) override;
  bool IsScene(const ItemPtr& item) override;
  const Reflection::TypeInfo* ToType(const AssetItemPtr& assetItem) override;
  Formats::Guid ToGuid(const Reflection::TypeInfo* type) override;
  Reflection::Value ToPersistentID(VornEngine::Object* object) override;
  Reflection::Value ToPersistentID(const ItemPtr& item) override;
  void SetPersistentID(const ItemPtr& item, Reflection::Value id) override;
  Reflection::Value ToPersistentID(const std::shared_ptr<Preview<>>& preview) override;
  // The identifier must be a 64-bit value.
  void SetPersistentID(const std::shared_ptr<Preview<>>& preview, Reflection::Value id) override;
  Reflection::Value FromPersistentID(Reflection::Value id, const Reflection::TypeInfo& type) override;
  Reflection::Value FromPersistentID(const ItemPtr& item, const Reflection::TypeInfo& type) override;
  std::int64_t ToID(VornEngine::Object* object) override;
  Reflection::Value FromID(std::int64_t id, const Reflection::TypeInfo& type) override;
  AssetItemPtr ToAssetItem(VornEngine::Object* object) override;
  ProjectItems GetDependantAssetItems(ProjectItems assetItems) override;
  VornObjects FindDeepDependencies(VornEngine::Object* object) override;
  std::string GetExt(VornEngine::Object* object) override;
  std::string GetExt(const Reflection::TypeInfo* type) override;
  std::string GetUniqueName(std::string name, std::vector<std::string> names) override;
  std::string GetUniqueName(std::string name, const Reflection::TypeInfo* type, ItemPtr folder,
                            bool noSpace) override;
  std::string GetUniqueName(std::string name, std::string ext, ItemPtr folder, bool noSpace) override;
  std::string GetUniquePath(std::string path, const Reflection::TypeInfo* type, ItemPtr folder,
                            bool noSpace) override;
  // InvalidOperationException without a scene manager.
  void ClearScene() override;
  void CreateNewScene() override;
  // Waits for the store's project lock, as the locked operations do.
  QvCommon::YieldLock Lock() override;

  // ---- Operations ----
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
  // One preview per asset; an answer that does not match the assets gives none.
  Handle<Previews> GetPreviews(ProjectItems assetItems, ProjectEventHandler<Previews> callback) override;
  // NotSupportedException: asset items are listed by folder.
  Handle<ProjectItems> GetAssetItems(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) override;
  // GetAssetItemsCompleted is raised after the callback.
  Handle<ProjectItems> GetAssetItemsIn(ProjectItems folders, ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> GetAssetItemsIn(ProjectItems folders, std::string searchPattern,
                                       ProjectEventHandler<ProjectItems> callback) override;
  Handle<VornObjects> GetDependencies(VornEngine::Object* object, bool exceptMappedObject,
                                      ProjectEventHandler<VornObjects> callback) override;
  Handle<ProjectItems> Save(ProjectItems assetItems, VornObjects objects,
                            ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> Save(ProjectItems parentFolders, std::vector<PreviewBytes> previewData, VornObjects objects,
                            std::optional<std::vector<std::string>> nameOverrides,
                            ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> Save(ProjectItems parentFolders, std::vector<PreviewBytes> previewData, VornObjects objects,
                            std::optional<std::vector<std::string>> nameOverrides, bool isUserAction,
                            ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> SavePreview(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> Duplicate(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) override;
  Handle<ProjectItems> DuplicateItems(ProjectItems items, ProjectEventHandler<ProjectItems> callback) override;
  Handle<VornObjects> Load(ProjectItems assetItems, ProjectEventHandler<VornObjects> callback) override;
  Handle<> Unload(ProjectEventHandler<> callback) override;
  void Unload(ProjectItems assetItems) override;
  Handle<ItemPtr> LoadImportItems(std::string path, bool isBuiltIn, ProjectEventHandler<ItemPtr> callback) override;
  // Directly, outside the project lock.
  void UnloadImportItems(ItemPtr importItemsRoot) override;
  Handle<ProjectItems> Import(ProjectItems importItems, ProjectEventHandler<ProjectItems> callback) override;
  // The handle completes once the template's save has ended, with its error; a folder path that names an asset, or
  // nothing without an open project, is an ArgumentException for "folderPath". Missing folders are added in memory.
  Handle<> CreatePrefab(std::string folderPath, VornEngine::SceneObject* prefab, bool includeDeps,
                        PreviewMaker createPreview) override;
  // A folder named like the item under the item's parent; the item itself is not stored.
  Handle<ItemPtr> CreateFolder(ItemPtr folder, ProjectEventHandler<ItemPtr> callback) override;
  Handle<ProjectItems> CreateFolders(ProjectItems folders, ProjectEventHandler<ProjectItems> callback) override;
  // The caller has set the new name already: the item gets its old name back and the store renames it.
  Handle<ItemPtr> Rename(ItemPtr item, std::string oldName, ProjectEventHandler<ItemPtr> callback) override;
  // (the items, their parents before the move).
  Handle<ProjectItems, ProjectItems> Move(ProjectItems items, ItemPtr target,
                                          ProjectEventHandler<ProjectItems, ProjectItems> callback) override;
  Handle<ProjectItems> Delete(ProjectItems items, ProjectEventHandler<ProjectItems> callback) override;
  // The storage's files of the project, deleted under the project lock.
  Handle<> Delete(std::string projectPath, std::vector<std::string> files, ProjectEventHandler<> callback) override;
  Handle<std::vector<std::string>> GetAssetBundles(ProjectEventHandler<std::vector<std::string>> callback) override;
  std::map<std::int32_t, std::string> GetStaticAssetLibraries() override;
  Handle<std::vector<Reflection::Value>> GetValues(std::string searchPattern, const Reflection::TypeInfo& type,
                                                   ProjectEventHandler<std::vector<Reflection::Value>> callback) override;
  Handle<Reflection::Value> GetValue(std::string key, const Reflection::TypeInfo& type,
                                     ProjectEventHandler<Reflection::Value> callback) override;
  Handle<> SetValue(std::string key, Reflection::Value value, ProjectEventHandler<> callback) override;
  Handle<> DeleteValue(std::string key, ProjectEventHandler<> callback) override;

 private:
  template <class R = void>
  using Task = VornEngine::Task<R>;

  // The store; InvalidOperationException once disposed.
  Store& Project() const;
  IProjectAsyncSafe& Safe() const { return Project().Safe(); }

  // Counts the task as running until it ends, then calls done with the callback's Error.
  template <class R>
  void Watch(Task<R> task, std::function<void(const Error&, const Task<R>&)> done);
  // The callback gets result(task) on success and onFailure else; the handle the same, or handleOnFailure.
  template <class V, class R>
  Handle<V> Report(Task<R> task, ProjectEventHandler<V> callback, std::function<V(const Task<R>&)> result,
                   V onFailure, V handleOnFailure);
  // The task's own result, or the fallback.
  template <class R>
  Handle<R> ReportResult(Task<R> task, ProjectEventHandler<R> callback, R onFailure = R{});
  // The same value whatever the outcome.
  template <class V, class R>
  Handle<V> ReportValue(Task<R> task, ProjectEventHandler<V> callback, V value);
  Handle<> ReportDone(Task<> task, ProjectEventHandler<> callback);

  Task<> CreatePrefabAsync(std::string folderPath, VornEngine::Ref<VornEngine::SceneObject> prefab, bool includeDeps,
                           PreviewMaker createPreview);
  Task<> DeleteFilesAsync(std::string projectPath, std::vector<std::string> files);
  void Relay();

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

  // What the routines watching the operations share with the facade, which may be gone when they end.
  struct Watching {
    // Operations started and not yet ended: one flag would clear when the first of two ends.
    int running = 0;
    bool alive = true;
  };
  std::shared_ptr<Watching> m_watching = std::make_shared<Watching>();
  Store* m_projectAsync;
  IRuntimeSceneManager* m_sceneManager;
  VornEngine::CancellationTokenSource m_cts;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

extern template class ProjectAsyncWrapper<std::int64_t>;
extern template class ProjectAsyncWrapper<Formats::Guid>;

}  // namespace Arbelt::QvSL
