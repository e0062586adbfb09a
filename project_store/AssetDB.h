#pragma once
// The identifier map of the task-form store for either identifier type: library objects (static) and project and
// scene objects (dynamic), each by identifier and by instance. An unknown identifier counts as dynamic. Scene
// objects are found by ToID and FromID but are not IsMapped: they are saved with their scene, not by reference.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "project_store/AssetItem.h"
#include "project_store/AssetLibraryAsset.h"
#include "project_store/FlatMap.h"
#include "project_store/MappingInfo.h"
#include "project_store/base/IAssetDB.h"

namespace Arbelt::QvSL {

template <class TID = void>
class AssetDB;

// For the store's identifier types; the constraint is a check in the class, not a partial specialisation, whose
// members' definitions apart from the class clang does not match.
template <class TID>
class AssetDB : public IAssetDB<TID> {
  static_assert(StoreID<TID>);

 public:
  using typename IAssetDB<TID>::ObjectMap;
  using typename IAssetDB<TID>::UnloadCallback;
  using CreateIDFunc = std::function<TID(VornEngine::Object*)>;

  explicit AssetDB(CreateIDFunc createIDFunc) : m_createIDFunc(std::move(createIDFunc)) {}

  TID CreateID(VornEngine::Object* object) override { return m_createIDFunc(object); }
  TID NullID() const override { return TID{}; }
  bool IsNullID(TID id) const override { return id == TID{}; }
  bool IsStaticResourceID(TID id) const override { return m_idToStaticObj.Contains(id); }
  bool IsDynamicResourceID(TID id) const override { return !IsStaticResourceID(id); }
  bool IsMapped(TID id) const override;
  bool IsMapped(VornEngine::Object* object) const override;
  TID ToID(VornEngine::Object* object) override;
  VornEngine::Object* FromID(TID id, const Reflection::TypeInfo& type) override;
  bool TryToReplaceID(VornEngine::Object* object, TID id) override;

  void RegisterSceneObject(TID id, VornEngine::Object* object) override;
  void RegisterSceneObjects(const ObjectMap& objects) override;
  void UnregisterSceneObjects() override;
  void RegisterDynamicResource(TID id, VornEngine::Object* object) override;
  void UnregisterDynamicResource(TID id) override;
  void RegisterDynamicResources(const ObjectMap& resources) override;
  void UnregisterDynamicResources(const ObjectMap& resources) override;
  void UnregisterDynamicResources() override;
  std::vector<VornEngine::Ref<VornEngine::Object>> GetDynamicResources() const override;
  std::shared_ptr<VornEngine::AsyncOperation> UnloadUnusedAssets(UnloadCallback completedCallback) override;
  int GetAssetLibraryID(TID id) const override;
  void RegisterStaticResource(int assetLibraryID, TID id, VornEngine::Object* object) override;
  void UnregisterStaticResource(TID id) override;
  void UnregisterStaticResources() override;

 private:
  // Refuses, before anything changes, an entry whose identifier or (live) instance the dynamic maps already hold
  // or that repeats one of an earlier entry: a half-registered batch could not be taken back.
  template <class Entries>
  void CheckNewDynamic(const Entries& entries) const;
  void AddDynamic(TID id, VornEngine::Object* object);
  void WarnWrongType(TID id, VornEngine::Object* object, const Reflection::TypeInfo& type, bool isStatic) const;

  // Flat maps: every saved reference is a ToID and every loaded one a FromID.
  FlatMap<TID, VornEngine::Ref<VornEngine::Object>> m_idToStaticObj;
  FlatMap<int, TID> m_staticIDToPersistentID;
  FlatMap<TID, int> m_persistentIDToAssetLibraryID;
  FlatMap<TID, VornEngine::Ref<VornEngine::Object>> m_idToDynamicObj;
  FlatMap<int, TID> m_dynamicIDToPersistentID;
  FlatSet<int> m_sceneObjects;
  CreateIDFunc m_createIDFunc;
};

// The library-aware 64-bit map of the callback-form store. Library objects are found through the mapping of the
// loaded libraries, project and scene objects through their 32-bit persistent ids; anything else gets an instance
// id. An id of 0 or below, or with the null bit, is null.
template <>
class AssetDB<void> : public IAssetDB<> {
 public:
  static constexpr std::int64_t m_nullID = std::int64_t{1} << 32;
  static constexpr std::int64_t m_instanceIDMask = std::int64_t{1} << 33;
  static constexpr std::int64_t m_staticResourceIDMask = std::int64_t{1} << 34;
  static constexpr std::int64_t m_staticFolderIDMask = std::int64_t{1} << 35;
  static constexpr std::int64_t m_dynamicResourceIDMask = std::int64_t{1} << 36;
  static constexpr std::int64_t m_dynamicFolderIDMask = std::int64_t{1} << 37;
  static constexpr std::int64_t m_sceneIDMask = std::int64_t{1} << 38;

  std::int64_t CreateID(VornEngine::Object* object) override;
  std::int64_t NullID() const override { return m_nullID; }
  bool IsNullID(std::int64_t id) const override { return id <= 0 || (id & m_nullID) != 0; }
  bool IsInstanceID(std::int64_t id) const override { return (id & m_instanceIDMask) != 0; }
  bool IsStaticResourceID(std::int64_t id) const override { return (id & m_staticResourceIDMask) != 0; }
  bool IsStaticFolderID(std::int64_t id) const override { return (id & m_staticFolderIDMask) != 0; }
  bool IsDynamicResourceID(std::int64_t id) const override { return (id & m_dynamicResourceIDMask) != 0; }
  bool IsDynamicFolderID(std::int64_t id) const override { return (id & m_dynamicFolderIDMask) != 0; }
  bool IsSceneID(std::int64_t id) const override { return (id & m_sceneIDMask) != 0; }
  bool IsResourceID(std::int64_t id) const override { return IsStaticResourceID(id) || IsDynamicResourceID(id); }
  int ToOrdinal(std::int64_t id) const override { return static_cast<int>((id >> 16) & 0xFFFF); }
  int ToOrdinal(std::int32_t id) const override { return static_cast<int>(static_cast<std::uint32_t>(id) >> 16); }
  std::int32_t ToInt(std::int64_t id) const override { return static_cast<std::int32_t>(id); }
  std::int64_t ToStaticResourceID(int ordinal, int id) const override;
  std::int64_t ToStaticFolderID(int ordinal, int id) const override;
  std::int64_t ToDynamicResourceID(int ordinal, int id) const override;
  std::int64_t ToDynamicFolderID(int ordinal, int id) const override;
  std::int64_t ToSceneID(int ordinal, int id) const override;
  bool IsStaticLibrary(int ordinal) const override;
  bool IsSceneLibrary(int ordinal) const override;
  bool IsBuiltinLibrary(int ordinal) const override;
  bool IsBundledLibrary(int ordinal) const override;
  bool IsDynamicLibrary(int ordinal) const override;

  bool IsMapped(std::int64_t id) const override;
  bool IsMapped(VornEngine::Object* object) const override;
  std::int64_t ToID(VornEngine::Object* object) override;
  std::vector<std::int64_t> ToID(std::span<VornEngine::Object* const> objects) override;
  VornEngine::Object* FromID(std::int64_t id, const Reflection::TypeInfo& type) override;
  std::vector<VornEngine::Object*> FromID(std::span<const std::int64_t> ids, const Reflection::TypeInfo& type) override;
  bool TryToReplaceID(VornEngine::Object* object, std::int64_t id) override;

  void RegisterSceneObject(std::int64_t id, VornEngine::Object* object) override;
  void RegisterSceneObjects(const ObjectMap& objects) override;
  void UnregisterSceneObjects() override;
  void RegisterDynamicResource(std::int64_t id, VornEngine::Object* object) override;
  void RegisterDynamicResource(std::int32_t persistentID, VornEngine::Object* object) override;
  void UnregisterDynamicResource(std::int64_t id) override;
  void UnregisterDynamicResource(std::int32_t persistentID) override;
  void RegisterDynamicResources(const ObjectMap& resources) override;
  void RegisterDynamicResources(const PersistentObjectMap& resources) override;
  void UnregisterDynamicResources(const ObjectMap& resources) override;
  void UnregisterDynamicResources(const PersistentObjectMap& resources) override;
  void UnregisterDynamicResources() override;
  std::vector<VornEngine::Ref<VornEngine::Object>> GetDynamicResources() const override;
  std::shared_ptr<VornEngine::AsyncOperation> UnloadUnusedAssets(UnloadCallback completedCallback) override;
  // Library objects one by one, as the task-form store registers its libraries, beside those added whole with
  // AddLibrary (which these leave alone). A library asset added whole has no library id here: -1.
  int GetAssetLibraryID(std::int64_t id) const override;
  void RegisterStaticResource(int assetLibraryID, std::int64_t id, VornEngine::Object* object) override;
  void UnregisterStaticResource(std::int64_t id) override;
  void UnregisterStaticResources() override;

  bool IsLibraryLoaded(int ordinal) const override { return m_ordinalToLib.contains(ordinal); }
  bool AddLibrary(AssetLibraryAsset* library, int ordinal, bool IIDtoPID, bool PIDtoObj) override;
  void LoadLibrary(std::string assetLibrary, int ordinal, bool IIDtoPID, bool PIDtoObj,
                   LoadCallback callback) override;
  void UnloadLibrary(int ordinal) override;
  void UnloadLibraries() override;
  // The mapping of one loaded library in or out; an ordinal with no library throws ArgumentException.
  void LoadMapping(int ordinal, bool IIDtoPID, bool PIDtoObj);
  void UnloadMapping(int ordinal);
  void UnloadMappings() {
    m_mapping = MappingInfo();
    m_singleStatics.clear();
  }

 private:
  AssetLibraryAsset* LibraryOf(int ordinal) const;

  std::unordered_set<VornEngine::Ref<AssetLibraryAsset>> m_loadedLibraries;
  std::unordered_map<int, VornEngine::Ref<AssetLibraryAsset>> m_ordinalToLib;
  MappingInfo m_mapping;
  // The library and the instance entry (none when the object was mapped already) of each object registered one by
  // one, by persistent id, so that taking it out removes what it added and nothing of a whole library.
  struct SingleStatic {
    int library = -1;
    std::optional<int> instance;
  };
  std::unordered_map<std::int32_t, SingleStatic> m_singleStatics;
  std::unordered_map<std::int32_t, VornEngine::Ref<VornEngine::Object>> m_persistentIDToSceneObject;
  std::unordered_map<int, std::int32_t> m_sceneObjectIDToPersistentID;
  std::unordered_map<std::int32_t, VornEngine::Ref<VornEngine::Object>> m_persistentIDToDynamicResource;
  std::unordered_map<int, std::int32_t> m_dynamicResourceIDToPersistentID;
};

}  // namespace Arbelt::QvSL
