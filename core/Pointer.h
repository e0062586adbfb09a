#pragma once
// The pointer of one editor window: the editor input's pointer position as a point in the window's view, and the
// ray through it from the window's camera. A window camera that draws into a render texture shown by a UI image has
// its view in that texture, so screen points are taken into the image first; otherwise view positions are screen
// pixels.

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "core/RuntimeWindow.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::QvCommon {

class IQvE;

class Pointer : public VornEngine::ScriptBehaviour {
 public:
  // ---- Pointer ----
  // With clamping on and the point outside the window camera's pixel rectangle, a ray that hits nothing.
  virtual VornEngine::Ray Ray() const;
  virtual VornEngine::Vector2 ScreenPoint() const;
  // The window camera's projection of point, mapped as screen points are; the world point is not used. Always
  // true.
  virtual bool WorldToScreenPoint(const VornEngine::Vector3& worldPoint, const VornEngine::Vector3& point,
                                  VornEngine::Vector2& screenPoint) const;
  // ScreenPoint; always true.
  virtual bool XY(const VornEngine::Vector3& worldPoint, VornEngine::Vector2& screenPoint) const;
  // The window camera's camera-to-world matrix; always true.
  virtual bool ToWorldMatrix(const VornEngine::Vector3& worldPoint, VornEngine::Matrix4x4& matrix) const;
  operator VornEngine::Ray() const { return Ray(); }

  // ---- Scene settings ----
  bool m_clampToCameraPixelRect = false;
  VornEngine::Ref<RuntimeWindow> m_window;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  // Run at creation and again on the first frame, when the window has its camera.
  virtual void Init();

 private:
  // A screen point as a position in the window camera's view.
  VornEngine::Vector2 ToViewPosition(const VornEngine::Vector2& screenPoint) const;

  VornEngine::Ref<RenderTextureCamera> m_renderTextureCamera;
  // Looked up only when there is a render-texture camera.
  VornEngine::Ref<VornEngine::UI::CanvasScaler> m_canvasScaler;
  VornEngine::Ref<VornEngine::UI::Canvas> m_canvas;
  InterfaceRef<IQvE> m_editor;
};

}  // namespace Arbelt::QvCommon
