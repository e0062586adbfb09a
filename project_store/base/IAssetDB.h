#pragma once
// An identifier map that also registers what it maps, in slot order: scene objects while a scene is loaded,
// project objects while their assets are, and library objects with the library they came from. It holds
// references to engine objects and owns none of them. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Ref.h"
#include "project_store/base/IIDMap.h"

namespace Arbelt::QvSL {

// The library asset lives above this layer; the map only passes it on.
class AssetLibraryAsset;

template <class TID = void>
class IAssetDB;

template <class TID>
class IAssetDB : public virtual IIDMap<TID> {
 public:
  using ObjectMap = std::unordered_map<TID, VornEngine::Ref<VornEngine::Object>>;
  using UnloadCallback = std::function<void(VornEngine::AsyncOperation&)>;

  // The adding members refuse an identifier or an instance already registered (ArgumentException), changing
  // nothing.
  virtual void RegisterSceneObject(TID id, VornEngine::Object* object) = 0;
  virtual void RegisterSceneObjects(const ObjectMap& objects) = 0;
  virtual void UnregisterSceneObjects() = 0;
  virtual void RegisterDynamicResource(TID id, VornEngine::Object* object) = 0;
  virtual void UnregisterDynamicResource(TID id) = 0;
  virtual void RegisterDynamicResources(const ObjectMap& resources) = 0;
  virtual void UnregisterDynamicResources(const ObjectMap& resources) = 0;
  virtual void UnregisterDynamicResources() = 0;
  virtual std::vector<VornEngine::Ref<VornEngine::Object>> GetDynamicResources() const = 0;
  // Asks the engine to drop unused assets; the callback runs once the returned operation is done.
  virtual std::shared_ptr<VornEngine::AsyncOperation> UnloadUnusedAssets(UnloadCallback completedCallback) = 0;
  // The library of a library object, -1 when it has none.
  virtual int GetAssetLibraryID(TID id) const = 0;
  virtual void RegisterStaticResource(int assetLibraryID, TID id, VornEngine::Object* object) = 0;
  virtual void UnregisterStaticResource(TID id) = 0;
  virtual void UnregisterStaticResources() = 0;
};

// The 64-bit map that also knows the asset libraries, by ordinal. Project and scene objects are registered by their
// 32-bit persistent ids; the 64-bit map forms take the low 32 bits of each key.
template <>
class IAssetDB<void> : public IIDMap<>, public IAssetDB<std::int64_t> {
 public:
  using PersistentObjectMap = std::unordered_map<std::int32_t, VornEngine::Ref<VornEngine::Object>>;
  using LoadCallback = std::function<void(bool loaded)>;

  virtual bool IsStaticLibrary(int ordinal) const = 0;
  virtual bool IsSceneLibrary(int ordinal) const = 0;
  virtual bool IsBuiltinLibrary(int ordinal) const = 0;
  virtual bool IsBundledLibrary(int ordinal) const = 0;
  virtual bool IsDynamicLibrary(int ordinal) const = 0;
  virtual void RegisterDynamicResource(std::int32_t persistentID, VornEngine::Object* object) = 0;
  virtual void UnregisterDynamicResource(std::int32_t persistentID) = 0;
  virtual void RegisterDynamicResources(const PersistentObjectMap& resources) = 0;
  virtual void UnregisterDynamicResources(const PersistentObjectMap& resources) = 0;
  virtual bool IsLibraryLoaded(int ordinal) const = 0;
  // False, with a warning, when the ordinal is taken or the library was added already.
  virtual bool AddLibrary(AssetLibraryAsset* library, int ordinal, bool IIDtoPID, bool PIDtoObj) = 0;
  // Loads the library asset of the name in a later frame and adds it; the callback learns whether it was.
  virtual void LoadLibrary(std::string assetLibrary, int ordinal, bool IIDtoPID, bool PIDtoObj,
                           LoadCallback callback) = 0;
  virtual void UnloadLibrary(int ordinal) = 0;
  virtual void UnloadLibraries() = 0;

  using IAssetDB<std::int64_t>::RegisterDynamicResource;
  using IAssetDB<std::int64_t>::RegisterDynamicResources;
  using IAssetDB<std::int64_t>::UnregisterDynamicResource;
  using IAssetDB<std::int64_t>::UnregisterDynamicResources;
};

}  // namespace Arbelt::QvSL
