#pragma once
// The editor drawing of one camera: its own command buffer "QvECameraCommandBuffer" attached at one camera event
// (or a buffer a caller supplies), recorded from a meshes cache and a renderers cache and recorded again, at once,
// whenever either announces a change. Caches it made itself are destroyed with it; caches it was given are not.
// Event and caches are set while its object is inactive; the creation step then attaches and records the buffer.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/MeshesCache.h"
#include "scene_view/base/RenderersCache.h"

namespace Arbelt::QvCommon {

class QvECamera : public VornEngine::ScriptBehaviour, public IQvECamera {
 public:
  QvECamera() = default;
  // Editor cameras are built at run time and never copied with their object.
  QvECamera& operator=(const QvECamera&) = delete;

  // ---- Class-wide events ----
  static VornEngine::Event<IQvECamera*>& Created();
  static VornEngine::Event<IQvECamera*>& Destroyed();

  // ---- IQvECamera ----
  VornEngine::Event<IQvECamera*>& CommandBufferRefresh() override { return m_commandBufferRefresh; }
  VornEngine::Camera* Camera() const override { return m_camera.Get(); }
  // The override when one is set, else the own buffer.
  std::shared_ptr<VornEngine::CommandBuffer> CommandBuffer() const override;
  std::shared_ptr<VornEngine::CommandBuffer> CommandBufferOverride() const override { return m_commandBufferOverride; }
  // A buffer replaces the own one (detached and forgotten); null makes the own one again. Nothing is recorded.
  void SetCommandBufferOverride(std::shared_ptr<VornEngine::CommandBuffer> commandBuffer) override;
  VornEngine::CameraEvent Event() const override { return m_cameraEvent; }
  // Without an override the own buffer moves to the new event. Nothing is recorded.
  void SetEvent(VornEngine::CameraEvent cameraEvent) override;
  IRenderersCache* RenderersCache() const override { return m_renderersCache.Get(); }
  IMeshesCache* MeshesCache() const override { return m_meshesCache.Get(); }
  void RefreshCommandBuffer() override;
  // Destroys the owned meshes cache, the owned renderers cache, then this component.
  void Destroy() override;

  // ---- Caches ----
  // A cache this camera owns is destroyed when replaced; whether the new one is owned stays as it was.
  void SetRenderersCache(QvCommon::RenderersCache* cache);
  void SetMeshesCache(QvCommon::MeshesCache* cache);
  // Replace an owned cache by a new one on the camera's object, owned by this camera.
  void CreateMeshesCache();
  void CreateRenderersCache();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // ---- Helpers ----
  void CreateOwnBuffer();
  void DetachOwnBuffer(VornEngine::CameraEvent attachedAt);
  // Re-records on every change the caches announce; only once the creation step ran.
  void SubscribeToCaches();

  VornEngine::Event<IQvECamera*> m_commandBufferRefresh;
  VornEngine::Ref<VornEngine::Camera> m_camera;
  std::shared_ptr<VornEngine::CommandBuffer> m_commandBuffer;
  std::shared_ptr<VornEngine::CommandBuffer> m_commandBufferOverride;
  VornEngine::CameraEvent m_cameraEvent = VornEngine::CameraEvent::BeforeImageEffects;
  VornEngine::Ref<QvCommon::RenderersCache> m_renderersCache;
  bool m_destroyRenderersCache = false;
  VornEngine::Ref<QvCommon::MeshesCache> m_meshesCache;
  bool m_destroyMeshesCache = false;
  bool m_createStepDone = false;
  VornEngine::ScopedConnection m_renderersCacheConnection;
  VornEngine::ScopedConnection m_meshesCacheConnection;
};

}  // namespace Arbelt::QvCommon
