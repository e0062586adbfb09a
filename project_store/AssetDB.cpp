/*
 * Turns engine objects into identifiers and back through pairs of maps, one keyed by identifier
 * and one by instance id, which registering fills. The generic half keeps scene objects among its
 * dynamic ones, marks them in a separate set, and searches the dynamic maps before the library
 * ones. The 64-bit half reads the kind of an object from flag bits in the identifier and keys its
 * maps by the low 32 bits, so ToID has to put the flag back. Whole libraries come in through
 * LoadLibrary and AddLibrary and share one mapping with objects registered singly. FromID resolves
 * just what was registered or loaded before the call.
 */
#include "project_store/AssetDB.h"

#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/Registry.h"
#include "platform/engine/Resources.h"
#include "project_store/DictionaryExt.h"
#include "project_store/ResourceIDs.h"
#include "project_store/base/StoreID.h"
#include "project_store/UnloadUnusedAssets.h"

namespace Arbelt::QvSL {
namespace {

// Serves identifiers and instance ids alike, and does not return: callers rely on the throw to
// stop before they change a map.
template <class TID>
void ThrowDuplicateId(const TID& id) {
  throw VornEngine::ArgumentException("An item with the same key has already been added. Key: " + IdText(id));
}

// Null is of no type, so an entry whose object is gone fails this test like one of the wrong type.
// An object of a derived type passes through the registry check.
bool IsOfType(VornEngine::Object* object, const Reflection::TypeInfo& type) {
  if (!object) return false;
  // The exact type is the common answer and needs no registry lookup (which takes a lock).
  if (std::type_index(typeid(*object)) == type.CppType()) return true;
  return type.IsAssignableFrom(Reflection::Registry::TypeOfObject(*object));
}

std::string TypeNameOf(VornEngine::Object* object) {
  return object ? Reflection::Registry::TypeOfObject(*object).Name() : "null";
}

}  // namespace

// The dynamic entry decides alone when there is one: for a scene object the answer is false
// without a look at the library objects. An entry with a null object has no instance id to look up
// among the scene objects and counts as mapped.
template <class TID>
bool AssetDB<TID>::IsMapped(TID id) const {
  if (const auto* found = m_idToDynamicObj.Find(id)) {
    VornEngine::Object* object = found->Get();
    return !object || !m_sceneObjects.Contains(object->InstanceId());
  }
  return m_idToStaticObj.Contains(id);
}

template <class TID>
bool AssetDB<TID>::IsMapped(VornEngine::Object* object) const {
  if (!object) return false;
  const int instance = object->InstanceId();
  if (m_staticIDToPersistentID.Contains(instance)) return true;
  return m_dynamicIDToPersistentID.Contains(instance) && !m_sceneObjects.Contains(instance);
}

// Gives the null identifier for an object that was never registered; unlike the 64-bit map's ToID,
// it does not create one. An object held both as dynamic and as static gets its dynamic
// identifier.
template <class TID>
TID AssetDB<TID>::ToID(VornEngine::Object* object) {
  if (!object) return NullID();
  const int instance = object->InstanceId();
  if (const TID* found = m_dynamicIDToPersistentID.Find(instance)) return *found;
  if (const TID* found = m_staticIDToPersistentID.Find(instance)) return *found;
  return NullID();
}

// A dynamic entry of the wrong type, or with a null object, is warned about and the search goes on
// to the library objects, so one call can log two warnings before it gives null.
template <class TID>
VornEngine::Object* AssetDB<TID>::FromID(TID id, const Reflection::TypeInfo& type) {
  if (const auto* found = m_idToDynamicObj.Find(id)) {
    VornEngine::Object* object = found->Get();
    if (IsOfType(object, type)) return object;
    WarnWrongType(id, object, type, false);
  }
  if (const auto* found = m_idToStaticObj.Find(id)) {
    VornEngine::Object* object = found->Get();
    if (IsOfType(object, type)) return object;
    WarnWrongType(id, object, type, true);
  }
  return nullptr;
}

template <class TID>
void AssetDB<TID>::WarnWrongType(TID id, VornEngine::Object* object, const Reflection::TypeInfo& type,
                                 bool isStatic) const {
  // The 64-bit store names the library and the local id of a library object, which its identifier encodes.
  if constexpr (std::same_as<TID, std::int64_t>) {
    // The last value logged is the identifier cut to its low 32 bits: 0x400010005 is written as
    // 65541.
    if (isStatic) {
      VornEngine::Debug::LogWarningFormat(
          "AssetDB: asset {0} has wrong type {1}. Expected type is {2}. Asset Library ID {3}. Asset ID {4}", id,
          TypeNameOf(object), type.Name(), GetAssetLibraryID(id), static_cast<std::int32_t>(id));
      return;
    }
  }
  VornEngine::Debug::LogWarningFormat("AssetDB: asset with id {0} has wrong type {1}. Expected type is {2}",
                                      IdText(id), TypeNameOf(object), type.Name());
}

// Changes the identifier that ToID gives for an object already registered, the dynamic entry first
// as in ToID. The maps from identifier to object are left as they are, so FromID does not learn
// the new identifier here. False means that nothing changed: a null or unknown object, or the same
// identifier.
template <class TID>
bool AssetDB<TID>::TryToReplaceID(VornEngine::Object* object, TID id) {
  if (!object) return false;
  const int instance = object->InstanceId();
  TID* found = m_dynamicIDToPersistentID.Find(instance);
  if (!found) found = m_staticIDToPersistentID.Find(instance);
  if (!found || *found == id) return false;
  *found = id;
  return true;
}

// Takes plain pointers and Refs alike. The two local sets catch repeats inside the batch that the
// member maps cannot know of yet: with {5: A, 6: A} both identifiers are new, but the second entry
// throws on A's instance id.
template <class TID>
template <class Entries>
void AssetDB<TID>::CheckNewDynamic(const Entries& entries) const {
  std::unordered_set<TID> ids;
  std::unordered_set<int> instances;
  for (const auto& [id, object] : entries) {
    if (m_idToDynamicObj.Contains(id) || !ids.insert(id).second) ThrowDuplicateId(id);
    VornEngine::Object* live = VornEngine::Ref<VornEngine::Object>(object).Get();
    // A null object still takes up its identifier, but it has no instance id to compare.
    if (!live) continue;
    const int instance = live->InstanceId();
    if (m_dynamicIDToPersistentID.Contains(instance) || !instances.insert(instance).second) ThrowDuplicateId(instance);
  }
}

// TryEmplace does not overwrite, so a clash would be dropped without a word here; callers run
// CheckNewDynamic first.
template <class TID>
void AssetDB<TID>::AddDynamic(TID id, VornEngine::Object* object) {
  m_idToDynamicObj.TryEmplace(id, object);
  if (object) m_dynamicIDToPersistentID.TryEmplace(object->InstanceId(), id);
}

template <class TID>
void AssetDB<TID>::RegisterSceneObject(TID id, VornEngine::Object* object) {
  if (!object) return;
  const std::pair<TID, VornEngine::Object*> entry[] = {{id, object}};
  CheckNewDynamic(entry);
  AddDynamic(id, object);
  m_sceneObjects.TryEmplace(object->InstanceId(), {});
}

template <class TID>
void AssetDB<TID>::RegisterSceneObjects(const ObjectMap& objects) {
  // Null objects are passed over, as by the single form.
  std::vector<std::pair<TID, VornEngine::Object*>> live;
  for (const auto& [id, object] : objects) {
    if (object) live.emplace_back(id, object.Get());
  }
  // The whole batch is checked before the first entry is added, so a throw leaves the maps as they
  // were.
  CheckNewDynamic(live);
  for (const auto& [id, object] : live) {
    AddDynamic(id, object);
    m_sceneObjects.TryEmplace(object->InstanceId(), {});
  }
}

// Works from the recorded instance ids and so never touches the objects, which may be destroyed by
// now.
template <class TID>
void AssetDB<TID>::UnregisterSceneObjects() {
  m_sceneObjects.ForEach([this](int instance, FlatSetMember) {
    if (const TID* found = m_dynamicIDToPersistentID.Find(instance)) {
      // The identifier is read through a pointer into the instance map, so that map's entry has to
      // be erased second.
      m_idToDynamicObj.Erase(*found);
      m_dynamicIDToPersistentID.Erase(instance);
    }
  });
  m_sceneObjects.Clear();
}

// Unlike RegisterSceneObject, this accepts null: the identifier is then taken, with no instance
// entry beside it.
template <class TID>
void AssetDB<TID>::RegisterDynamicResource(TID id, VornEngine::Object* object) {
  const std::pair<TID, VornEngine::Object*> entry[] = {{id, object}};
  CheckNewDynamic(entry);
  AddDynamic(id, object);
}

template <class TID>
void AssetDB<TID>::UnregisterDynamicResource(TID id) {
  const auto* found = m_idToDynamicObj.Find(id);
  if (!found) return;
  // Read before the erase, which ends the life of the entry that found points to. The instance id
  // needed below can be had only from a live object.
  VornEngine::Object* object = found->Get();
  m_idToDynamicObj.Erase(id);
  if (!object) {
    VornEngine::Debug::LogWarning("obj with persistent id " + IdText(id) + " is null");
    return;
  }
  m_dynamicIDToPersistentID.Erase(object->InstanceId());
}

template <class TID>
void AssetDB<TID>::RegisterDynamicResources(const ObjectMap& resources) {
  CheckNewDynamic(resources);
  for (const auto& [id, object] : resources) AddDynamic(id, object.Get());
}

// Goes by the caller's pairs: the instance entry erased is that of the object passed in, which is
// not compared with the one stored under the identifier.
template <class TID>
void AssetDB<TID>::UnregisterDynamicResources(const ObjectMap& resources) {
  for (const auto& [id, object] : resources) {
    m_idToDynamicObj.Erase(id);
    if (object) m_dynamicIDToPersistentID.Erase(object.Get()->InstanceId());
  }
}

// Scene objects live in these two maps as well, so their entries go too.
template <class TID>
void AssetDB<TID>::UnregisterDynamicResources() {
  m_idToDynamicObj.Clear();
  m_dynamicIDToPersistentID.Clear();
}

// Copies each dynamic entry, scene objects and null references included, so callers must check
// what they get.
template <class TID>
std::vector<VornEngine::Ref<VornEngine::Object>> AssetDB<TID>::GetDynamicResources() const {
  std::vector<VornEngine::Ref<VornEngine::Object>> objects;
  objects.reserve(m_idToDynamicObj.Size());
  m_idToDynamicObj.ForEach([&objects](const TID&, const VornEngine::Ref<VornEngine::Object>& object) {
    objects.push_back(object);
  });
  return objects;
}

template <class TID>
std::shared_ptr<VornEngine::AsyncOperation> AssetDB<TID>::UnloadUnusedAssets(UnloadCallback completedCallback) {
  // The qualifier is needed: the bare name would find this member instead of the free function.
  return QvSL::UnloadUnusedAssets(std::move(completedCallback));
}

template <class TID>
int AssetDB<TID>::GetAssetLibraryID(TID id) const {
  const int* found = m_persistentIDToAssetLibraryID.Find(id);
  return found ? *found : -1;
}

// A null object takes up the identifier but records no library, so GetAssetLibraryID gives -1 for
// it. An object already registered under another static identifier keeps the first one for ToID,
// while FromID finds it under both.
template <class TID>
void AssetDB<TID>::RegisterStaticResource(int assetLibraryID, TID id, VornEngine::Object* object) {
  if (m_idToStaticObj.Contains(id)) ThrowDuplicateId(id);
  m_idToStaticObj.TryEmplace(id, object);
  if (!object) return;
  m_staticIDToPersistentID.TryEmplace(object->InstanceId(), id);
  m_persistentIDToAssetLibraryID.TryEmplace(id, assetLibraryID);
}

template <class TID>
void AssetDB<TID>::UnregisterStaticResource(TID id) {
  if (const auto* found = m_idToStaticObj.Find(id)) {
    VornEngine::Object* object = found->Get();
    m_idToStaticObj.Erase(id);
    if (!object) {
      VornEngine::Debug::LogWarning("obj with persistent id " + IdText(id) + " is null");
    } else {
      m_staticIDToPersistentID.Erase(object->InstanceId());
    }
  }
  // Done even when the identifier had no object entry.
  m_persistentIDToAssetLibraryID.Erase(id);
}

template <class TID>
void AssetDB<TID>::UnregisterStaticResources() {
  m_idToStaticObj.Clear();
  m_staticIDToPersistentID.Clear();
  m_persistentIDToAssetLibraryID.Clear();
}

// The member templates are defined in this source file, so other files can link only against the
// instantiations made here. Another identifier type needs its own line.
template class AssetDB<std::int64_t>;
template class AssetDB<Formats::Guid>;

}  // namespace Arbelt::QvSL

// ---- The library-aware 64-bit map ----

namespace Arbelt::QvSL {
namespace {

using Library = AssetLibraryInfo;

// Both ends belong to the range.
bool InRange(int ordinal, int first, int last) {
  // Read unsigned: a negative ordinal lies in no range.
  const auto value = static_cast<std::uint32_t>(ordinal);
  return value >= static_cast<std::uint32_t>(first) && value <= static_cast<std::uint32_t>(last);
}

// An id equal to the mask is still accepted. ToOrdinal reads bits 16 to 31 back as the ordinal, so
// a larger id must not reach the composed value.
std::int64_t Compose(std::int64_t flag, int ordinal, int id) {
  if (id > Library::ORDINAL_MASK) throw VornEngine::ArgumentException("id > AssetLibraryInfo.ORDINAL_MASK");
  return ComposeResourceID(flag, ordinal, id);
}

// The cast through unsigned keeps the upper half clear. A low part of 0x80000001 is negative as a
// 32-bit int; with the static resource flag it gives 0x480000001. Extended with its sign, it would
// set all the upper bits, and IsNullID would take the result for null.
std::int64_t WithFlag(std::int32_t low, std::int64_t flag) {
  return flag | static_cast<std::int64_t>(static_cast<std::uint32_t>(low));
}

}  // namespace

std::int64_t AssetDB<void>::CreateID(VornEngine::Object* object) {
  return CreateInstanceID(object);
}

std::int64_t AssetDB<void>::ToStaticResourceID(int ordinal, int id) const {
  return Compose(m_staticResourceIDMask, ordinal, id);
}
std::int64_t AssetDB<void>::ToStaticFolderID(int ordinal, int id) const {
  return Compose(m_staticFolderIDMask, ordinal, id);
}
std::int64_t AssetDB<void>::ToDynamicResourceID(int ordinal, int id) const {
  return Compose(m_dynamicResourceIDMask, ordinal, id);
}
std::int64_t AssetDB<void>::ToDynamicFolderID(int ordinal, int id) const {
  return Compose(m_dynamicFolderIDMask, ordinal, id);
}
std::int64_t AssetDB<void>::ToSceneID(int ordinal, int id) const { return Compose(m_sceneIDMask, ordinal, id); }

bool AssetDB<void>::IsStaticLibrary(int ordinal) const {
  return InRange(ordinal, Library::STATICLIB_FIRST, Library::STATICLIB_LAST);
}
bool AssetDB<void>::IsSceneLibrary(int ordinal) const {
  return InRange(ordinal, Library::SCENELIB_FIRST, Library::SCENELIB_LAST);
}
bool AssetDB<void>::IsBuiltinLibrary(int ordinal) const {
  return InRange(ordinal, Library::BUILTIN_FIRST, Library::BUILTIN_LAST);
}
bool AssetDB<void>::IsBundledLibrary(int ordinal) const {
  return InRange(ordinal, Library::BUNDLEDLIB_FIRST, Library::BUNDLEDLIB_LAST);
}
bool AssetDB<void>::IsDynamicLibrary(int ordinal) const {
  return InRange(ordinal, Library::DYNAMICLIB_FIRST, Library::DYNAMICLIB_LAST);
}

// The null identifier counts as mapped. An instance id is mapped only while a scene object is
// registered under it, and folder or scene identifiers without one of the three flags tested here
// are not.
bool AssetDB<void>::IsMapped(std::int64_t id) const {
  if (IsNullID(id)) return true;
  const std::int32_t low = ToInt(id);
  if (IsInstanceID(id)) return m_persistentIDToSceneObject.contains(low);
  if (IsStaticResourceID(id)) return m_mapping.PersistentIDtoObj.contains(low);
  if (IsDynamicResourceID(id)) return m_persistentIDToDynamicResource.contains(low);
  return false;
}

// Scene objects are not looked up, so one that is neither a library object nor a dynamic resource
// gives false.
bool AssetDB<void>::IsMapped(VornEngine::Object* object) const {
  if (!object) return false;
  const int instance = object->InstanceId();
  return m_mapping.InstanceIDtoPID.contains(instance) || m_dynamicResourceIDToPersistentID.contains(instance);
}

// The maps hold bare 32-bit ids, so the flag added tells FromID which map to search. Library
// objects win over dynamic resources.
std::int64_t AssetDB<void>::ToID(VornEngine::Object* object) {
  if (!object) return NullID();
  const int instance = object->InstanceId();
  if (auto found = m_mapping.InstanceIDtoPID.find(instance); found != m_mapping.InstanceIDtoPID.end()) {
    return WithFlag(found->second, m_staticResourceIDMask);
  }
  if (auto found = m_dynamicResourceIDToPersistentID.find(instance);
      found != m_dynamicResourceIDToPersistentID.end()) {
    return WithFlag(found->second, m_dynamicResourceIDMask);
  }
  // Reached by scene objects too, as their registration is not consulted here.
  return CreateID(object);
}

std::vector<std::int64_t> AssetDB<void>::ToID(std::span<VornEngine::Object* const> objects) {
  std::vector<std::int64_t> ids;
  ids.reserve(objects.size());
  for (VornEngine::Object* object : objects) ids.push_back(ToID(object));
  return ids;
}

// The flag picks one map and there is no fallback to another. An object of the wrong type gives
// null without the warning that the generic map logs.
VornEngine::Object* AssetDB<void>::FromID(std::int64_t id, const Reflection::TypeInfo& type) {
  if (IsNullID(id)) return nullptr;
  const std::int32_t low = ToInt(id);
  VornEngine::Ref<VornEngine::Object> found;
  if (IsStaticResourceID(id)) {
    found = DictionaryExt::Get(m_mapping.PersistentIDtoObj, low);
  } else if (IsInstanceID(id)) {
    found = DictionaryExt::Get(m_persistentIDToSceneObject, low);
  } else if (IsDynamicResourceID(id)) {
    found = DictionaryExt::Get(m_persistentIDToDynamicResource, low);
  }
  return IsOfType(found.Get(), type) ? found.Get() : nullptr;
}

// Results keep the order and number of the identifiers, with null where one was not resolved.
std::vector<VornEngine::Object*> AssetDB<void>::FromID(std::span<const std::int64_t> ids,
                                                       const Reflection::TypeInfo& type) {
  std::vector<VornEngine::Object*> objects;
  objects.reserve(ids.size());
  for (std::int64_t id : ids) objects.push_back(FromID(id, type));
  return objects;
}

// Reaches library objects only; a dynamic resource gives false. Just the low 32 bits are compared
// and stored, since ToID adds the static flag again whatever flag the caller passed.
bool AssetDB<void>::TryToReplaceID(VornEngine::Object* object, std::int64_t id) {
  if (!object) return false;
  auto found = m_mapping.InstanceIDtoPID.find(object->InstanceId());
  if (found == m_mapping.InstanceIDtoPID.end() || found->second == ToInt(id)) return false;
  found->second = ToInt(id);
  return true;
}

// The first registration of an id or an object wins; a later one does not overwrite it.
void AssetDB<void>::RegisterSceneObject(std::int64_t id, VornEngine::Object* object) {
  m_persistentIDToSceneObject.try_emplace(ToInt(id), object);
  if (object) m_sceneObjectIDToPersistentID.try_emplace(object->InstanceId(), ToInt(id));
}

// Leftover entries bring a warning but are not cleared, and they win over new ones with the same
// id. Call UnregisterSceneObjects before registering the next scene.
void AssetDB<void>::RegisterSceneObjects(const ObjectMap& objects) {
  if (!m_persistentIDToSceneObject.empty()) VornEngine::Debug::LogWarning("scene objects were not unregistered");
  for (const auto& [id, object] : objects) RegisterSceneObject(id, object.Get());
}

void AssetDB<void>::UnregisterSceneObjects() {
  m_persistentIDToSceneObject.clear();
  m_sceneObjectIDToPersistentID.clear();
}

void AssetDB<void>::RegisterDynamicResource(std::int64_t id, VornEngine::Object* object) {
  // Drops the flag bits: 0x1000010005 is stored under 65541, which is ordinal 1 and id 5.
  RegisterDynamicResource(ToInt(id), object);
}

// Here the latest registration wins, unlike scene objects and the generic map, which throws on a
// repeat.
void AssetDB<void>::RegisterDynamicResource(std::int32_t persistentID, VornEngine::Object* object) {
  m_persistentIDToDynamicResource.insert_or_assign(persistentID, object);
  if (object) m_dynamicResourceIDToPersistentID.insert_or_assign(object->InstanceId(), persistentID);
}

void AssetDB<void>::UnregisterDynamicResource(std::int64_t id) { UnregisterDynamicResource(ToInt(id)); }

void AssetDB<void>::UnregisterDynamicResource(std::int32_t persistentID) {
  auto found = m_persistentIDToDynamicResource.find(persistentID);
  if (found == m_persistentIDToDynamicResource.end()) return;
  // Taken out before the erase, which invalidates the iterator.
  VornEngine::Object* object = found->second.Get();
  m_persistentIDToDynamicResource.erase(found);
  if (!object) {
    VornEngine::Debug::LogWarning("obj with persistent id " + std::to_string(persistentID) + " is null");
    return;
  }
  m_dynamicResourceIDToPersistentID.erase(object->InstanceId());
}

void AssetDB<void>::RegisterDynamicResources(const ObjectMap& resources) {
  for (const auto& [id, object] : resources) RegisterDynamicResource(ToInt(id), object.Get());
}
void AssetDB<void>::RegisterDynamicResources(const PersistentObjectMap& resources) {
  for (const auto& [id, object] : resources) RegisterDynamicResource(id, object.Get());
}
// Only the identifiers count: the instance entry is found through the stored object, not the one
// passed in.
void AssetDB<void>::UnregisterDynamicResources(const ObjectMap& resources) {
  for (const auto& entry : resources) UnregisterDynamicResource(ToInt(entry.first));
}
void AssetDB<void>::UnregisterDynamicResources(const PersistentObjectMap& resources) {
  for (const auto& entry : resources) UnregisterDynamicResource(entry.first);
}

// Scene objects have maps of their own in this class and stay registered.
void AssetDB<void>::UnregisterDynamicResources() {
  m_persistentIDToDynamicResource.clear();
  m_dynamicResourceIDToPersistentID.clear();
}

std::vector<VornEngine::Ref<VornEngine::Object>> AssetDB<void>::GetDynamicResources() const {
  std::vector<VornEngine::Ref<VornEngine::Object>> objects;
  for (const auto& entry : m_persistentIDToDynamicResource) {
    // Empty references are left out, so the list can be shorter than the map.
    if (entry.second) objects.push_back(entry.second);
  }
  return objects;
}

std::shared_ptr<VornEngine::AsyncOperation> AssetDB<void>::UnloadUnusedAssets(UnloadCallback completedCallback) {
  return QvSL::UnloadUnusedAssets(std::move(completedCallback));
}

int AssetDB<void>::GetAssetLibraryID(std::int64_t id) const {
  auto found = m_singleStatics.find(ToInt(id));
  return found == m_singleStatics.end() ? -1 : found->second.library;
}

// The mapping also holds the objects of whole libraries, so an id that one of them uses throws as
// well, before anything changes. If A is registered under 7 and then 8, the entry for 8 records no
// instance; taking 8 out again leaves ToID giving 7 for A.
void AssetDB<void>::RegisterStaticResource(int assetLibraryID, std::int64_t id, VornEngine::Object* object) {
  const std::int32_t persistentID = ToInt(id);
  if (m_mapping.PersistentIDtoObj.contains(persistentID)) ThrowDuplicateId(id);
  m_mapping.PersistentIDtoObj.emplace(persistentID, object);
  SingleStatic added{.library = assetLibraryID};
  // An object mapped already keeps its identifier, as in the generic map.
  if (object && m_mapping.InstanceIDtoPID.try_emplace(object->InstanceId(), persistentID).second) {
    added.instance = object->InstanceId();
  }
  m_singleStatics.emplace(persistentID, added);
}

// An id that came with a whole library is not in m_singleStatics and is left alone. The instance
// id was stored at registration, so this works even when the object has since been destroyed.
void AssetDB<void>::UnregisterStaticResource(std::int64_t id) {
  auto found = m_singleStatics.find(ToInt(id));
  if (found == m_singleStatics.end()) return;
  if (found->second.instance) m_mapping.InstanceIDtoPID.erase(*found->second.instance);
  m_mapping.PersistentIDtoObj.erase(found->first);
  m_singleStatics.erase(found);
}

// Each call erases the first entry, which ends the loop. The 32-bit key widens to 64 bits for the
// call and ToInt cuts it back to the same value, negative keys included.
void AssetDB<void>::UnregisterStaticResources() {
  while (!m_singleStatics.empty()) UnregisterStaticResource(m_singleStatics.begin()->first);
}

// False means refused and nothing changed: the ordinal is taken, or this library is already
// loaded, perhaps under another ordinal.
bool AssetDB<void>::AddLibrary(AssetLibraryAsset* library, int ordinal, bool IIDtoPID, bool PIDtoObj) {
  if (!library) throw VornEngine::ArgumentNullException("A library is needed.", "assetLib");
  if (m_ordinalToLib.contains(ordinal)) {
    VornEngine::Debug::LogWarningFormat("Asset Library with ordinal {0} already loadeded", library->Ordinal());
    return false;
  }
  if (m_loadedLibraries.contains(library)) {
    VornEngine::Debug::LogWarning("Asset Library already added");
    return false;
  }
  // Set only after both checks, so that a library already in use keeps the ordinal it was loaded
  // with.
  library->SetOrdinal(ordinal);
  // The mapping first: a library whose mapping failed must not count as loaded.
  library->LoadIDMappingTo(m_mapping, IIDtoPID, PIDtoObj);
  m_loadedLibraries.insert(library);
  m_ordinalToLib.emplace(ordinal, library);
  return true;
}

// The callback may be empty; otherwise it hears true or false on each path, at once when the
// ordinal is taken and else when the load ends. The load's lambda holds a plain this, so the map
// must outlive the load.
void AssetDB<void>::LoadLibrary(std::string assetLibrary, int ordinal, bool IIDtoPID, bool PIDtoObj,
                                LoadCallback callback) {
  auto done = [callback](bool loaded) {
    if (callback) callback(loaded);
  };
  if (AssetLibraryAsset* loaded = DictionaryExt::Get(m_ordinalToLib, ordinal).Get()) {
    VornEngine::Debug::LogWarningFormat("Asset Library {0} with this same ordinal {1} already loaded",
                                        loaded->Name(), ordinal);
    done(false);
    return;
  }
  // Asked for as a plain Object, so that an asset of the wrong type gets its own message below.
  VornEngine::Resources::LoadAsync<VornEngine::Object>(
      assetLibrary, [this, assetLibrary, ordinal, IIDtoPID, PIDtoObj, done](VornEngine::Object* object) {
        if (!object) {
          // Only the first ordinal of the built-in and scene ranges brings the hint. A miss at a
          // later ordinal in those ranges is answered with false and no log, and one outside them
          // gets the plain warning.
          if (ordinal == Library::BUILTIN_FIRST || ordinal == Library::SCENELIB_FIRST) {
            VornEngine::Debug::LogWarningFormat(
                "Asset Library was not found : {0}. Click Tools->Qv SaveLoad->Update Libraries.", assetLibrary);
          } else if (!IsBuiltinLibrary(ordinal) && !IsSceneLibrary(ordinal)) {
            VornEngine::Debug::LogWarningFormat("Asset Library was not found : {0}", assetLibrary);
          }
          done(false);
          return;
        }
        auto* library = dynamic_cast<AssetLibraryAsset*>(object);
        if (!library) {
          // Said here and answered: a throw inside the engine's load would leave the caller waiting for ever.
          VornEngine::Debug::LogException(VornEngine::InvalidCastException(
              "Asset Library " + assetLibrary + " is a " + TypeNameOf(object) + ", not an AssetLibraryAsset."));
          done(false);
          return;
        }
        // AddLibrary checks the ordinal again, since another load may have taken it while this one
        // was under way.
        done(AddLibrary(library, ordinal, IIDtoPID, PIDtoObj));
      });
}

// The library takes its own entries out of the mapping, so that has to happen before its asset is
// unloaded. Bundled libraries are only forgotten here; their asset is not unloaded.
void AssetDB<void>::UnloadLibrary(int ordinal) {
  AssetLibraryAsset* library = DictionaryExt::Get(m_ordinalToLib, ordinal).Get();
  if (!library) return;
  library->UnloadIDMappingFrom(m_mapping);
  m_loadedLibraries.erase(library);
  m_ordinalToLib.erase(ordinal);
  if (!IsBundledLibrary(ordinal)) VornEngine::Resources::UnloadAsset(library);
}

void AssetDB<void>::UnloadLibraries() {
  for (const auto& [ordinal, library] : m_ordinalToLib) {
    if (!IsBundledLibrary(ordinal)) VornEngine::Resources::UnloadAsset(library.Get());
  }
  m_loadedLibraries.clear();
  m_ordinalToLib.clear();
  // Replaces the whole mapping at once instead of library by library, so objects registered singly
  // with RegisterStaticResource are dropped too.
  UnloadMappings();
}

AssetLibraryAsset* AssetDB<void>::LibraryOf(int ordinal) const {
  AssetLibraryAsset* library = DictionaryExt::Get(m_ordinalToLib, ordinal).Get();
  if (!library) {
    throw VornEngine::ArgumentException("Unable to find assetLibrary with ordinal = " + std::to_string(ordinal),
                                        "ordinal");
  }
  return library;
}

// Touches only the mapping: the library stays in m_ordinalToLib, so IsLibraryLoaded gives the same
// answer before and after this and UnloadMapping.
void AssetDB<void>::LoadMapping(int ordinal, bool IIDtoPID, bool PIDtoObj) {
  LibraryOf(ordinal)->LoadIDMappingTo(m_mapping, IIDtoPID, PIDtoObj);
}

void AssetDB<void>::UnloadMapping(int ordinal) { LibraryOf(ordinal)->UnloadIDMappingFrom(m_mapping); }

}  // namespace Arbelt::QvSL
