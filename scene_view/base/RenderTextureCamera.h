#pragma once
// Makes the camera on its object render into a texture that a UI image shows, and keeps the texture the size of
// the screen (full-screen) or of the output rectangle times the canvas scale, and the image where it belongs.
// Without an output image set, one named "<camera object> Output" is made under OutputRoot at creation.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::QvCommon {

class RenderTextureCamera : public VornEngine::ScriptBehaviour {
 public:
  RenderTextureCamera() = default;

  // ---- Class-wide ----
  // Frames in which TryResizeRenderTexture does nothing; each such call counts one down.
  static int SkipFrames;

  // ---- Settings ----
  VornEngine::UI::RectTransform* OutputRoot() const { return m_outputRoot.Get(); }
  // Also finds the canvas and its scaler above the root.
  void SetOutputRoot(VornEngine::UI::RectTransform* outputRoot);
  VornEngine::Material* OverlayMaterial() const { return m_overlayMaterial.Get(); }
  void SetOverlayMaterial(VornEngine::Material* material);
  bool AllowMSAA() const { return m_allowMSAA; }
  // Ignored until both the output image and the camera exist; then makes the texture again.
  void SetAllowMSAA(bool allow);
  bool Fullscreen() const { return m_fullscreen; }
  void SetFullscreen(bool fullscreen);
  VornEngine::UI::RawImage* Output() const { return m_output.Get(); }
  // An image set before creation is used instead of a new one.
  void SetOutput(VornEngine::UI::RawImage* output) { m_output = output; }

  // ---- State ----
  VornEngine::Camera* Camera() const { return m_camera.Get(); }
  VornEngine::UI::Canvas* Canvas() const { return m_canvas.Get(); }
  VornEngine::UI::RectTransform* OutputRectTransform() const;
  VornEngine::RenderTexture* Texture() const { return m_texture.Get(); }

  // ---- Resizing ----
  // To the screen when full-screen, else to the output rectangle times the canvas scale (halves to even).
  void ResizeRenderTexture();
  // At least 2 x 2, 24-bit depth, 8-bit RGBA, point filtering; the previous texture is released.
  void ResizeRenderTexture(int width, int height);
  void ResizeOutput();
  // Resizes the texture when the output rectangle or the screen changed and, when allowed, re-places the output
  // when that happened or it moved; true when it did either.
  bool TryResizeRenderTexture(bool canResizeOutput);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void FindCanvas();
  bool CanvasIsOverlay() const;
  void ReleaseTexture();

  VornEngine::Ref<VornEngine::UI::RectTransform> m_outputRoot;
  VornEngine::Ref<VornEngine::Material> m_overlayMaterial;
  bool m_allowMSAA = true;
  bool m_fullscreen = true;
  VornEngine::Ref<VornEngine::Camera> m_camera;
  VornEngine::Ref<VornEngine::UI::RawImage> m_output;
  VornEngine::Ref<VornEngine::UI::Canvas> m_canvas;
  VornEngine::Ref<VornEngine::UI::CanvasScaler> m_canvasScaler;
  int m_screenWidth = 0;
  int m_screenHeight = 0;
  VornEngine::Rect m_outputRect;
  VornEngine::Vector3 m_position;
  VornEngine::Ref<VornEngine::RenderTexture> m_texture;
};

}  // namespace Arbelt::QvCommon
