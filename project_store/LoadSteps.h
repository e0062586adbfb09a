#pragma once
// The load road's steps that never wait, which the task-form store and the callback-form component both run, so both
// read the same assets into the same objects: what the items need read (their cached dependencies depth first, an
// item already loaded neither read again nor followed), the record types, the objects made before any record is
// written (so records find the objects they refer to), the object each record is written into and the result. The
// fronts differ in how they wait: for dependencies, for the storage and libraries and for a record's writing.

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/engine/Object.h"
#include "project_store/IProjectAsyncState.h"
#include "project_store/ProjectItem.h"
#include "project_store/ProjectTypes.h"
#include "project_store/SaveSteps.h"
#include "project_store/base/IAssetDB.h"
#include "project_store/base/ITypeMap.h"
#include "project_store/base/IVornObjectFactory.h"
#include "project_store/base/StoreID.h"
#include "serializer/base/PersistentRuntimeScene.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class LoadSteps {
 public:
  using Record = std::shared_ptr<PersistentSurrogateBase>;

  LoadSteps(ProjectItems assetItems, ItemIdentifiers<TID>& items, IAssetDB<TID>& db, ITypeMap<>& map,
            IProjectAsyncState<TID>& state, IVornObjectFactory* factory);

  // Chooses what to read; the dependencies not in the cache are left for Unresolved.
  void Choose();
  const ProjectItems& Chosen() const { return m_chosen; }
  std::unordered_set<TID> TakeUnresolved() { return std::move(m_unresolved); }
  std::vector<const Reflection::TypeInfo*> RecordTypes() const;

  // The storage's records of the chosen items, in their order: every object they need is made and registered.
  void Make(std::vector<Record> records);
  std::size_t Count() const { return m_records.size(); }
  const Record& RecordAt(std::size_t i) const { return m_records[i]; }
  // The object record i is written into: null (with the warning) when none was made, and for a scene record, which
  // is set aside for the active scene.
  VornEngine::Object* TargetOf(std::size_t i);
  // After record i was written into its object: the item's name, and hidden when it is a project object.
  void Written(std::size_t i, VornEngine::Object* object);
  // The scene record set aside and its item; null when none was read.
  const std::shared_ptr<PersistentRuntimeScene<TID>>& Scene() const { return m_scene; }
  const ProjectItem::Ptr& SceneItem() const { return m_sceneItem; }
  // For each item asked for, its loaded object or null.
  VornObjects Result() const;

 private:
  ProjectItems m_asked;
  ItemIdentifiers<TID>& m_items;
  IAssetDB<TID>& m_db;
  ITypeMap<>& m_map;
  IProjectAsyncState<TID>& m_state;
  IVornObjectFactory* m_factory;
  ProjectItems m_chosen;
  std::unordered_set<TID> m_unresolved;
  std::vector<Record> m_records;
  std::shared_ptr<PersistentRuntimeScene<TID>> m_scene;
  ProjectItem::Ptr m_sceneItem;
};

// Unloads the items' objects: a project object (dynamic identifier) is unregistered and destroyed with its template
// parts (scene objects and components go with their root); any other item is a warning only.
template <StoreID TID>
void UnloadItems(ItemIdentifiers<TID>& items, IAssetDB<TID>& db, const ProjectItems& assetItems);

// Caches an asset item (made by make) for each unresolved identifier whose object the map gives now that its library
// is loaded and whose type the type map knows, so the records referring to it can be written.
template <StoreID TID>
using MakeLibraryItem = std::function<ProjectItem::Ptr(const TID&, Formats::Guid typeGuid, VornEngine::Object&)>;
template <StoreID TID>
void CacheLibraryObjects(IAssetDB<TID>& db, ITypeMap<>& types, IProjectAsyncState<TID>& state,
                         const std::unordered_set<TID>& unresolved, const MakeLibraryItem<TID>& make);

extern template class LoadSteps<std::int64_t>;
extern template class LoadSteps<Formats::Guid>;

}  // namespace Arbelt::QvSL
