/*
 * Clones the window's camera into a layer camera, has IQvEGraphics attach an editor camera to it,
 * and keeps its lens, rect, depth and enabled state equal to the window camera's or derived from
 * them. OnCreate finds the window on its own object and builds the layer; enabling, each late
 * update and a camera resize then run the same synchronisation. With render textures in use the
 * layer clears to transparent black and goes through an overlay material. Without a window or
 * window camera nothing is built, and the later methods test their references for that.
 */
#include "scene_view/QvEGraphicsLayer.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeCameraWindow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/Shader.h"
#include "scene_view/base/IQvEGraphics.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvCommon {

namespace {


// Makes a new material on each call. The render-texture camera holds it, and OnDestroy destroys it
// from there.
VornEngine::Material* NewOverlayMaterial() {
  return VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/QvCommon/RenderTextureOverlay"));
}

// Keeps only what a camera that runs command buffers needs.
void StripToCamera(VornEngine::SceneObject& clone) {
  VornEngine::Transform* transform = clone.Transform();
  // Counts down because DestroyImmediate shortens the child list at once: three children go as 2,
  // 1, 0, and no index is skipped.
  for (int i = transform->ChildCount() - 1; i >= 0; --i)
    VornEngine::Object::DestroyImmediate(transform->GetChild(i)->SceneObject());
  const std::vector<VornEngine::Component*> components = clone.GetComponents();
  // Later components go first, since they may depend on ones added before them. Iterating over a
  // held list keeps the walk independent of the removals.
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    VornEngine::Component* component = *it;
    // A cloned RenderTextureCamera is spared here because PrepareGraphicsLayerCamera decides
    // afterwards whether to keep it.
    if (component == transform || dynamic_cast<VornEngine::Camera*>(component) ||
        dynamic_cast<RenderTextureCamera*>(component))
      continue;
    VornEngine::Object::DestroyImmediate(component);
  }
}

}  // namespace

int QvEGraphicsLayer::GraphicsLayer() const {
  // Without a window the layer for index 0 is returned, taken from default settings.
  return LayerSettings().GraphicsLayerFor(m_window ? m_window->Index() : 0);
}

CameraLayerSettings QvEGraphicsLayer::LayerSettings() const {
  IQvE* editor = m_window ? m_window->Editor() : nullptr;
  return editor ? editor->CameraLayerSettings() : CameraLayerSettings{};
}

bool QvEGraphicsLayer::RenderTexturesInUse() const {
  if (!m_window) return false;
  // An explicit On wins regardless of the pipeline, UsePipelineSettings defers to the pipeline's
  // own setting, and any other value means no render textures.
  const QvCommon::RenderTextureUsage usage = m_window->RenderTextureUsage();
  return usage == QvCommon::RenderTextureUsage::On ||
         (usage == QvCommon::RenderTextureUsage::UsePipelineSettings && RenderPipelineInfo::UseRenderTextures());
}

void QvEGraphicsLayer::OnCreate() {
  RuntimeCameraWindow* window = SceneObject()->GetComponent<RuntimeCameraWindow>();
  m_window = window;
  if (!window) return;
  // Registered in the window's own container, not the global one, so each window resolves its own
  // layer.
  window->IOCContainer().RegisterFallback<IQvEGraphicsLayer>(this);
  m_cameraResized = window->CameraResized.Subscribe([this] { UpdateGraphicsLayerCamera(); });
  // Only logs: the layer is still built. With a maximum of 3, indexes 0 to 2 pass silently and 3
  // is reported.
  if (window->Index() >= LayerSettings().MaxGraphicsLayers)
    VornEngine::Debug::LogError("m_editorWindow.Index >= m_editorWindow.Editor.CameraLayerSettings.MaxGraphicsLayers");
  PrepareGraphicsLayerCamera();
}

void QvEGraphicsLayer::PrepareGraphicsLayerCamera() {
  VornEngine::Camera* windowCamera = m_window->Camera();
  if (!windowCamera) return;
  VornEngine::SceneObject* windowObject = windowCamera->SceneObject();
  const bool wasActive = windowObject->ActiveSelf();
  // Switched off before cloning so that the copy starts inactive too, and the scripts it brings
  // along do not start before StripToCamera has removed them.
  windowObject->SetActive(false);

  VornEngine::Transform* windowTransform = windowCamera->Transform();
  IQvE* editor = m_window->Editor();
  VornEngine::SceneObject* clone = nullptr;
  if (editor && editor->IsVR()) {
    // Stereo targets both eyes: as a child the layer would inherit the eye offset twice.
    clone = VornEngine::Object::Instantiate(windowObject, windowTransform->Parent());
    clone->Transform()->SetSiblingIndex(windowTransform->GetSiblingIndex() + 1);
  } else {
    // As a child the layer follows the window camera's movement by itself, and the local pose
    // reset below makes the two coincide.
    clone = VornEngine::Object::Instantiate(windowObject, windowTransform);
  }
  StripToCamera(*clone);

  // The clone carries the window camera's tag; resetting it keeps a search by tag from finding the
  // layer camera instead.
  clone->SetTag("Untagged");
  VornEngine::Transform* transform = clone->Transform();
  transform->SetLocalPosition(VornEngine::Vector3::zero);
  transform->SetLocalRotation(VornEngine::Quaternion::identity);
  transform->SetLocalScale(VornEngine::Vector3::one);
  clone->SetName("GraphicsLayerCamera");
  VornEngine::Camera* camera = clone->GetComponent<VornEngine::Camera>();
  m_camera = camera;
  // A higher depth renders later: a window camera at depth 0 gets its layer at 1.
  // UpdateGraphicsLayerCamera keeps this distance when the window's depth changes.
  camera->SetDepth(windowCamera->Depth() + 1);
  camera->SetCullingMask(0);

  const bool standard = RenderPipelineInfo::Type() == RPType::Standard;
  // Without the graphics service m_graphicsCamera stays empty and Camera() returns null. A camera
  // made by CreateCamera is the caller's, hence the explicit Destroy in OnDestroy.
  if (IQvEGraphics* graphics = IOC::Resolve<IQvEGraphics>()) {
    const VornEngine::CameraEvent cameraEvent =
        standard ? VornEngine::CameraEvent::BeforeImageEffects : VornEngine::CameraEvent::AfterImageEffectsOpaque;
    m_graphicsCamera = dynamic_cast<QvECamera*>(graphics->CreateCamera(camera, cameraEvent, true, true));
  }

  // If the window camera had a RenderTextureCamera, the clone has one as well. It is removed or
  // reused according to RenderTexturesInUse, and a new one is made only if there was none to copy.
  if (auto* cloned = clone->GetComponent<QvCommon::RenderTextureCamera>()) {
    if (!RenderTexturesInUse()) {
      VornEngine::Object::DestroyImmediate(cloned);
    } else {
      m_renderTextureCamera = cloned;
      // The layer gets a material of its own because OnDestroy destroys it, which must not take
      // the window camera's material along.
      cloned->SetOverlayMaterial(NewOverlayMaterial());
      camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
      camera->SetBackgroundColor({0, 0, 0, 0});
    }
  } else if (RenderTexturesInUse()) {
    CreateRenderTextureCamera();
  } else {
    // Clearing depth alone keeps the picture the window camera has drawn, while its geometry can
    // no longer hide what the layer draws.
    camera->SetClearFlags(VornEngine::CameraClearFlags::Depth);
    // A scriptable pipeline draws a second camera over the first only when the two are stacked.
    auto* utility = standard ? nullptr : IOC::Resolve<IRenderPipelineCameraUtility>();
    if (utility) utility->Stack(windowCamera, camera);
  }

  camera->SetAllowHDR(false);
  camera->SetProjectionMatrix(windowCamera->ProjectionMatrix());
  // The window's object gets its former state back, and the clone is switched on last, when its
  // components are fully set up.
  windowObject->SetActive(wasActive);
  clone->SetActive(true);
}

void QvEGraphicsLayer::CreateRenderTextureCamera() {
  VornEngine::SceneObject* object = m_camera->SceneObject();
  const bool wasActive = object->ActiveSelf();
  // When called from PrepareGraphicsLayerCamera the clone is already inactive, so restoring the
  // flag at the end leaves it off until that method activates it.
  object->SetActive(false);
  auto* renderTextureCamera = object->AddComponent<QvCommon::RenderTextureCamera>();
  m_renderTextureCamera = renderTextureCamera;
  // The output set through SetOutput comes first, then the editor's scene window. If neither gives
  // a RectTransform, the root passed on is null.
  VornEngine::UI::RectTransform* root = m_output.Get();
  if (!root) {
    IQvE* editor = m_window->Editor();
    RuntimeWindow* sceneWindow = editor ? editor->GetWindow(RuntimeWindowType::Scene) : nullptr;
    if (sceneWindow) root = dynamic_cast<VornEngine::UI::RectTransform*>(sceneWindow->Transform());
  }
  renderTextureCamera->SetOutputRoot(root);
  renderTextureCamera->SetOverlayMaterial(NewOverlayMaterial());
  m_camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  m_camera->SetBackgroundColor({0, 0, 0, 0});
  object->SetActive(wasActive);
}

void QvEGraphicsLayer::OnEnable() { UpdateGraphicsLayerCamera(); }

void QvEGraphicsLayer::OnLateUpdate() { UpdateGraphicsLayerCamera(); }

void QvEGraphicsLayer::UpdateGraphicsLayerCamera() {
  VornEngine::Camera* camera = m_camera.Get();
  VornEngine::Camera* windowCamera = m_window ? m_window->Camera() : nullptr;
  if (!camera || !windowCamera) return;
  if (m_renderTextureCamera) m_renderTextureCamera->TryResizeRenderTexture(true);
  // These properties are compared first and written only when they differ, so an unchanged window
  // camera causes no writes in the late update.
  if (camera->Depth() != windowCamera->Depth() + 1) camera->SetDepth(windowCamera->Depth() + 1);
  if (camera->FieldOfView() != windowCamera->FieldOfView()) camera->SetFieldOfView(windowCamera->FieldOfView());
  if (camera->Orthographic() != windowCamera->Orthographic()) camera->SetOrthographic(windowCamera->Orthographic());
  if (camera->OrthographicSize() != windowCamera->OrthographicSize())
    camera->SetOrthographicSize(windowCamera->OrthographicSize());
  if (camera->Rect() != windowCamera->Rect()) camera->SetRect(windowCamera->Rect());
  if (camera->Enabled() != windowCamera->Enabled()) camera->SetEnabled(windowCamera->Enabled());
  // A collapsed window has no usable aspect ratio. At 800 by 0 pixels the copy is skipped and the
  // layer keeps its last matrix until the window has an area again.
  if (windowCamera->PixelWidth() >= 1 && windowCamera->PixelHeight() >= 1)
    camera->SetProjectionMatrix(windowCamera->ProjectionMatrix());
}

void QvEGraphicsLayer::OnDestroy() {
  if (RuntimeCameraWindow* window = m_window.Get()) {
    window->IOCContainer().UnregisterFallback<IQvEGraphicsLayer>(this);
    m_cameraResized = {};
  }
  // The editor camera and the overlay material go before the object that carries the layer camera,
  // because both are reached through components on it. The material was created at run time and is
  // not part of that object, so it needs a Destroy of its own.
  if (m_graphicsCamera) m_graphicsCamera->Destroy();
  if (m_renderTextureCamera) VornEngine::Object::Destroy(m_renderTextureCamera->OverlayMaterial());
  if (m_camera) VornEngine::Object::Destroy(m_camera->SceneObject());
}

}  // namespace Arbelt::QvCommon
