#pragma once
// An identifier map that also registers what it maps, in slot order: scene objects while a scene is loaded,
// project objects while their assets are, and library objects with the library they came from. It holds
// references to engine objects and owns none of them. Main thread only.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Ref.h"
#include "project_store/base/IIDMap.h"

namespace Arbelt::QvSL {

template <class TID = void>
class IAssetDB;

template <class TID>
class IAssetDB : public IIDMap<TID> {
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

}  // namespace Arbelt::QvSL
