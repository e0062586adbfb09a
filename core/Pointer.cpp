/*
 * Answers where the pointer is in a window's view and which ray it casts there. Init looks up the
 * window, the editor and, for a camera that draws into a texture, the parts that show it. Screen
 * points, from the input or from the camera's projection, then pass through ToViewPosition.
 */
#include "core/Pointer.h"

#include <limits>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransformUtility.h"

namespace Arbelt::QvCommon {

using VornEngine::Vector2;
using VornEngine::UI::CanvasScaler;

void Pointer::OnCreate() { Init(); }

void Pointer::OnFirstFrame() { Init(); }

// Can run repeatedly: a window already set is kept, while the rest is looked up anew, so a camera
// the window gained in between is picked up.
void Pointer::Init() {
  if (!m_window) m_window = GetComponent<RuntimeWindow>();
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  m_canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>();
  VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr;
  m_renderTextureCamera = camera ? camera->GetComponent<RenderTextureCamera>() : nullptr;
  m_canvasScaler = m_renderTextureCamera ? SceneObject()->GetComponentInParent<CanvasScaler>() : nullptr;
}

Vector2 Pointer::ToViewPosition(const Vector2& screenPoint) const {
  const RenderTextureCamera* renderTextureCamera = m_renderTextureCamera.Get();
  if (!renderTextureCamera) return screenPoint;
  if (m_canvas && m_canvas->GetRenderMode() == VornEngine::UI::RenderMode::ScreenSpaceOverlay) return screenPoint;
  const VornEngine::UI::RectTransform* output = renderTextureCamera->OutputRectTransform();
  if (!output) return screenPoint;

  const VornEngine::UI::Canvas* outputCanvas = renderTextureCamera->Canvas();
  Vector2 local;
  VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *output, screenPoint, outputCanvas ? outputCanvas->WorldCamera() : nullptr, local);
  // The local point is in the rectangle's units and is scaled up by the canvas factor: (100, 50)
  // at factor 2 becomes (200, 100). A canvas that scales with the screen size keeps the local
  // point.
  if (m_canvasScaler && m_canvasScaler->UiScaleMode() != CanvasScaler::ScaleMode::ScaleWithScreenSize) {
    local = local * m_canvasScaler->ScaleFactor();
  }
  return local;
}

Vector2 Pointer::ScreenPoint() const {
  if (!m_editor) return {};
  const VornEngine::Vector3 position = m_editor->Input()->GetPointerXY(0);
  return ToViewPosition({position.x, position.y});
}

VornEngine::Ray Pointer::Ray() const {
  VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr;
  if (!camera) return {};
  const Vector2 point = ScreenPoint();
  if (m_clampToCameraPixelRect && !camera->PixelRect().Contains(point)) {
    // Starts at the largest float height and points further up, so a caller can cast it like any
    // other ray and needs no test for a special result.
    return VornEngine::Ray(VornEngine::Vector3::up * std::numeric_limits<float>::max(), VornEngine::Vector3::up);
  }
  return camera->ScreenPointToRay({point.x, point.y, 0.0f});
}

bool Pointer::WorldToScreenPoint(const VornEngine::Vector3&, const VornEngine::Vector3& point,
                                 Vector2& screenPoint) const {
  VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr;
  // The output keeps whatever the caller put in it, and the result is still true.
  if (!camera) return true;
  const VornEngine::Vector3 projected = camera->WorldToScreenPoint(point);
  screenPoint = ToViewPosition({projected.x, projected.y});
  return true;
}

bool Pointer::XY(const VornEngine::Vector3&, Vector2& screenPoint) const {
  screenPoint = ScreenPoint();
  return true;
}

bool Pointer::ToWorldMatrix(const VornEngine::Vector3&, VornEngine::Matrix4x4& matrix) const {
  // Without a camera the caller's matrix is left as it was.
  if (VornEngine::Camera* camera = m_window ? m_window->Camera() : nullptr) matrix = camera->CameraToWorldMatrix();
  return true;
}

}  // namespace Arbelt::QvCommon
