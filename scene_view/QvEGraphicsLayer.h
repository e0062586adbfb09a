#pragma once
// Gives a camera window a second camera that renders after the window camera over a cleared depth buffer and sees
// no scene layer, so that the editor graphics recorded into it are never hidden by scene geometry. It is the
// window's fallback IQvEGraphicsLayer while it exists.

#include "core/CameraLayerSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/base/IQvEGraphicsLayer.h"
#include "scene_view/base/QvECamera.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::QvCommon {

class RuntimeCameraWindow;

class QvEGraphicsLayer : public VornEngine::ScriptBehaviour, public IQvEGraphicsLayer {
 public:
  QvEGraphicsLayer() = default;
  // The layer camera is made for one window at run time and never copied with its object.
  QvEGraphicsLayer& operator=(const QvEGraphicsLayer&) = delete;

  // ---- IQvEGraphicsLayer ----
  IQvECamera* Camera() const override { return m_graphicsCamera.Get(); }

  // ---- State ----
  RuntimeCameraWindow* Window() const { return m_window.Get(); }
  VornEngine::Camera* LayerCamera() const { return m_camera.Get(); }
  // Where a render-texture camera made here places its image; the editor's scene window when unset.
  void SetOutput(VornEngine::UI::RectTransform* output) { m_output = output; }

  // ---- Layers ----
  // The layer for this window's editor graphics (CameraLayerSettings::GraphicsLayerFor its index).
  int GraphicsLayer() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void PrepareGraphicsLayerCamera();
  void CreateRenderTextureCamera();
  void UpdateGraphicsLayerCamera();
  bool RenderTexturesInUse() const;
  CameraLayerSettings LayerSettings() const;

  VornEngine::Ref<VornEngine::Camera> m_camera;
  VornEngine::Ref<RenderTextureCamera> m_renderTextureCamera;
  // The drawing camera made for the layer camera; this layer owns it.
  VornEngine::Ref<QvECamera> m_graphicsCamera;
  VornEngine::Ref<RuntimeCameraWindow> m_window;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_output;
  VornEngine::ScopedConnection m_cameraResized;
};

}  // namespace Arbelt::QvCommon
