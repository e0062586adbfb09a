#pragma once
// The identifier map of the task-form store for either identifier type: library objects (static) and project and
// scene objects (dynamic), each by identifier and by instance. An unknown identifier counts as dynamic. Scene
// objects are found by ToID and FromID but are not IsMapped: they are saved with their scene, not by reference.

#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "project_store/AssetItem.h"
#include "project_store/base/IAssetDB.h"

namespace Arbelt::QvSL {

template <class TID = void>
class AssetDB;

template <StoreID TID>
class AssetDB<TID> : public IAssetDB<TID> {
 public:
  using typename IAssetDB<TID>::ObjectMap;
  using typename IAssetDB<TID>::UnloadCallback;
  using CreateIDFunc = std::function<TID(VornEngine::Object*)>;

  explicit AssetDB(CreateIDFunc createIDFunc) : m_createIDFunc(std::move(createIDFunc)) {}

  TID CreateID(VornEngine::Object* object) override { return m_createIDFunc(object); }
  TID NullID() const override { return TID{}; }
  bool IsNullID(TID id) const override { return id == TID{}; }
  bool IsStaticResourceID(TID id) const override { return m_idToStaticObj.contains(id); }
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

  std::unordered_map<TID, VornEngine::Ref<VornEngine::Object>> m_idToStaticObj;
  std::unordered_map<int, TID> m_staticIDToPersistentID;
  std::unordered_map<TID, int> m_persistentIDToAssetLibraryID;
  std::unordered_map<TID, VornEngine::Ref<VornEngine::Object>> m_idToDynamicObj;
  std::unordered_map<int, TID> m_dynamicIDToPersistentID;
  std::unordered_set<int> m_sceneObjects;
  CreateIDFunc m_createIDFunc;
};

}  // namespace Arbelt::QvSL
