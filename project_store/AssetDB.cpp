#include "project_store/AssetDB.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::QvSL {
namespace {

std::string IdText(std::int64_t id) { return std::to_string(id); }
std::string IdText(const Formats::Guid& id) { return id.ToString(); }

template <class TID>
void ThrowDuplicate(const TID& id) {
  throw VornEngine::ArgumentException("An item with the same key has already been added. Key: " + IdText(id));
}

bool IsOfType(VornEngine::Object* object, const Reflection::TypeInfo& type) {
  return object && type.IsAssignableFrom(Reflection::Registry::TypeOfObject(*object));
}

std::string TypeNameOf(VornEngine::Object* object) {
  return object ? Reflection::Registry::TypeOfObject(*object).Name() : "null";
}

}  // namespace

template <StoreID TID>
bool AssetDB<TID>::IsMapped(TID id) const {
  if (auto found = m_idToDynamicObj.find(id); found != m_idToDynamicObj.end()) {
    VornEngine::Object* object = found->second.Get();
    return !object || !m_sceneObjects.contains(object->InstanceId());
  }
  return m_idToStaticObj.contains(id);
}

template <StoreID TID>
bool AssetDB<TID>::IsMapped(VornEngine::Object* object) const {
  if (!object) return false;
  const int instance = object->InstanceId();
  if (m_staticIDToPersistentID.contains(instance)) return true;
  return m_dynamicIDToPersistentID.contains(instance) && !m_sceneObjects.contains(instance);
}

template <StoreID TID>
TID AssetDB<TID>::ToID(VornEngine::Object* object) {
  if (!object) return NullID();
  const int instance = object->InstanceId();
  if (auto found = m_dynamicIDToPersistentID.find(instance); found != m_dynamicIDToPersistentID.end()) {
    return found->second;
  }
  if (auto found = m_staticIDToPersistentID.find(instance); found != m_staticIDToPersistentID.end()) {
    return found->second;
  }
  return NullID();
}

template <StoreID TID>
VornEngine::Object* AssetDB<TID>::FromID(TID id, const Reflection::TypeInfo& type) {
  if (auto found = m_idToDynamicObj.find(id); found != m_idToDynamicObj.end()) {
    VornEngine::Object* object = found->second.Get();
    if (IsOfType(object, type)) return object;
    WarnWrongType(id, object, type, false);
  }
  if (auto found = m_idToStaticObj.find(id); found != m_idToStaticObj.end()) {
    VornEngine::Object* object = found->second.Get();
    if (IsOfType(object, type)) return object;
    WarnWrongType(id, object, type, true);
  }
  return nullptr;
}

template <StoreID TID>
void AssetDB<TID>::WarnWrongType(TID id, VornEngine::Object* object, const Reflection::TypeInfo& type,
                                 bool isStatic) const {
  // The 64-bit store names the library and the local id of a library object, which its identifier encodes.
  if constexpr (std::same_as<TID, std::int64_t>) {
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

template <StoreID TID>
bool AssetDB<TID>::TryToReplaceID(VornEngine::Object* object, TID id) {
  if (!object) return false;
  const int instance = object->InstanceId();
  auto found = m_dynamicIDToPersistentID.find(instance);
  if (found == m_dynamicIDToPersistentID.end()) {
    found = m_staticIDToPersistentID.find(instance);
    if (found == m_staticIDToPersistentID.end()) return false;
  }
  if (found->second == id) return false;
  found->second = id;
  return true;
}

template <StoreID TID>
template <class Entries>
void AssetDB<TID>::CheckNewDynamic(const Entries& entries) const {
  std::unordered_set<TID> ids;
  std::unordered_set<int> instances;
  for (const auto& [id, object] : entries) {
    if (m_idToDynamicObj.contains(id) || !ids.insert(id).second) ThrowDuplicate(id);
    VornEngine::Object* live = VornEngine::Ref<VornEngine::Object>(object).Get();
    if (!live) continue;
    const int instance = live->InstanceId();
    if (m_dynamicIDToPersistentID.contains(instance) || !instances.insert(instance).second) ThrowDuplicate(instance);
  }
}

template <StoreID TID>
void AssetDB<TID>::AddDynamic(TID id, VornEngine::Object* object) {
  m_idToDynamicObj.emplace(id, object);
  if (object) m_dynamicIDToPersistentID.emplace(object->InstanceId(), id);
}

template <StoreID TID>
void AssetDB<TID>::RegisterSceneObject(TID id, VornEngine::Object* object) {
  if (!object) return;
  const std::pair<TID, VornEngine::Object*> entry[] = {{id, object}};
  CheckNewDynamic(entry);
  AddDynamic(id, object);
  m_sceneObjects.insert(object->InstanceId());
}

template <StoreID TID>
void AssetDB<TID>::RegisterSceneObjects(const ObjectMap& objects) {
  // Null objects are passed over, as by the single form.
  std::vector<std::pair<TID, VornEngine::Object*>> live;
  for (const auto& [id, object] : objects) {
    if (object) live.emplace_back(id, object.Get());
  }
  CheckNewDynamic(live);
  for (const auto& [id, object] : live) {
    AddDynamic(id, object);
    m_sceneObjects.insert(object->InstanceId());
  }
}

template <StoreID TID>
void AssetDB<TID>::UnregisterSceneObjects() {
  for (int instance : m_sceneObjects) {
    if (auto found = m_dynamicIDToPersistentID.find(instance); found != m_dynamicIDToPersistentID.end()) {
      m_idToDynamicObj.erase(found->second);
      m_dynamicIDToPersistentID.erase(found);
    }
  }
  m_sceneObjects.clear();
}

template <StoreID TID>
void AssetDB<TID>::RegisterDynamicResource(TID id, VornEngine::Object* object) {
  const std::pair<TID, VornEngine::Object*> entry[] = {{id, object}};
  CheckNewDynamic(entry);
  AddDynamic(id, object);
}

template <StoreID TID>
void AssetDB<TID>::UnregisterDynamicResource(TID id) {
  auto found = m_idToDynamicObj.find(id);
  if (found == m_idToDynamicObj.end()) return;
  VornEngine::Object* object = found->second.Get();
  m_idToDynamicObj.erase(found);
  if (!object) {
    VornEngine::Debug::LogWarning("obj with persistent id " + IdText(id) + " is null");
    return;
  }
  m_dynamicIDToPersistentID.erase(object->InstanceId());
}

template <StoreID TID>
void AssetDB<TID>::RegisterDynamicResources(const ObjectMap& resources) {
  CheckNewDynamic(resources);
  for (const auto& [id, object] : resources) AddDynamic(id, object.Get());
}

template <StoreID TID>
void AssetDB<TID>::UnregisterDynamicResources(const ObjectMap& resources) {
  for (const auto& [id, object] : resources) {
    m_idToDynamicObj.erase(id);
    if (object) m_dynamicIDToPersistentID.erase(object.Get()->InstanceId());
  }
}

template <StoreID TID>
void AssetDB<TID>::UnregisterDynamicResources() {
  m_idToDynamicObj.clear();
  m_dynamicIDToPersistentID.clear();
}

template <StoreID TID>
std::vector<VornEngine::Ref<VornEngine::Object>> AssetDB<TID>::GetDynamicResources() const {
  std::vector<VornEngine::Ref<VornEngine::Object>> objects;
  objects.reserve(m_idToDynamicObj.size());
  for (const auto& [id, object] : m_idToDynamicObj) objects.push_back(object);
  return objects;
}

template <StoreID TID>
std::shared_ptr<VornEngine::AsyncOperation> AssetDB<TID>::UnloadUnusedAssets(UnloadCallback completedCallback) {
  std::shared_ptr<VornEngine::AsyncOperation> operation = VornEngine::Resources::UnloadUnusedAssets();
  if (!completedCallback) return operation;
  if (operation->IsDone()) {
    completedCallback(*operation);
    return operation;
  }
  auto connection = std::make_shared<VornEngine::Connection>();
  *connection = operation->Completed.Subscribe(
      [connection, callback = std::move(completedCallback)](VornEngine::AsyncOperation& done) {
        connection->Disconnect();
        callback(done);
      });
  return operation;
}

template <StoreID TID>
int AssetDB<TID>::GetAssetLibraryID(TID id) const {
  auto found = m_persistentIDToAssetLibraryID.find(id);
  return found == m_persistentIDToAssetLibraryID.end() ? -1 : found->second;
}

template <StoreID TID>
void AssetDB<TID>::RegisterStaticResource(int assetLibraryID, TID id, VornEngine::Object* object) {
  if (m_idToStaticObj.contains(id)) ThrowDuplicate(id);
  m_idToStaticObj.emplace(id, object);
  if (!object) return;
  m_staticIDToPersistentID.try_emplace(object->InstanceId(), id);
  m_persistentIDToAssetLibraryID.emplace(id, assetLibraryID);
}

template <StoreID TID>
void AssetDB<TID>::UnregisterStaticResource(TID id) {
  if (auto found = m_idToStaticObj.find(id); found != m_idToStaticObj.end()) {
    VornEngine::Object* object = found->second.Get();
    m_idToStaticObj.erase(found);
    if (!object) {
      VornEngine::Debug::LogWarning("obj with persistent id " + IdText(id) + " is null");
    } else {
      m_staticIDToPersistentID.erase(object->InstanceId());
    }
  }
  m_persistentIDToAssetLibraryID.erase(id);
}

template <StoreID TID>
void AssetDB<TID>::UnregisterStaticResources() {
  m_idToStaticObj.clear();
  m_staticIDToPersistentID.clear();
  m_persistentIDToAssetLibraryID.clear();
}

template class AssetDB<std::int64_t>;
template class AssetDB<Formats::Guid>;

}  // namespace Arbelt::QvSL
