/*
 * Keeps a camera fitted to a user interface panel and takes care of what the camera gains and
 * loses by belonging to the window. Waking or SetCamera hides the reserved layers and deals with
 * the graphics service; a camera swap or the window's destruction undoes both. Each frame
 * TryResize compares the panel with its last known place, and on a change HandleResize turns the
 * panel's corners into pixels and ResizeCamera applies them. The saved layer bits are kept per
 * camera, so hiding and restoring must go through the same window.
 */
#include "core/RuntimeCameraWindow.h"

#include <array>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/base/IQvEGraphics.h"
#include "scene_view/base/IQvEGraphicsLayer.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::QvCommon {

namespace {
// The graphics layer belongs to a higher subsystem and is known here by its registered name only.
VornEngine::Component* GraphicsLayerOn(const VornEngine::SceneObject& object) {
  // A type that is not in the table yields null, so this lookup works without the higher subsystem
  // being registered.
  const VornEngine::EngineTypeInfo* type = VornEngine::EngineTypeTable::FindByFullName("Arbelt.QvCommon.QvEGraphicsLayer");
  return type ? object.GetComponent(type->type) : nullptr;
}
}  // namespace

// Copies settings and the camera reference only. The last placement and the hidden layer bits stay
// those of the target window, and no layers are changed and no camera is registered here.
RuntimeCameraWindow& RuntimeCameraWindow::operator=(const RuntimeCameraWindow& other) {
  RuntimeWindow::operator=(other);
  m_renderTextureUsage = other.m_renderTextureUsage;
  m_camera = other.m_camera;
  m_cameraDepth = other.m_cameraDepth;
  return *this;
}

void RuntimeCameraWindow::AwakeOverride() {
  RuntimeWindow::AwakeOverride();
  if (RenderPipelineInfo::Type() != RPType::Standard) VornEngine::Object::DestroyImmediate(GraphicsLayerOn(*SceneObject()));
  VornEngine::Camera* camera = m_camera.Get();
  if (!camera) return;
  // Only the alpha is cleared, so the camera's picture is not covered by the background while its
  // colour values are kept. A window without a camera has already returned and keeps its
  // background as it was.
  if (VornEngine::UI::Image* background = Background()) {
    VornEngine::Color color = background->Color();
    color.a = 0;
    background->SetColor(color);
  }
  // On and Off override the pipeline; with UsePipelineSettings the result is whatever
  // UseRenderTextures reports. When the answer is no, the camera's RenderTextureCamera component
  // is removed.
  const bool renderTextures =
      m_renderTextureUsage == QvCommon::RenderTextureUsage::On ||
      (m_renderTextureUsage == QvCommon::RenderTextureUsage::UsePipelineSettings && RenderPipelineInfo::UseRenderTextures());
  if (!renderTextures) VornEngine::Object::DestroyImmediate(camera->GetComponent<RenderTextureCamera>());
  RenderPipelineInfo::XRFix(*camera);
  SetCullingMask();
  RegisterGraphicsCamera();
}

void RuntimeCameraWindow::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  if (!m_camera) return;
  ResetCullingMask();
  UnregisterGraphicsCamera();
}

void RuntimeCameraWindow::SetCamera(VornEngine::Camera* camera) {
  if (m_camera.Get() == camera) return;
  // The old camera must be released before m_camera is overwritten, because both calls act on the
  // current m_camera.
  if (m_camera) {
    ResetCullingMask();
    UnregisterGraphicsCamera();
  }
  m_camera = camera;
  if (!camera) return;
  SetCullingMask();
  if (WindowType() == RuntimeWindowType::Scene) RegisterGraphicsCamera();
  RenderPipelineInfo::XRFix(*camera);
  camera->SetDepth(static_cast<float>(m_cameraDepth));
}

void RuntimeCameraWindow::SetCameraDepth(int depth) {
  m_cameraDepth = depth;
  if (m_camera) m_camera->SetDepth(static_cast<float>(depth));
}

IQvECamera* RuntimeCameraWindow::GetGraphicsCamera() {
  if (IQvEGraphicsLayer* layer = IOCContainer().Resolve<IQvEGraphicsLayer>()) return layer->Camera();
  IQvEGraphics* graphics = IOC::Resolve<IQvEGraphics>();
  if (!graphics || !m_camera) return nullptr;
  return graphics->GetOrCreateCamera(m_camera.Get(), VornEngine::CameraEvent::AfterImageEffectsOpaque);
}

void RuntimeCameraWindow::RegisterGraphicsCamera() {
  IQvEGraphics* graphics = IOC::Resolve<IQvEGraphics>();
  if (graphics && m_camera) graphics->RegisterCamera(m_camera.Get());
}

void RuntimeCameraWindow::UnregisterGraphicsCamera() {
  IQvEGraphics* graphics = IOC::Resolve<IQvEGraphics>();
  if (graphics && m_camera) graphics->UnregisterCamera(m_camera.Get());
}

void RuntimeCameraWindow::OnEnable() { TryResize(); }

void RuntimeCameraWindow::OnUpdate() { UpdateOverride(); }

void RuntimeCameraWindow::UpdateOverride() { TryResize(); }

void RuntimeCameraWindow::TryResize() {
  VornEngine::UI::RectTransform* viewRoot = ViewRoot();
  if (!m_camera || !viewRoot) return;
  const VornEngine::Rect rect = viewRoot->Rect();
  const VornEngine::Vector3 position = viewRoot->Position();
  // The two stored values are always set together, so a filled m_lastRect means m_lastPosition can
  // be read. The limit is on the squared distance: 1e-10 means moves shorter than 0.00001 units
  // are ignored.
  if (m_lastRect && *m_lastRect == rect && (position - *m_lastPosition).SqrMagnitude() < 1e-10f) return;
  HandleResize();
  m_lastRect = rect;
  m_lastPosition = position;
}

void RuntimeCameraWindow::HandleResize() {
  VornEngine::UI::RectTransform* viewRoot = ViewRoot();
  VornEngine::UI::Canvas* canvas = Canvas();
  if (!m_camera || !viewRoot || !canvas) return;
  std::array<VornEngine::Vector3, 4> corners;
  viewRoot->GetWorldCorners(corners);
  switch (canvas->GetRenderMode()) {
    case VornEngine::UI::RenderMode::ScreenSpaceOverlay:
      break;
    case VornEngine::UI::RenderMode::ScreenSpaceCamera: {
      VornEngine::Camera* canvasCamera = canvas->WorldCamera();
      // A canvas drawn by this very camera is left alone, since its panel depends on the camera
      // whose rectangle would be changed.
      if (canvasCamera == m_camera.Get()) return;
      if (canvasCamera) {
        for (VornEngine::Vector3& corner : corners) {
          corner = canvasCamera->WorldToScreenPoint(corner);
          corner.z = 0;
        }
      }
      break;
    }
    default:
      return;
  }
  // Corners 0, 1 and 2 are bottom left, top left and top right. With (100, 50), (100, 450) and
  // (740, 450) the camera gets x 100, y 50, width 640 and height 400.
  ResizeCamera(VornEngine::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[1].y - corners[0].y});
}

// Needs a camera to be set; HandleResize checks that before calling.
void RuntimeCameraWindow::ResizeCamera(const VornEngine::Rect& pixelRect) {
  m_camera->SetPixelRect(pixelRect);
  CameraResized.Raise();
}

void RuntimeCameraWindow::SetCullingMask() {
  if (m_camera) SetCullingMask(m_camera.Get());
}

void RuntimeCameraWindow::ResetCullingMask() {
  if (m_camera) ResetCullingMask(m_camera.Get());
}

void RuntimeCameraWindow::SetCullingMask(VornEngine::Camera* camera) {
  const QvCommon::CameraLayerSettings settings = Editor() ? Editor()->CameraLayerSettings() : QvCommon::CameraLayerSettings{};
  const int reserved = settings.ReservedLayersMask();
  // OR keeps earlier bits when layers are hidden twice. With mask 1111 and reserved 0110 in
  // binary, the first call stores 0110 and leaves 1001; a second call finds no reserved bits and
  // the store stays 0110, so a reset gives 1111 again.
  m_hiddenLayers[camera->InstanceId()] |= camera->CullingMask() & reserved;
  camera->SetCullingMask(camera->CullingMask() & ~reserved);
}

void RuntimeCameraWindow::ResetCullingMask(VornEngine::Camera* camera) {
  const auto hidden = m_hiddenLayers.find(camera->InstanceId());
  if (hidden == m_hiddenLayers.end()) return;
  camera->SetCullingMask(camera->CullingMask() | hidden->second);
  // Dropping the entry makes a second reset do nothing, so it cannot switch on layers that were
  // hidden later by someone else.
  m_hiddenLayers.erase(hidden);
}

}  // namespace Arbelt::QvCommon
