/*
 * Keeps what the store knows about the open project: its path, info, folder tree, loaded scene and
 * identifier-to-item cache, next to the lock and cancellation source that its operations share.
 * The constructor also creates an inactive scene object as the root for runtime prefabs. Dispose
 * ends all of this, after which no lock can be taken and the token handed out is the empty one.
 */
#include "project_store/ProjectAsyncState.h"

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"

namespace Arbelt::QvSL {
namespace {

// The unused branch is discarded at compile time, which matters because std::to_string does not
// accept a Guid.
template <class TID>
std::string IDText(const TID& id) {
  if constexpr (std::is_same_v<TID, Formats::Guid>) {
    return id.ToString();
  } else {
    return std::to_string(id);
  }
}

}  // namespace

// A null owner is refused before any scene object is created, so the failure leaves nothing behind
// in the scene.
template <StoreID TID>
ProjectAsyncState<TID>::ProjectAsyncState(VornEngine::SceneObject* owner)
    : m_cts(std::in_place), m_lock(std::make_unique<QvCommon::Lock>()) {
  if (!owner) throw VornEngine::ArgumentNullException("The state needs the set-up's scene object.", "owner");
  VornEngine::SceneObject* root = VornEngine::SceneObject::Create("DynamicResourceRoot");
  root->Transform()->SetParent(owner->Transform(), false);
  m_runtimePrefabsRoot = root->Transform();
  root->SetActive(false);
}

template <StoreID TID>
ProjectAsyncState<TID>::~ProjectAsyncState() = default;

// May be called twice: the second pass finds empty members and a null root and does nothing more.
template <StoreID TID>
void ProjectAsyncState<TID>::Dispose() {
  m_projectPath.clear();
  m_projectInfo = nullptr;
  m_rootFolder = nullptr;
  m_loadedScene = nullptr;
  m_idToProjectItem.clear();
  // Comes after the project members are emptied, so code reacting to the cancellation finds no
  // project; the source is cancelled before being dropped, since dropping it is not a request to
  // stop.
  if (m_cts) m_cts->Cancel();
  m_cts.reset();
  m_lock.reset();
  // Get is tested first because the root may already be gone.
  if (VornEngine::Transform* root = m_runtimePrefabsRoot.Get()) VornEngine::Object::Destroy(root->SceneObject());
  m_runtimePrefabsRoot = nullptr;
}

// A token belongs to the source current at the time of the call; after Cancel, new work must ask
// again to get one that is not cancelled.
template <StoreID TID>
VornEngine::CancellationToken ProjectAsyncState<TID>::CancellationToken() const {
  return m_cts ? m_cts->Token() : VornEngine::CancellationToken::None();
}

template <StoreID TID>
VornEngine::Task<QvCommon::LockReleaser> ProjectAsyncState<TID>::LockAsync(std::function<void()> locked,
                                                                           std::function<void()> released,
                                                                           VornEngine::CancellationToken ct) {
  if (!m_lock) throw VornEngine::InvalidOperationException("The project state was disposed.");
  return m_lock->Wait(std::move(locked), std::move(released), std::move(ct));
}

template <StoreID TID>
void ProjectAsyncState<TID>::Cancel() {
  // The old source is cancelled before it is replaced, so what it cancels may already start again on a fresh one.
  if (m_cts) m_cts->Cancel();
  m_cts.emplace();
}

template <StoreID TID>
std::vector<typename ProjectAsyncState<TID>::ItemPtr> ProjectAsyncState<TID>::FlattenHierarchy(
    bool excludeFolders, bool excludeAssets) const {
  // The root folder stands for an open project here, so its absence is an error and not an empty
  // list.
  if (!m_rootFolder) throw VornEngine::InvalidOperationException("No project is open.");
  return m_rootFolder->Flatten(excludeFolders, excludeAssets);
}

// Returns a separate list, so a caller can add to the cache while walking it.
template <StoreID TID>
std::vector<typename ProjectAsyncState<TID>::ItemPtr> ProjectAsyncState<TID>::ProjectItemsCache() const {
  std::vector<ItemPtr> items;
  items.reserve(m_idToProjectItem.size());
  for (const auto& [id, item] : m_idToProjectItem) items.push_back(item);
  return items;
}

// For identifiers that must be cached; where a miss is normal, TryGetProjectItemFromCache reports
// it without an exception.
template <StoreID TID>
typename ProjectAsyncState<TID>::ItemPtr ProjectAsyncState<TID>::At(const TID& id) const {
  auto found = m_idToProjectItem.find(id);
  if (found == m_idToProjectItem.end()) {
    throw VornEngine::KeyNotFoundException(fmt::format("No item is cached under {0}.", IDText(id)));
  }
  return found->second;
}

template <StoreID TID>
void ProjectAsyncState<TID>::AddProjectItemToCache(const TID& id, ItemPtr item) {
  // try_emplace leaves an existing entry as it was, so a duplicate identifier throws without
  // replacing the first item.
  if (!m_idToProjectItem.try_emplace(id, std::move(item)).second) {
    throw VornEngine::ArgumentException(fmt::format("An item is cached under {0} already.", IDText(id)), "id");
  }
}

template <StoreID TID>
bool ProjectAsyncState<TID>::TryGetProjectItemFromCache(const TID& id, ItemPtr& item) const {
  auto found = m_idToProjectItem.find(id);
  // On a miss the caller's item keeps its earlier value, so the return value has to be checked.
  if (found == m_idToProjectItem.end()) return false;
  item = found->second;
  return true;
}

// The member bodies live in this source file, so the identifier types in use are instantiated
// here; another one would need its own line to link.
template class ProjectAsyncState<std::int64_t>;
template class ProjectAsyncState<Formats::Guid>;

}  // namespace Arbelt::QvSL
