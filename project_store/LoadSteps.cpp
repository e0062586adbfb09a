/*
 * Carries a load from the items asked for to their finished objects, and unloads such objects
 * again. Choose fills m_chosen, and that order ties everything together: RecordTypes, the records
 * given to Make, and the index passed to TargetOf and Written all refer to the same positions.
 * Make has to finish for all records before the first one is written into its target. Objects are
 * not kept here but registered in the asset map, from which TargetOf and Result look them up by
 * identifier. CacheLibraryObjects deals with the dependencies Choose could not find in the cache.
 */
#include "project_store/LoadSteps.h"

#include <functional>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "serializer/base/HierarchyRebuild.h"
#include "serializer/base/PersistentObject.h"
#include "serializer/base/PersistentRuntimeTemplate.h"

namespace Arbelt::QvSL {

// The items, map, type map and state are held by reference and the factory by plain pointer, so
// all of them must outlive this object. The factory may be null; Make then creates templates only.
template <StoreID TID>
LoadSteps<TID>::LoadSteps(ProjectItems assetItems, ItemIdentifiers<TID>& items, IAssetDB<TID>& db, ITypeMap<>& map,
                          IProjectAsyncState<TID>& state, IVornObjectFactory* factory)
    : m_asked(std::move(assetItems)), m_items(items), m_db(db), m_map(map), m_state(state), m_factory(factory) {}

// Meant to run once: the set of seen items is local and m_chosen is not cleared, so a second run
// could append the same items again.
template <StoreID TID>
void LoadSteps<TID>::Choose() {
  std::unordered_set<const ProjectItem*> seen;
  // A std::function, because the lambda has to call itself through a name it can capture.
  const std::function<void(const ProjectItem::Ptr&)> choose = [&](const ProjectItem::Ptr& item) {
    if (!ProjectItem::IsAssetItem(item.get())) return;
    // An item without a record type is dropped together with its dependencies. The seen test ends
    // cycles and shared branches: if A needs B and C, and B needs C, the result is A, B, C, and
    // the second visit to C stops here.
    if (!RecordTypeFor<TID>(m_map, m_map.ToType(item->GetTypeGuid())) || !seen.insert(item.get()).second) return;
    if (m_db.IsMapped(m_items.GetID(item))) return;
    // The item goes in before its dependencies, so a record can come ahead of those it refers to.
    // That is why Make creates objects in a pass of its own.
    m_chosen.push_back(item);
    const std::optional<std::vector<TID>> deps = m_items.GetDependencyIDs(item);
    if (!deps) return;
    for (const TID& dep : *deps) {
      ProjectItem::Ptr cached;
      if (m_state.TryGetProjectItemFromCache(dep, cached)) {
        choose(cached);
      } else {
        m_unresolved.insert(dep);
      }
    }
  };
  for (const ProjectItem::Ptr& item : m_asked) choose(item);
}

// Repeats the lookup by which Choose admitted the items, giving one entry per chosen item in the
// same order.
template <StoreID TID>
std::vector<const Reflection::TypeInfo*> LoadSteps<TID>::RecordTypes() const {
  std::vector<const Reflection::TypeInfo*> types;
  types.reserve(m_chosen.size());
  for (const ProjectItem::Ptr& item : m_chosen) {
    types.push_back(RecordTypeFor<TID>(m_map, m_map.ToType(item->GetTypeGuid())));
  }
  return types;
}

template <StoreID TID>
void LoadSteps<TID>::Make(std::vector<Record> records) {
  m_records = std::move(records);
  // Records beyond the chosen items would have no item to pair with. Fewer records are accepted,
  // and Count then gives the smaller number, which bounds the index for RecordAt, TargetOf and
  // Written.
  if (m_records.size() > m_chosen.size()) m_records.resize(m_chosen.size());
  for (std::size_t i = 0; i < m_records.size(); ++i) {
    const ProjectItem::Ptr& item = m_chosen[i];
    const Record& record = m_records[i];
    const TID id = m_items.GetID(item);
    // Only project objects are made here; other identifiers belong to objects that come from
    // elsewhere, such as a library. IsMapped is asked again because a template handled earlier in
    // this loop may have registered the identifier. A null record fails the cast and is skipped
    // too.
    if (!m_db.IsDynamicResourceID(id) || m_db.IsMapped(id) || !dynamic_cast<PersistentObject<TID>*>(record.get())) {
      continue;
    }
    // A scene record gets no object of its own; TargetOf sets it aside.
    if (dynamic_cast<PersistentRuntimeScene<TID>*>(record.get())) continue;
    if (auto* asTemplate = dynamic_cast<PersistentRuntimeTemplate<TID>*>(record.get())) {
      // One map and one list serve all descriptors of the template, so its whole hierarchy is
      // registered in a single step below.
      typename IAssetDB<TID>::ObjectMap built;
      std::vector<VornEngine::SceneObject*> created;
      if (asTemplate->Descriptors) {
        for (const auto& descriptor : *asTemplate->Descriptors) {
          if (descriptor) {
            CreateGameObjectWithComponents<TID>(m_map, *descriptor, built, m_state.RuntimePrefabsRoot(), &created);
          }
        }
      }
      // Entries for which no object was made must not be registered, or their identifiers would be
      // mapped to null.
      std::erase_if(built, [](const auto& entry) { return !entry.second; });
      m_db.RegisterDynamicResources(built);
      for (VornEngine::SceneObject* object : created) object->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
      continue;
    }
    const Reflection::TypeInfo* type = m_map.ToType(item->GetTypeGuid());
    if (!type) {
      VornEngine::Debug::LogWarning("Unable to resolve type by guid " + item->GetTypeGuid().ToString());
      continue;
    }
    const auto contract = std::static_pointer_cast<IPersistentSurrogate<>>(record);
    VornEngine::Object* object = nullptr;
    // With no factory, or one that declines the type, only a warning is logged and the loop goes
    // on, so one such item does not stop the rest of the load.
    if (m_factory && m_factory->CanCreateInstance(type, contract)) {
      object = m_factory->CreateInstance(type, contract);
    } else {
      VornEngine::Debug::LogWarning("Unable to create object of type " + type->FullName());
    }
    if (object) m_db.RegisterDynamicResource(id, object);
  }
}

// Not a plain lookup: a scene record changes m_scene and m_sceneItem, and a later scene record
// replaces an earlier one. A null result means there is nothing to write for this index.
template <StoreID TID>
VornEngine::Object* LoadSteps<TID>::TargetOf(std::size_t i) {
  const ProjectItem::Ptr& item = m_chosen[i];
  const Record& record = m_records[i];
  if (!record) return nullptr;
  if (auto asScene = std::dynamic_pointer_cast<PersistentRuntimeScene<TID>>(record)) {
    m_scene = std::move(asScene);
    m_sceneItem = item;
    return nullptr;
  }
  const TID id = m_items.GetID(item);
  VornEngine::Object* object = m_db.FromID(id, Reflection::TypeOf<VornEngine::Object>());
  if (!object) {
    VornEngine::Debug::LogWarning(
        "Unable to find VornEngine.Object for " + item->ToString() + " with id: " + Reflection::Value(id).ToText() +
        ". This typically means that asset or corresponding asset library was removed (or its asset library id "
        "was changed).");
  }
  return object;
}

// The object must not be null, so call this only for an index where TargetOf gave one. An item
// without a name leaves the object with an empty name.
template <StoreID TID>
void LoadSteps<TID>::Written(std::size_t i, VornEngine::Object* object) {
  const ProjectItem::Ptr& item = m_chosen[i];
  object->SetName(item->Name().value_or(""));
  if (m_db.IsDynamicResourceID(m_items.GetID(item))) object->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
}

// Keeps the length and order of the items asked for, with null in the gaps, so callers can match
// by index. It looks in the map rather than in m_chosen, so items that were loaded before this run
// get their objects as well.
template <StoreID TID>
VornObjects LoadSteps<TID>::Result() const {
  VornObjects loaded;
  loaded.reserve(m_asked.size());
  for (const ProjectItem::Ptr& item : m_asked) {
    loaded.emplace_back(item ? m_db.FromID(m_items.GetID(item), Reflection::TypeOf<VornEngine::Object>()) : nullptr);
  }
  return loaded;
}

template <StoreID TID>
void UnloadItems(ItemIdentifiers<TID>& items, IAssetDB<TID>& db, const ProjectItems& assetItems) {
  const Reflection::TypeInfo& anyObject = Reflection::TypeOf<VornEngine::Object>();
  for (const ProjectItem::Ptr& item : assetItems) {
    const TID id = items.GetID(item);
    if (!db.IsDynamicResourceID(id)) {
      VornEngine::Debug::LogWarning("Unable to unload " + item->ToString() +
                                    ". It is possible to unload dynamic resources only");
      continue;
    }
    if (std::optional<std::vector<TID>> embedded = items.GetEmbeddedIDs(item)) {
      for (const TID& part : *embedded) {
        if (!db.IsDynamicResourceID(part)) continue;
        // Looked up before unregistering, because the identifier no longer leads to the object
        // afterwards.
        VornEngine::Object* object = db.FromID(part, anyObject);
        db.UnregisterDynamicResource(part);
        // Scene objects and components of a template go with its root.
        if (object && !dynamic_cast<VornEngine::SceneObject*>(object) && !dynamic_cast<VornEngine::Component*>(object)) {
          VornEngine::Object::Destroy(object);
        }
      }
    }
    VornEngine::Object* object = db.FromID(id, anyObject);
    db.UnregisterDynamicResource(id);
    if (object) VornEngine::Object::Destroy(object);
  }
}

// Identifiers that still have no object, or whose type has no Guid, are passed over silently and
// get no cache entry.
template <StoreID TID>
void CacheLibraryObjects(IAssetDB<TID>& db, ITypeMap<>& types, IProjectAsyncState<TID>& state,
                         const std::unordered_set<TID>& unresolved, const MakeLibraryItem<TID>& make) {
  const Reflection::TypeInfo& anyObject = Reflection::TypeOf<VornEngine::Object>();
  for (const TID& id : unresolved) {
    VornEngine::Object* object = db.FromID(id, anyObject);
    if (!object) continue;
    const Formats::Guid typeGuid = types.ToGuid(&Reflection::Registry::TypeOfObject(*object));
    if (typeGuid.IsEmpty()) continue;
    state.AddProjectItemToCache(id, make(id, typeGuid, *object));
  }
}

// The template bodies are in this source file, so other files can link only to the instantiations
// listed here. A further identifier type needs its own lines.
template void CacheLibraryObjects<std::int64_t>(IAssetDB<std::int64_t>&, ITypeMap<>&, IProjectAsyncState<std::int64_t>&,
                                                const std::unordered_set<std::int64_t>&,
                                                const MakeLibraryItem<std::int64_t>&);
template void CacheLibraryObjects<Formats::Guid>(IAssetDB<Formats::Guid>&, ITypeMap<>&,
                                                 IProjectAsyncState<Formats::Guid>&,
                                                 const std::unordered_set<Formats::Guid>&,
                                                 const MakeLibraryItem<Formats::Guid>&);
template void UnloadItems<std::int64_t>(ItemIdentifiers<std::int64_t>&, IAssetDB<std::int64_t>&, const ProjectItems&);
template void UnloadItems<Formats::Guid>(ItemIdentifiers<Formats::Guid>&, IAssetDB<Formats::Guid>&,
                                         const ProjectItems&);
template class LoadSteps<std::int64_t>;
template class LoadSteps<Formats::Guid>;

}  // namespace Arbelt::QvSL
