#pragma once
// The graphics service: a registry of cameras with one editor camera per (camera, camera event), and shared caches
// that every registered camera draws. It is the fallback IQvEGraphics while it exists. Shared caches live on its own
// object and belong to it; the editor cameras in the registry belong to it; cameras made by CreateCamera belong to
// the caller.

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "scene_view/base/IQvEGraphics.h"
#include "scene_view/base/MeshesCache.h"
#include "scene_view/base/QvECamera.h"
#include "scene_view/base/RenderersCache.h"

namespace Arbelt::QvCommon {

class QvEGraphics : public VornEngine::ScriptBehaviour, public IQvEGraphics {
 public:
  QvEGraphics() = default;
  // The registry is built at run time and never copied with its object.
  QvEGraphics& operator=(const QvEGraphics&) = delete;

  // ---- IQvEGraphics ----
  // Binds every shared cache to the camera; registering twice binds a second set.
  void RegisterCamera(VornEngine::Camera* camera) override;
  // Destroys the shared-cache cameras on the camera's object and its registry cameras.
  void UnregisterCamera(VornEngine::Camera* camera) override;
  IQvECamera* GetOrCreateCamera(VornEngine::Camera* camera, VornEngine::CameraEvent cameraEvent) override;
  IQvECamera* CreateCamera(VornEngine::Camera* camera, VornEngine::CameraEvent cameraEvent, bool createMeshesCache,
                           bool createRenderersCache) override;
  IMeshesCache* CreateSharedMeshesCache(VornEngine::CameraEvent cameraEvent) override;
  IRenderersCache* CreateSharedRenderersCache(VornEngine::CameraEvent cameraEvent) override;
  // Caches it does not know are ignored.
  void DestroySharedMeshesCache(IMeshesCache* cache) override;
  void DestroySharedRenderersCache(IRenderersCache* cache) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // One shared cache and the editor cameras drawing it, one per registered camera.
  struct Data {
    VornEngine::Ref<VornEngine::Component> CacheComponent;
    std::vector<VornEngine::Ref<QvECamera>> QvECameras;
    VornEngine::CameraEvent Event;
  };
  using CameraKey = VornEngine::Ref<VornEngine::Camera>;

  // ---- Helpers ----
  // Adds an editor camera drawing the shared cache to the camera's object, with the object inactive meanwhile so
  // that the camera's creation step runs with event and cache already set.
  static void Bind(VornEngine::Camera& camera, Data& data, MeshesCache* meshes, RenderersCache* renderers);
  static void UnbindFrom(VornEngine::Camera& camera, Data& data);
  static void DestroyData(Data& data);
  // The entry of a cache, or end().
  static std::vector<Data>::iterator Find(std::vector<Data>& list, const VornEngine::Component* cache);

  std::unordered_map<CameraKey, std::map<VornEngine::CameraEvent, VornEngine::Ref<QvECamera>>> m_cameras;
  // In creation order: every registered camera binds them in that order.
  std::vector<Data> m_meshesCache;
  std::vector<Data> m_renderersCache;
};

}  // namespace Arbelt::QvCommon
