#pragma once
// The open project's state of the task-form store, in slot order: the record, path, tree and loaded scene, the
// parent of templates built from the project, the project-wide cancellation, the project lock and the
// identifier-to-item cache. A project is open exactly while ProjectInfo is not null.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LockReleaser.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "project_store/ProjectInfo.h"
#include "project_store/ProjectItem.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class IProjectAsyncState {
 public:
  using ItemPtr = std::shared_ptr<ProjectItem>;

  virtual ~IProjectAsyncState() = default;

  // The project name as given to the open; empty (null) when none is open.
  virtual const std::string& ProjectPath() const = 0;
  virtual void SetProjectPath(std::string path) = 0;
  virtual std::shared_ptr<QvSL::ProjectInfo> ProjectInfo() const = 0;
  virtual void SetProjectInfo(std::shared_ptr<QvSL::ProjectInfo> info) = 0;
  virtual ItemPtr RootFolder() const = 0;
  virtual void SetRootFolder(ItemPtr root) = 0;
  virtual ItemPtr LoadedScene() const = 0;
  virtual void SetLoadedScene(ItemPtr item) = 0;
  // The inactive parent of scene objects built from stored templates; null once disposed.
  virtual VornEngine::Transform* RuntimePrefabsRoot() const = 0;
  virtual VornEngine::CancellationToken CancellationToken() const = 0;
  // Completes once the project lock is held; locked runs then, released when the releaser is disposed, before the
  // next waiter gets the lock.
  virtual VornEngine::Task<QvCommon::LockReleaser> LockAsync(std::function<void()> locked,
                                                             std::function<void()> released,
                                                             VornEngine::CancellationToken ct) = 0;
  virtual void ThrowIfCancellationRequested() const = 0;
  // Cancels every operation linked to the current source and starts a fresh one for later operations.
  virtual void Cancel() = 0;
  virtual std::vector<ItemPtr> FlattenHierarchy(bool excludeFolders, bool excludeAssets) const = 0;

  // ---- The identifier-to-item cache ----
  virtual std::vector<ItemPtr> ProjectItemsCache() const = 0;
  // KeyNotFoundException for an identifier not cached.
  virtual ItemPtr At(const TID& id) const = 0;
  // Adds or replaces.
  virtual void SetAt(const TID& id, ItemPtr item) = 0;
  // ArgumentException when the identifier is cached already.
  virtual void AddProjectItemToCache(const TID& id, ItemPtr item) = 0;
  virtual bool ContainsProjectItemWithKey(const TID& id) const = 0;
  virtual bool RemoveProjectItemFromCache(const TID& id) = 0;
  virtual bool TryGetProjectItemFromCache(const TID& id, ItemPtr& item) const = 0;
  virtual void ClearProjectItemsCache() = 0;
};

}  // namespace Arbelt::QvSL
