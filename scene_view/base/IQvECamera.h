#pragma once
// A camera's editor drawing: one command buffer at one camera event, recorded from a meshes cache and a renderers
// cache. Handlers of CommandBufferRefresh append their own draws after each recording.

#include <memory>

#include "platform/engine/Event.h"
#include "platform/graphics/CameraEvent.h"

namespace VornEngine {
class Camera;
class CommandBuffer;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IMeshesCache;
class IRenderersCache;

class IQvECamera {
 public:
  virtual ~IQvECamera() = default;

  virtual VornEngine::Event<IQvECamera*>& CommandBufferRefresh() = 0;
  virtual VornEngine::Camera* Camera() const = 0;
  virtual std::shared_ptr<VornEngine::CommandBuffer> CommandBuffer() const = 0;
  virtual std::shared_ptr<VornEngine::CommandBuffer> CommandBufferOverride() const = 0;
  virtual void SetCommandBufferOverride(std::shared_ptr<VornEngine::CommandBuffer> commandBuffer) = 0;
  virtual VornEngine::CameraEvent Event() const = 0;
  virtual void SetEvent(VornEngine::CameraEvent cameraEvent) = 0;
  virtual IRenderersCache* RenderersCache() const = 0;
  virtual IMeshesCache* MeshesCache() const = 0;
  virtual void RefreshCommandBuffer() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Arbelt::QvCommon
