#pragma once
// A window that shows a camera: the camera's pixel rectangle follows the window, the editor's reserved layers are
// hidden from it while it belongs to the window, and it is registered with the graphics service.

#include <optional>
#include <unordered_map>

#include "core/RenderTextureUsage.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {

class IQvECamera;

class RuntimeCameraWindow : public RuntimeWindow {
 public:
  RuntimeCameraWindow() = default;
  RuntimeCameraWindow& operator=(const RuntimeCameraWindow& other);

  // ---- Events ----
  VornEngine::Event<> CameraResized;

  // ---- Camera ----
  QvCommon::RenderTextureUsage RenderTextureUsage() const { return m_renderTextureUsage; }
  void SetRenderTextureUsage(QvCommon::RenderTextureUsage value) { m_renderTextureUsage = value; }
  VornEngine::Camera* Camera() const override { return m_camera.Get(); }
  // The previous camera gets its layers back and leaves the graphics service.
  void SetCamera(VornEngine::Camera* camera) override;
  int CameraDepth() const { return m_cameraDepth; }
  virtual void SetCameraDepth(int depth);
  // The window's graphics-layer camera, else the graphics service's camera after opaque image effects.
  IQvECamera* GetGraphicsCamera();

  // ---- Graphics service ----
  virtual void RegisterGraphicsCamera();
  virtual void UnregisterGraphicsCamera();

  // ---- Placement and layers ----
  virtual void ResizeCamera(const VornEngine::Rect& pixelRect);
  virtual void SetCullingMask();
  virtual void ResetCullingMask();
  // Hides the graphics, preview and extra layers; the all-scenes layer keeps its value.
  virtual void SetCullingMask(VornEngine::Camera* camera);
  // Gives back exactly the reserved layers the camera showed when they were hidden.
  virtual void ResetCullingMask(VornEngine::Camera* camera);

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void OnEnable() override;
  void OnUpdate() override;
  void UpdateOverride() override;
  void HandleResize() override;

 private:
  void TryResize();

  QvCommon::RenderTextureUsage m_renderTextureUsage = QvCommon::RenderTextureUsage::UsePipelineSettings;
  VornEngine::Ref<VornEngine::Camera> m_camera;
  int m_cameraDepth = 0;
  std::optional<VornEngine::Vector3> m_lastPosition;
  std::optional<VornEngine::Rect> m_lastRect;
  // Per camera (by instance id), the reserved layer bits it had when this window hid them.
  std::unordered_map<int, int> m_hiddenLayers;
};

}  // namespace Arbelt::QvCommon
