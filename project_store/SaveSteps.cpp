/*
 * Carries one save request from live objects to written project items in steps, leaving the
 * storage calls between them to the caller. Prepare sorts out folders and lists objects without an
 * identifier, Register gives them the generated ones, and RecordFor and Fill then work object by
 * object. Unregister drops the temporary identifiers, so it comes after the last Fill; TakeWritten
 * hands over the results and Publish joins them to the project tree. The per-object lists share
 * the request's index throughout. TemplateObjects gathers objects and previews side by side.
 */
#include "project_store/SaveSteps.h"

#include <fmt/format.h>

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/RuntimeScene.h"
#include "project_store/StoreCommon.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/base/GetDepsContext.h"
#include "project_store/base/InsertionOrderedSet.h"
#include "project_store/base/QvSLIgnore.h"
#include "serializer/base/PersistentRuntimeScene.h"
#include "serializer/base/PersistentRuntimeSerializableObject.h"
#include "serializer/base/PersistentRuntimeTemplate.h"

namespace Arbelt::QvSL {
namespace {

// A new asset's name: what a file name may hold and the store's name rule allows, else the type's short name,
// then free among the taken names with extensions.
std::string NewAssetName(const std::string& wanted, const std::string& ext, const Reflection::TypeInfo& type,
                         const QvCommon::PathHelper::TakenNames& taken) {
  std::string name = QvCommon::PathHelper::RemoveInvalidFileNameCharacters(wanted);
  if (!ProjectItem::IsValidName(name)) name = type.Name();
  return QvCommon::PathHelper::GetUniqueName(name, ext, taken, false);
}

}  // namespace

template <StoreID TID>
const Reflection::TypeInfo* RecordTypeFor(ITypeMap<>& map, const Reflection::TypeInfo* type) {
  // A type the map does not know gives null even for scene objects and scenes. Once mapped, those
  // two swap the map's answer for the template and scene records of this identifier type; other
  // types keep what the map returned.
  if (!type) return nullptr;
  const Reflection::TypeInfo* recordType = map.ToPersistentType(type);
  if (!recordType) return nullptr;
  if (type == &Reflection::TypeOf<VornEngine::SceneObject>()) {
    return &Reflection::TypeOf<PersistentRuntimeTemplate<TID>>();
  }
  if (type == &Reflection::TypeOf<VornEngine::Scene>()) return &Reflection::TypeOf<PersistentRuntimeScene<TID>>();
  return recordType;
}

template <StoreID TID>
const Reflection::TypeInfo* RecordTypeOf(ITypeMap<>& map, VornEngine::Object* object) {
  if (!object) return nullptr;
  // A boxed scene is looked up as a Scene, not under its own runtime type.
  if (dynamic_cast<BoxedScene*>(object)) return RecordTypeFor<TID>(map, &Reflection::TypeOf<VornEngine::Scene>());
  return RecordTypeFor<TID>(map, &Reflection::Registry::TypeOfObject(*object));
}

template <StoreID TID>
void CollectUnmapped(IAssetDB<TID>& db, VornEngine::SceneObject* root, std::vector<VornEngine::Object*>& out) {
  // The marker is tested on the root alone, and a marked root contributes nothing from its whole
  // subtree.
  if (root->GetComponent<QvSLIgnore>()) return;
  const auto take = [&](VornEngine::Object* object) {
    if (object && !db.IsMapped(object)) out.push_back(object);
  };
  take(root);
  const std::function<void(VornEngine::Transform*)> walk = [&](VornEngine::Transform* transform) {
    VornEngine::SceneObject* object = transform->SceneObject();
    // The root was already taken above, so the walk skips it to avoid listing it twice. For root R
    // with child K the order is R, R's components, K, K's components. Register later pairs this
    // list with identifiers by position.
    if (object != root) take(object);
    for (VornEngine::Component* component : object->GetComponents()) take(component);
    for (int i = 0; i < transform->ChildCount(); ++i) walk(transform->GetChild(i));
  };
  walk(root->Transform());
}

template <StoreID TID>
void CollectPartIDs(ITypeMap<>& map, const PersistentDescriptor<TID>& descriptor, bool includeSelf,
                    std::vector<TID>& out) {
  // A part that cannot be resolved leaves out its own identifier, but its children and components
  // are still visited. Called without self on descriptor 10 holding child 11 and component 12,
  // this collects 11 and 12.
  const Reflection::TypeInfo* recordType = map.ToType(descriptor.PersistentTypeGuid);
  bool resolved = false;
  if (!recordType) {
    VornEngine::Debug::LogWarning(
        fmt::format("Unable to resolve type with guid {0}", descriptor.PersistentTypeGuid.ToString()));
  } else {
    // The serializable-object record stands for many runtime types, so the type comes from the
    // descriptor's runtime guid; other records lead to one type through the map.
    const Reflection::TypeInfo* type = recordType == &Reflection::TypeOf<PersistentRuntimeSerializableObject<TID>>()
                                           ? map.ToType(descriptor.RuntimeTypeGuid)
                                           : map.ToVornType(recordType);
    if (!type) {
      VornEngine::Debug::LogWarning(fmt::format("Unable to resolve vorn type for {0}", recordType->FullName()));
    } else if (map.ToGuid(type) == Formats::Guid()) {
      VornEngine::Debug::LogWarning(fmt::format("Unable convert type {0} to guid", type->FullName()));
    } else {
      resolved = true;
    }
  }
  if (resolved && includeSelf) out.push_back(descriptor.PersistentID);
  for (const auto* group : {&descriptor.Children, &descriptor.Components}) {
    if (!*group) continue;
    for (const auto& part : **group) {
      if (part) CollectPartIDs(map, *part, true, out);
    }
  }
}

template <StoreID TID>
SaveSteps<TID>::SaveSteps(Request request, Items& items, IAssetDB<TID>& db, ITypeMap<>& map)
    : m_request(std::move(request)), m_items(items), m_db(db), m_map(map) {}

template <StoreID TID>
void SaveSteps<TID>::CheckExisting(const std::string& message) {
  if (!m_request.existing) return;
  const VornObjects& objects = m_request.objects;
  // Existing items are matched to objects by index, so the lengths must agree. A null entry means
  // that object gets a new item.
  if (m_request.existing->size() != objects.size()) {
    throw VornEngine::ArgumentException("existingAssetItems.Length != objects.Length", "existingAssetItems");
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const ProjectItem::Ptr& item = (*m_request.existing)[i];
    // A boxed scene is exempt from the identifier comparison; its item supplies the identifier
    // instead.
    if (item && !dynamic_cast<BoxedScene*>(objects[i].Get()) && m_items.GetID(item) != m_db.ToID(objects[i].Get())) {
      throw VornEngine::ArgumentException(message);
    }
  }
}

template <StoreID TID>
bool SaveSteps<TID>::Prepare(const ProjectItem::Ptr& root) {
  const std::size_t count = Count();
  if (m_request.folders) {
    for (const ProjectItem::Ptr& folder : *m_request.folders) {
      if (!folder || !folder->IsFolder()) throw VornEngine::ArgumentException("parent is not folder", "parent");
    }
    if (m_request.folders->empty()) return false;
    m_folders = *m_request.folders;
    // A short folder list is stretched with its last entry: three objects with folders A and B go
    // to A, B and B. The emptiness test above has to come first, as back() needs an element.
    if (m_folders.size() < count) m_folders.resize(count, m_folders.back());
  } else {
    m_folders.assign(count, root);
  }
  m_placeholders.assign(count, nullptr);
  m_skipped.assign(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    VornEngine::Object* object = ObjectAt(i);
    // An object without a record type keeps its slot and is only marked as skipped, so the indexes
    // of the others stay aligned. RecordFor returns null for it.
    if (!RecordTypeOf<TID>(m_map, object)) {
      VornEngine::Debug::LogWarning(fmt::format(
          "PersistentClass for {0} does not exist. Tools->Qv SaveLoad->Persistent Classes->Edit",
          object ? Reflection::Registry::TypeOfObject(*object).FullName() : std::string("null")));
      m_skipped[i] = true;
      continue;
    }
    const ProjectItem::Ptr existing = m_request.existing ? (*m_request.existing)[i] : nullptr;
    // An item whose identifier is not a dynamic one needs no new identifiers, so neither its
    // object nor its parts are collected.
    if (existing && !m_db.IsDynamicResourceID(m_items.GetID(existing))) continue;
    if (auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object)) {
      CollectUnmapped(m_db, sceneObject, m_unmapped);
    } else if (dynamic_cast<BoxedScene*>(object)) {
      // A scene that has its item keeps that item's identifier: only a new one needs a placeholder.
      if (!existing) {
        // The placeholder gives the new scene something the identifier database can map. Fill
        // reads the identifier back from it.
        m_placeholders[i] = VornEngine::DataAsset::Create<RuntimeScene>();
        m_unmapped.push_back(m_placeholders[i]);
      }
    } else if (!m_db.IsMapped(object)) {
      m_unmapped.push_back(object);
    }
  }
  m_itemsOf = m_request.existing ? *m_request.existing : ProjectItems(count);
  m_records.assign(count, nullptr);
  m_isNew.assign(count, false);
  return true;
}

template <StoreID TID>
void SaveSteps<TID>::Register(std::vector<TID> generated) {
  m_generated = std::move(generated);
  // Pairs by position and stops at the shorter list. The generated identifiers are kept so that
  // Unregister can remove them again.
  for (std::size_t k = 0; k < m_unmapped.size() && k < m_generated.size(); ++k) {
    m_db.RegisterDynamicResource(m_generated[k], m_unmapped[k]);
  }
}

template <StoreID TID>
typename SaveSteps<TID>::Record SaveSteps<TID>::RecordFor(std::size_t i) const {
  if (m_skipped[i]) return nullptr;
  // The lookup cannot give null here for an unchanged map and object, because Prepare marked such
  // objects as skipped.
  return StoreCommon::MakeRecord(*RecordTypeOf<TID>(m_map, ObjectAt(i)));
}

template <StoreID TID>
void SaveSteps<TID>::Fill(std::size_t i, Record record) {
  // Expects the non-null record RecordFor gave for the same index: both the object and the record
  // are dereferenced without a test. Register must have run, since new items take their
  // identifiers from the database.
  VornEngine::Object* object = ObjectAt(i);
  auto* asTemplate = dynamic_cast<PersistentRuntimeTemplate<TID>*>(record.get());
  const bool isScene = dynamic_cast<BoxedScene*>(object) != nullptr;
  // A reference into the list, so an item created below is stored for TakeWritten and Publish as
  // well.
  ProjectItem::Ptr& item = m_itemsOf[i];
  if (!item) {
    const ProjectItem::Ptr& folder = m_folders[i];
    // The override list may be shorter than the object list, and an empty override counts as none;
    // both fall back to the object's own name.
    const std::string* override = m_request.nameOverrides && i < m_request.nameOverrides->size()
                                      ? &(*m_request.nameOverrides)[i]
                                      : nullptr;
    const Reflection::TypeInfo& type =
        isScene ? Reflection::TypeOf<VornEngine::Scene>() : Reflection::Registry::TypeOfObject(*object);
    const std::string ext = StoreCommon::ExtensionOf(object);
    // The taken names are read from a folder once and then kept for the whole save. New items do
    // not join their folder until Publish, so its children alone would not show a name given
    // earlier in this save.
    auto names = m_taken.find(folder.get());
    if (names == m_taken.end()) {
      names = m_taken
                  .emplace(folder.get(), QvCommon::PathHelper::TakenNames(
                                             folder->Children ? StoreCommon::AssetNames(*folder->Children)
                                                              : std::vector<std::string>()))
                  .first;
    }
    const std::string name =
        NewAssetName(override && !override->empty() ? *override : object->Name(), ext, type, names->second);
    TID id;
    if (isScene) {
      id = m_db.ToID(m_placeholders[i]);
      // Out of the map while it still exists: once destroyed, its entry could no longer be cleared whole, and the
      // end of the save would warn of a missing object where nothing was lost.
      m_db.UnregisterDynamicResource(id);
      VornEngine::Object::DestroyImmediate(m_placeholders[i]);
      m_placeholders[i] = nullptr;
    } else {
      id = m_db.ToID(object);
    }
    // Joined to its folder once the storage has written it, so a failed save leaves the folder as it was.
    item = m_items.CreateAssetItem(id, m_map.ToGuid(&type), name, ext);
    // Without this, two new objects of the same name and extension in one folder would both get
    // that name.
    names->second.Add(name + ext);
    m_isNew[i] = true;
  }
  // With no preview at this index, an existing item keeps the one it has.
  if (i < m_request.previews.size()) item->SetPreview(m_request.previews[i]);
  if (asTemplate && !isScene && asTemplate->Descriptors) {
    std::vector<TID> parts;
    // The top descriptors are passed without self, so the embedded list holds the nested parts.
    // Scenes get no such list.
    for (const auto& descriptor : *asTemplate->Descriptors) {
      if (descriptor) CollectPartIDs(m_map, *descriptor, false, parts);
    }
    m_items.SetEmbeddedIDs(item, std::move(parts));
  }
  InsertionOrderedSet<std::int32_t> libraries;
  const auto addLibrary = [&](const TID& id) {
    const int library = m_db.GetAssetLibraryID(id);
    // -1 means the identifier belongs to no asset library. An item in library 3 with dependencies
    // in 7, 3 and none gives 3, 7: each library once, in the order met.
    if (library != -1) libraries.Add(library);
  };
  addLibrary(m_items.GetID(item));
  GetDepsContext<TID> deps;
  dynamic_cast<IPersistentSurrogate<TID>&>(*record).GetDeps(deps);
  std::vector<TID> depIDs(deps.Dependencies.begin(), deps.Dependencies.end());
  for (const TID& dep : depIDs) addLibrary(dep);
  m_items.SetDependencyIDs(item, std::move(depIDs));
  // No library at all is stored as an absent value, not as an empty list.
  item->SetAssetLibraryIDs(libraries.Count() == 0 ? std::nullopt
                                                  : std::optional<std::vector<std::int32_t>>(libraries.Items()));
  // The move comes last because asTemplate points into this record and GetDeps reads it.
  m_records[i] = std::move(record);
}

template <StoreID TID>
void SaveSteps<TID>::Unregister() {
  // Clearing the list and nulling the placeholders makes a second call do nothing. It also cleans
  // up after a save that stopped early, destroying placeholders Fill never reached.
  for (const TID& id : m_generated) m_db.UnregisterDynamicResource(id);
  m_generated.clear();
  for (VornEngine::Object*& placeholder : m_placeholders) {
    if (placeholder) VornEngine::Object::DestroyImmediate(placeholder);
    placeholder = nullptr;
  }
}

template <StoreID TID>
typename SaveSteps<TID>::Written SaveSteps<TID>::TakeWritten() {
  Written written;
  for (std::size_t i = 0; i < m_itemsOf.size(); ++i) {
    // Skipped objects have no record and drop out here, so the written lists can be shorter than
    // the request but stay parallel to each other.
    if (!m_itemsOf[i] || !m_records[i]) continue;
    // A new item has no parent yet, so its target folder supplies the path; an existing one stays
    // where it is. An item without a parent gets an empty path.
    const ProjectItem::Ptr folder = m_isNew[i] ? m_folders[i] : m_itemsOf[i]->Parent.lock();
    written.paths.push_back(folder ? folder->ToString() : std::string());
    if (m_isNew[i]) m_joining.emplace_back(m_itemsOf[i], m_folders[i]);
    written.items.push_back(m_itemsOf[i]);
    // The records are moved out, so a second call would find none left to write.
    written.records.push_back(std::move(m_records[i]));
  }
  m_saved = written.items;
  return written;
}

template <StoreID TID>
void SaveSteps<TID>::Publish(IProjectAsyncState<TID>& state) const {
  // Runs after the storage has succeeded: this is the point where new items become visible in
  // their folders.
  for (const auto& [item, folder] : m_joining) folder->AddChild(item);
  for (const ProjectItem::Ptr& item : m_saved) {
    if (std::optional<std::vector<TID>> embedded = m_items.GetEmbeddedIDs(item)) {
      for (const TID& part : *embedded) {
        // A key already in the cache keeps its item, for parts as for the items themselves.
        if (!state.ContainsProjectItemWithKey(part)) state.AddProjectItemToCache(part, item);
      }
    }
    const TID id = m_items.GetID(item);
    if (!state.ContainsProjectItemWithKey(id)) state.AddProjectItemToCache(id, item);
  }
}

void TemplateObjects::Add(VornEngine::SceneObject* prefab) {
  // Does not consult or update the set AddOnce keeps, so the same template can be added again. One
  // preview is pushed per object, empty without a maker, to keep both lists aligned.
  objects.emplace_back(prefab);
  previews.push_back(m_maker ? m_maker(prefab) : PreviewBytes());
}

bool TemplateObjects::AddOnce(VornEngine::Object* object) {
  // The insertion doubles as the test: null or an object listed before returns false and adds no
  // preview.
  if (!object || !m_listed.insert(object).second) return false;
  objects.emplace_back(object);
  previews.push_back(m_maker ? m_maker(object) : PreviewBytes());
  return true;
}

std::size_t TemplateObjects::AddWithDependencies(VornEngine::SceneObject* prefab, const VornObjects& dependencies,
                                                 IVornObjectFactory* factory) {
  std::size_t added = 0;
  // Dependencies first, so the template's record finds them saved.
  for (const VornEngine::Ref<VornEngine::Object>& dep : dependencies) {
    // AddOnce stands last so that an object is listed only after the other tests pass. Without a
    // factory every dependency is left out and just the template is added.
    if (dep && factory && factory->CanCreateInstance(&Reflection::Registry::TypeOfObject(*dep)) && AddOnce(dep.Get())) {
      ++added;
    }
  }
  if (AddOnce(prefab)) ++added;
  // Counts what this call newly listed: dependencies A, A and null, with A creatable, plus a new
  // template give 2.
  return added;
}

// The template bodies live in this source file, so other files can link only against the forms
// instantiated here. A further identifier type would need its own line below.
#define TAVRIN_SAVE_STEPS(TID)                                                                                    \
  template const Reflection::TypeInfo* RecordTypeFor<TID>(ITypeMap<>&, const Reflection::TypeInfo*);           \
  template const Reflection::TypeInfo* RecordTypeOf<TID>(ITypeMap<>&, VornEngine::Object*);                    \
  template void CollectUnmapped<TID>(IAssetDB<TID>&, VornEngine::SceneObject*, std::vector<VornEngine::Object*>&); \
  template void CollectPartIDs<TID>(ITypeMap<>&, const PersistentDescriptor<TID>&, bool, std::vector<TID>&);   \
  template class SaveSteps<TID>;
TAVRIN_SAVE_STEPS(std::int64_t)
TAVRIN_SAVE_STEPS(Formats::Guid)
#undef TAVRIN_SAVE_STEPS

}  // namespace Arbelt::QvSL
