#pragma once
// The graphics service: a registry of cameras with one editor camera per (camera, camera event), and shared caches
// drawn in every registered camera.

#include "platform/graphics/CameraEvent.h"

namespace VornEngine {
class Camera;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IMeshesCache;
class IQvECamera;
class IRenderersCache;

class IQvEGraphics {
 public:
  virtual ~IQvEGraphics() = default;

  virtual void RegisterCamera(VornEngine::Camera* camera) = 0;
  virtual void UnregisterCamera(VornEngine::Camera* camera) = 0;
  // Null for a camera that is not registered.
  virtual IQvECamera* GetOrCreateCamera(VornEngine::Camera* camera, VornEngine::CameraEvent cameraEvent) = 0;
  // Owned by the caller, who destroys it with IQvECamera::Destroy.
  virtual IQvECamera* CreateCamera(VornEngine::Camera* camera, VornEngine::CameraEvent cameraEvent,
                                   bool createMeshesCache, bool createRenderersCache) = 0;
  virtual IMeshesCache* CreateSharedMeshesCache(VornEngine::CameraEvent cameraEvent) = 0;
  virtual IRenderersCache* CreateSharedRenderersCache(VornEngine::CameraEvent cameraEvent) = 0;
  virtual void DestroySharedMeshesCache(IMeshesCache* cache) = 0;
  virtual void DestroySharedRenderersCache(IRenderersCache* cache) = 0;
};

}  // namespace Arbelt::QvCommon
