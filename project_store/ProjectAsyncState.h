#pragma once
// The task-form store's open-project state. It is made for the set-up component's own scene object, under which it
// keeps the inactive "DynamicResourceRoot" that templates are built beneath. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Lock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "project_store/IProjectAsyncState.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class ProjectAsyncState final : public IProjectAsyncState<TID> {
 public:
  using typename IProjectAsyncState<TID>::ItemPtr;

  // ArgumentNullException without an owner.
  explicit ProjectAsyncState(VornEngine::SceneObject* owner);
  ~ProjectAsyncState() override;
  ProjectAsyncState(const ProjectAsyncState&) = delete;
  ProjectAsyncState& operator=(const ProjectAsyncState&) = delete;

  // Forgets the project, empties the cache, cancels and drops the source and the lock, and destroys the template
  // root. Later operations see no project and a token that is never cancelled; a second call does nothing more.
  void Dispose();

  const std::string& ProjectPath() const override { return m_projectPath; }
  void SetProjectPath(std::string path) override { m_projectPath = std::move(path); }
  std::shared_ptr<QvSL::ProjectInfo> ProjectInfo() const override { return m_projectInfo; }
  void SetProjectInfo(std::shared_ptr<QvSL::ProjectInfo> info) override { m_projectInfo = std::move(info); }
  ItemPtr RootFolder() const override { return m_rootFolder; }
  void SetRootFolder(ItemPtr root) override { m_rootFolder = std::move(root); }
  ItemPtr LoadedScene() const override { return m_loadedScene; }
  void SetLoadedScene(ItemPtr item) override { m_loadedScene = std::move(item); }
  VornEngine::Transform* RuntimePrefabsRoot() const override { return m_runtimePrefabsRoot.Get(); }
  VornEngine::CancellationToken CancellationToken() const override;
  VornEngine::Task<QvCommon::LockReleaser> LockAsync(std::function<void()> locked, std::function<void()> released,
                                                     VornEngine::CancellationToken ct) override;
  void ThrowIfCancellationRequested() const override { CancellationToken().ThrowIfCancellationRequested(); }
  void Cancel() override;
  std::vector<ItemPtr> FlattenHierarchy(bool excludeFolders, bool excludeAssets) const override;

  std::vector<ItemPtr> ProjectItemsCache() const override;
  ItemPtr At(const TID& id) const override;
  void SetAt(const TID& id, ItemPtr item) override { m_idToProjectItem[id] = std::move(item); }
  void AddProjectItemToCache(const TID& id, ItemPtr item) override;
  bool ContainsProjectItemWithKey(const TID& id) const override { return m_idToProjectItem.contains(id); }
  bool RemoveProjectItemFromCache(const TID& id) override { return m_idToProjectItem.erase(id) != 0; }
  bool TryGetProjectItemFromCache(const TID& id, ItemPtr& item) const override;
  void ClearProjectItemsCache() override { m_idToProjectItem.clear(); }

 private:
  std::string m_projectPath;
  std::shared_ptr<QvSL::ProjectInfo> m_projectInfo;
  ItemPtr m_rootFolder;
  ItemPtr m_loadedScene;
  VornEngine::Ref<VornEngine::Transform> m_runtimePrefabsRoot;
  std::optional<VornEngine::CancellationTokenSource> m_cts;
  std::unique_ptr<QvCommon::Lock> m_lock;
  std::unordered_map<TID, ItemPtr> m_idToProjectItem;
};

}  // namespace Arbelt::QvSL
