/*
 * Draws an orientation gizmo with a camera of its own into a render texture, and turns clicks on
 * it into projection switches or animated turns of the scene camera. AwakeOverride builds the
 * camera, colliders, material and output object; OnUpdate then follows the scene camera, fades the
 * axes, tests the pointer and keeps m_selectedAxis, on which Click acts. Redraws go through
 * RefreshCommandBuffer, which enables the gizmo camera, and OnUpdate switches it off again when
 * nothing changes. While a part is hovered the component holds the editor's active tool, so it has
 * to give the tool up when the hover, the window's activity or its own life ends.
 */
#include "scene_view/SceneGizmo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/AnimationInfoBase.h"
#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/QuaternionAnimationInfo.h"
#include "core/Run.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Text.h"
#include "scene_view/SceneGizmoInput.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/IQvEGraphics.h"
#include "scene_view/base/IQvEGraphicsLayer.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"
#include "scene_view/base/IRenderersCache.h"
#include "scene_view/base/QvECamera.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvHandles {

using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// Local distance in front of this transform where the gizmo stands. Drawing and colliders both get
// it through GetGizmoPosition, so picture and hit boxes stay together.
constexpr float kGizmoDistance = 5;
constexpr float kTurnDuration = 0.4f;

// A missing appearance counts as scale 1, so layout and hit boxes still get usable sizes.
float GizmoScale(const VornEngine::Ref<HandrelComponent>& appearance) {
  return appearance ? appearance->SceneGizmoScale() : 1.0f;
}

// The shared animation runner, made when no scene has one. It is the editor's, not the edited scene's: a scene save
// leaves it out and a new scene keeps it.
QvCommon::Run& EnsureRunner() {
  // The dereference at the end relies on Instance() being set as soon as the component has been
  // added.
  if (!QvCommon::Run::Instance()) {
    VornEngine::SceneObject* runner = VornEngine::SceneObject::Create("Run");
    runner->SetHideFlags(VornEngine::HideFlags::NotSaved);
    runner->AddComponent<QvCommon::Run>();
  }
  return *QvCommon::Run::Instance();
}

}  // namespace

// ---- Creation and destruction ----

void SceneGizmo::AwakeOverride() {
  HandrelComponent::InitializeIfRequired(Appearance);
  if (!Pivot) Pivot = Transform();

  // The boxes sit on a child object, which turns along with this transform. World rotation is
  // therefore set to identity here and again in InitColliders, keeping the boxes on the world
  // axes.
  VornEngine::SceneObject* colliders = VornEngine::SceneObject::Create("Colliders");
  colliders->Transform()->SetParent(Transform(), false);
  colliders->Transform()->SetPosition(GetGizmoPosition());
  colliders->Transform()->SetRotation(Quaternion::identity);
  m_collidersGO = colliders;
  for (auto& collider : m_colliders) {
    collider = colliders->AddComponent<VornEngine::BoxCollider>();
    // Boxes start disabled. OnUpdate enables them when the pointer arrives or an axis fades, and a
    // completed turn does so as well.
    collider->SetEnabled(false);
  }

  VornEngine::Camera* camera = SceneObject()->GetComponent<VornEngine::Camera>();
  if (!camera) camera = SceneObject()->AddComponent<VornEngine::Camera>();
  m_camera = camera;
  m_qveGizmoCamera = SceneObject()->AddComponent<QvCommon::QvECamera>();
  // This handler is where the gizmo gets drawn: refreshing the camera's command buffer leads to
  // OnCommandBufferRefresh.
  m_commandBufferRefresh = m_qveGizmoCamera->CommandBufferRefresh().Subscribe(
      [this](QvCommon::IQvECamera* qveCamera) { OnCommandBufferRefresh(qveCamera); });

  m_propertyBlocks.resize(6);
  // A scriptable pipeline keeps the background and post-processing of its own: the gizmo's picture must stay clear
  // around the axes, and a post-processed view of the scene window changes where the gizmo goes.
  m_cameraUtility = QvCommon::InterfaceRef<QvCommon::IRenderPipelineCameraUtility>(
      QvCommon::IOC::Resolve<QvCommon::IRenderPipelineCameraUtility>());
  if (m_cameraUtility) {
    m_cameraUtility->SetBackgroundColor(camera, VornEngine::Color::clear);
    m_cameraUtility->EnablePostProcessing(camera, false);
    m_postProcessingEnabled = m_cameraUtility->PostProcessingEnabled().Subscribe(
        [this](VornEngine::Camera* changed, bool enabled) { OnPostProcessingEnabled(changed, enabled); });
  }
  // Has to exist before UpdateLayout runs below, which writes the texture, pivot and anchor into
  // it without a check.
  m_material = VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/QvHandles/RawImage"));

  VornEngine::Camera* sceneCamera = SceneCamera();
  VornEngine::SceneObject* output = VornEngine::SceneObject::Create("SceneGizmoOutput");
  // Stays inactive, so the engine does not draw it as an ordinary scene object; Init hands its
  // renderer to the renderers cache of the drawing camera instead.
  output->SetActive(false);
  if (sceneCamera) output->Transform()->SetParent(sceneCamera->Transform(), false);
  output->Transform()->SetLocalPosition(Vector3::forward * camera->NearClipPlane());
  if (Appearance) output->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(Appearance->CreateRawImageMesh());
  output->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(m_material.Get());
  m_output = output;

  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(VornEngine::Color::clear);
  // Without a render-pipeline utility nothing resets the mask: the gizmo camera draws no scene objects.
  camera->SetCullingMask(0);
  if (m_cameraUtility) m_cameraUtility->ResetCullingMask(camera);
  if (sceneCamera) camera->SetOrthographic(sceneCamera->Orthographic());
  camera->SetRect({0, 0, 1, 1});
  camera->SetStereoTargetEye(VornEngine::StereoTargetEyeMask::None);

  m_screenWidth = VornEngine::Screen::Width();
  m_screenHeight = VornEngine::Screen::Height();
  // The order matters: the layout gives the gizmo camera its target texture, and only then does
  // InitColliders ask for the screen scale seen by that camera. Sync comes last and copies the
  // scene camera's rotation.
  UpdateLayout();
  InitColliders();
  SnapAlphas();
  Sync();

  EnsureRunner();
  if (BtnProjection) {
    BtnProjection->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &SceneGizmo::OnBtnModeClick));
  }
  SetTextColor(m_textColor);
  // An input already placed on the object is kept, so that a click does not get two handlers.
  if (!SceneObject()->GetComponent<SceneGizmoInput>()) SceneObject()->AddComponent<SceneGizmoInput>();
}

void SceneGizmo::OnDestroyOverride() {
  if (BtnProjection) {
    // Binds the same object and method as AwakeOverride did, which identifies the listener to take
    // off.
    BtnProjection->OnClick().RemoveListener(VornEngine::Delegate<void()>::Bind(this, &SceneGizmo::OnBtnModeClick));
  }
  // Otherwise the editor's tools would keep pointing at a destroyed component, and drivers that
  // wait for the active tool, such as RuntimeToolsInput, would stay blocked.
  ReleaseActiveTool();
  // A turn still running would call back into this component.
  if (m_rotateAnimation) m_rotateAnimation->Abort();
  m_commandBufferRefresh.Reset();
  m_postProcessingEnabled.Reset();
  m_cameraUtility = nullptr;
  if (m_qveGizmoCamera) VornEngine::Object::Destroy(m_qveGizmoCamera.Get());
  // Init created this camera, so it is destroyed here; after OnDisable the reference is already
  // empty.
  if (m_qveCamera) m_qveCamera->Destroy();
  m_qveCamera = nullptr;
  if (m_material) VornEngine::Object::Destroy(m_material.Get());
  if (m_renderTexture) {
    m_renderTexture->Release();
    VornEngine::Object::Destroy(m_renderTexture.Get());
  }
  if (m_output) VornEngine::Object::Destroy(m_output.Get());
}

void SceneGizmo::OnPostProcessingEnabled(VornEngine::Camera* camera, bool) {
  // The event can concern another camera, and only the one of this window affects the layout.
  if (!camera || camera != SceneCamera()) return;
  UpdateLayout();
  RefreshCommandBuffer();
}

// ---- Enabling ----

void SceneGizmo::OnFirstFrame() {
  QvEComponent::OnFirstFrame();
  VornEngine::Camera* sceneCamera = SceneCamera();
  // The scene camera may have changed its projection since the gizmo woke. Going through
  // SetIsOrthographic also updates the button's text and the hit boxes.
  if (sceneCamera && m_camera && m_camera->Orthographic() != sceneCamera->Orthographic()) {
    SetIsOrthographic(sceneCamera->Orthographic());
  }
  m_firstFrameDone = true;
  Init();
  // Makes the next two updates redraw even when nothing else has changed.
  m_startRedraws = 2;
}

void SceneGizmo::OnEnable() {
  // An enable before the first frame is left to OnFirstFrame; later ones rebuild what OnDisable
  // tore down.
  if (m_firstFrameDone) Init();
}

void SceneGizmo::OnDisable() {
  if (m_qveCamera) m_qveCamera->Destroy();
  m_qveCamera = nullptr;
  if (BtnProjection) BtnProjection->SceneObject()->SetActive(false);
}

void SceneGizmo::OnWindowDeactivated() { ReleaseActiveTool(); }

void SceneGizmo::Init() {
  QvCommon::RuntimeWindow* window = Window();
  VornEngine::Camera* drawingCamera = nullptr;
  if (window) {
    // The camera of the window's graphics layer is preferred, with the window's own camera as
    // fallback. With neither, Init leaves everything as it is, the button included, until the next
    // enable.
    auto* layer = window->IOCContainer().Resolve<QvCommon::IQvEGraphicsLayer>();
    if (layer && layer->Camera()) drawingCamera = layer->Camera()->Camera();
    if (!drawingCamera) drawingCamera = window->Camera();
  }
  if (!drawingCamera) return;
  SnapAlphas();
  // The check of m_qveCamera keeps a repeated Init from creating a second drawing camera.
  if (auto* graphics = QvCommon::IOC::Resolve<QvCommon::IQvEGraphics>(); graphics && !m_qveCamera) {
    m_qveCamera = QvCommon::InterfaceRef<QvCommon::IQvECamera>(
        graphics->CreateCamera(drawingCamera, VornEngine::CameraEvent::BeforeImageEffects, false, true));
    if (m_qveCamera && m_qveCamera->RenderersCache() && m_output) {
      m_qveCamera->RenderersCache()->Add(m_output->GetComponent<VornEngine::Renderer>(), true, false);
    }
    if (m_qveCamera) m_qveCamera->RefreshCommandBuffer();
  }
  RefreshCommandBuffer();
  if (BtnProjection) BtnProjection->SceneObject()->SetActive(true);
}

// ---- Projection and turns ----

// A gizmo that has not woken yet (hidden since its window was made) has no camera of its own: the view it would
// follow stands in, so switching the projection through the gizmo still works both ways.
bool SceneGizmo::IsOrthographic() const {
  if (m_camera) return m_camera->Orthographic();
  VornEngine::Camera* sceneCamera = SceneCamera();
  return sceneCamera && sceneCamera->Orthographic();
}

void SceneGizmo::SetIsOrthographic(bool value) {
  // Makes the next update redraw even if the scene camera has not moved.
  m_projectionChanged = true;
  if (m_camera) m_camera->SetOrthographic(value);
  if (VornEngine::Camera* sceneCamera = SceneCamera()) sceneCamera->SetOrthographic(value);
  if (VornEngine::UI::Text* text = ButtonText()) text->SetText(value ? "Ortho" : "Persp");
  // Raised after both cameras and the button's text have changed, so listeners see the new
  // projection throughout.
  ProjectionChanged.Raise();
  // The box size depends on the screen scale of the gizmo camera, whose projection has just been
  // set.
  InitColliders();
}

void SceneGizmo::OnBtnModeClick() {
  if (VornEngine::Camera* sceneCamera = SceneCamera()) SetIsOrthographic(!sceneCamera->Orthographic());
}

// Acts on what the last OnUpdate found under the pointer: zero means nothing, and one stands for
// the centre cube, which is no direction and switches the projection.
void SceneGizmo::Click() {
  if (m_selectedAxis == Vector3::zero) return;
  if (m_selectedAxis == Vector3::one) {
    SetIsOrthographic(!IsOrthographic());
    RefreshCommandBuffer();
    return;
  }
  // Negated because the camera has to look back from the clicked side: a click on up (0, 1, 0)
  // gives the view direction (0, -1, 0), with the camera above the pivot.
  ChangeOrientation(-m_selectedAxis);
}

void SceneGizmo::ChangeOrientation(const Vector3& axis) {
  VornEngine::Camera* sceneCamera = SceneCamera();
  if (!sceneCamera) return;
  // A turn counts as running from its start, also before its first step.
  const bool turning = m_rotateAnimation && !m_rotateAnimation->IsAborted() &&
                       m_rotateAnimation->T() < m_rotateAnimation->Duration();
  // A click during a turn replaces that turn without raising OrientationChanging a second time.
  if (!turning) OrientationChanging.Raise();
  if (m_rotateAnimation) m_rotateAnimation->Abort();

  const Vector3 pivot = Pivot ? Pivot->Position() : Transform()->Position();
  VornEngine::Transform* cameraTransform = sceneCamera->Transform();
  // The offset from pivot to camera before rotation. At a distance of 10 it is (0, 0, -10); each
  // step rotates it by the current q, so the camera keeps its distance and faces the pivot all the
  // way.
  const Vector3 radius = Vector3::back * (cameraTransform->Position() - pivot).Magnitude();
  const Quaternion target = Quaternion::LookRotation(axis, Up);
  using Animation = QvCommon::QuaternionAnimationInfo<VornEngine::Ref<VornEngine::Transform>>;
  m_rotateAnimation = std::make_shared<Animation>(
      cameraTransform->Rotation(), target, kTurnDuration, &QvCommon::AnimationInfoBase::EaseOutCubic,
      [this, pivot, radius](const VornEngine::Ref<VornEngine::Transform>& turned, const Quaternion& q, float,
                            bool completed) {
        // The camera can be destroyed while the turn runs; such a step does nothing and raises no
        // event.
        if (!turned) return;
        turned->SetRotation(q);
        turned->SetPosition(pivot + q * radius);
        if (!completed) return;
        // The view direction has changed, so the boxes take their enabled state afresh from the
        // current alphas.
        DisableColliders();
        EnableColliders();
        OrientationChanged.Raise();
      },
      VornEngine::Ref<VornEngine::Transform>(cameraTransform));
  // Asks for the runner again instead of keeping it from waking, so a new one is made if it has
  // gone since.
  EnsureRunner().Animation(m_rotateAnimation);
}

// ---- Appearance ----

void SceneGizmo::SetTextColor(const VornEngine::Color& value) {
  // Kept in a field because the gizmo's drawing uses the colour too, with or without a button;
  // hence the redraw below.
  m_textColor = value;
  if (VornEngine::UI::Text* text = ButtonText()) text->SetColor(value);
  RefreshCommandBuffer();
}

VornEngine::UI::Text* SceneGizmo::ButtonText() const {
  if (!BtnProjection) return nullptr;
  return BtnProjection->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
}

// ---- Geometry and picking ----

VornEngine::Camera* SceneGizmo::SceneCamera() const { return Window() ? Window()->Camera() : nullptr; }

Vector3 SceneGizmo::GetGizmoPosition() const { return Transform()->TransformPoint(Vector3::forward * kGizmoDistance); }

// Converts a screen point into pixels of the gizmo's texture, counted from its lower left.
// Anchor.y and PivotPoint.y count downwards from the top. With an 800 by 600 view at the origin,
// Size 100 by 100, scale 1, Anchor (1, 0) and PivotPoint (1, 0), left is 700 and bottom 500, so
// (750, 550) becomes (50, 50).
Vector3 SceneGizmo::ScreenPointToViewPoint(const Vector3& point) const {
  const float scale = GizmoScale(Appearance);
  const float w = Size.x * scale;
  const float h = Size.y * scale;
  VornEngine::Camera* sceneCamera = SceneCamera();
  const VornEngine::Rect r = sceneCamera ? sceneCamera->PixelRect() : VornEngine::Rect{};
  const float left = r.x + r.width * Anchor.x - w * PivotPoint.x;
  const float bottom = r.y + r.height - r.height * Anchor.y - h * (1 - PivotPoint.y);
  return point - Vector3(left, bottom, 0);
}

// Casts the ray against the gizmo's own boxes one by one instead of into the physics scene, so
// scene objects in front of it cannot take the hit.
VornEngine::BoxCollider* SceneGizmo::HitTest() const {
  if (!m_camera || !Editor() || !Editor()->Input()) return nullptr;
  Vector3 viewPoint = ScreenPointToViewPoint(Editor()->Input()->GetPointerXY(0));
  viewPoint.z = 0;
  const VornEngine::Ray ray = m_camera->ScreenPointToRay(viewPoint);
  const float maxDistance = kGizmoDistance * m_gizmoPosition.Magnitude();
  VornEngine::RaycastHit hit;
  // The cones' boxes stand on the centre cube and reach into it: seen at an angle, one lies in front of the cube's
  // faces. Wherever the pointer is over the cube, the cube is what it means.
  VornEngine::BoxCollider* centre = m_colliders[0].Get();
  if (centre && centre->Raycast(ray, hit, maxDistance)) return centre;
  VornEngine::BoxCollider* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& collider : m_colliders) {
    // The order of the conditions matters: hit is shared by the loop and is read only after this
    // collider has reported a hit.
    if (collider && collider->Raycast(ray, hit, maxDistance) && hit.Distance() < bestDistance) {
      bestDistance = hit.Distance();
      best = collider.Get();
    }
  }
  return best;
}

void SceneGizmo::InitColliders() {
  // Built when the gizmo wakes; until then there is nothing to place.
  if (!m_collidersGO) return;
  m_gizmoPosition = GetGizmoPosition();
  const float s = m_camera ? HandrelComponent::GetScreenScale(m_gizmoPosition, *m_camera) * GizmoScale(Appearance)
                           : GizmoScale(Appearance);
  VornEngine::Transform* colliders = m_collidersGO->Transform();
  colliders->SetPosition(m_gizmoPosition);
  colliders->SetRotation(Quaternion::identity);
  // Keeps default physics raycasts off the boxes; HitTest asks each collider directly and does not
  // depend on the layer.
  m_collidersGO->SetLayer(VornEngine::LayerMask::NameToLayer("Ignore Raycast"));
  const float thin = 0.15f * s;
  const float thick = 0.3f * s;
  // At s = 1 a cone's box is 0.3 long around 0.225 and spans 0.075 to 0.375, while the cube ends
  // at 0.1125. That overlap is why HitTest tries the cube first.
  const float offset = 0.225f * s;
  struct Shape {
    Vector3 size;
    Vector3 center;
  };
  // The order is centre, up, down, right, left, forward, back. EnableColliders and the selections
  // in OnUpdate index the same way, so the three lists must change together.
  const std::array<Shape, 7> shapes{{
      {Vector3(0.225f * s, 0.225f * s, 0.225f * s), Vector3::zero},
      {Vector3(thin, thick, thin), Vector3(0, offset, 0)},
      {Vector3(thin, thick, thin), Vector3(0, -offset, 0)},
      {Vector3(thick, thin, thin), Vector3(offset, 0, 0)},
      {Vector3(thick, thin, thin), Vector3(-offset, 0, 0)},
      {Vector3(thin, thin, thick), Vector3(0, 0, offset)},
      {Vector3(thin, thin, thick), Vector3(0, 0, -offset)},
  }};
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    m_colliders[i]->SetSize(shapes[i].size);
    m_colliders[i]->SetCenter(shapes[i].center);
  }
}

void SceneGizmo::EnableColliders() {
  // An axis can be hit only when fully shown. The exact comparison works because UpdateAlpha
  // clamps to precisely 1 at the end of a fade. The centre cube has no fade and stays enabled.
  const std::array<bool, 7> enabled{true,          m_yAlpha == 1, m_yAlpha == 1, m_xAlpha == 1,
                                    m_xAlpha == 1, m_zAlpha == 1, m_zAlpha == 1};
  for (std::size_t i = 0; i < enabled.size(); ++i) m_colliders[i]->SetEnabled(enabled[i]);
}

void SceneGizmo::DisableColliders() {
  for (const auto& collider : m_colliders) collider->SetEnabled(false);
}

// Records the screen size, camera rectangle, scale and anchor position that Sync compares; a value
// left out here would make Sync lay out again in each frame.
void SceneGizmo::UpdateLayout() {
  if (SceneGizmoAnchor) {
    // An overlay canvas places its rectangles in screen pixels, so the world position is the screen point.
    const Vector3 screen = SceneGizmoAnchor->Position();
    m_anchorScreen = screen;
    const float width = static_cast<float>(VornEngine::Screen::Width());
    const float height = static_cast<float>(VornEngine::Screen::Height());
    // Anchor is a fraction of the screen with y counted from the top: on a 1000 by 800 screen, the
    // point (900, 720) gives (0.9, 0.1).
    Anchor = {screen.x / width, (height - screen.y) / height};
  }
  VornEngine::Camera* sceneCamera = SceneCamera();
  m_screenWidth = VornEngine::Screen::Width();
  m_screenHeight = VornEngine::Screen::Height();
  if (sceneCamera) m_cameraPixelRect = sceneCamera->PixelRect();
  m_scale = GizmoScale(Appearance);
  if (!m_camera) return;
  m_aspect = m_camera->Aspect();
  if (sceneCamera) {
    const VornEngine::Rect pixels = m_camera->PixelRect();
    // With an empty pixel rectangle no new texture is made, and the previous one, if there is one,
    // stays in use.
    if (pixels.width == 0 || pixels.height == 0) return;
    // One above the scene camera, so that the gizmo camera renders after it.
    m_camera->SetDepth(sceneCamera->Depth() + 1);
    m_aspect = m_camera->Aspect();
    if (!Enabled()) InitColliders();
  }

  // Fractions are cut off: Size 100 at scale 1.5 gives 150 pixels, and 75.5 would give 75.
  const int width = static_cast<int>(Size.x * m_scale);
  const int height = static_cast<int>(Size.y * m_scale);
  VornEngine::RenderTexture* texture = VornEngine::RenderTexture::Create(width, height, 24);
  texture->SetFilterMode(VornEngine::FilterMode::Point);
  // The sample count is kept at 1 or more, where 1 means no multisampling.
  texture->SetAntiAliasing(std::max(QvCommon::RenderPipelineInfo::MSAASampleCount(), 1));

  m_material->SetTexture("_MainTex", texture);
  m_material->SetFloat("_Width", 0);
  m_material->SetFloat("_Height", 0);
  m_material->SetVector("_PivotAndAnchor", VornEngine::Vector4(PivotPoint.x, PivotPoint.y, Anchor.x, Anchor.y));

  if (rawImage) {
    VornEngine::UI::RectTransform* rect = rawImage->RectTransform();
    // UI positions grow upwards while Anchor.y counts down, hence the minus: 0.1 on a screen 800
    // high gives -80.
    rect->SetAnchoredPosition({Anchor.x * static_cast<float>(m_screenWidth),
                               -Anchor.y * static_cast<float>(m_screenHeight)});
    rect->SetSizeDelta({Size.x * m_scale, Size.y * m_scale});
    rawImage->SetTexture(texture);
    rawImage->SetEnabled(true);
  }

  // The camera moves to the new texture before the old one is released, so it does not target a
  // destroyed texture in between.
  m_camera->SetTargetTexture(texture);
  if (m_renderTexture) {
    m_renderTexture->Release();
    VornEngine::Object::Destroy(m_renderTexture.Get());
  }
  m_renderTexture = texture;
}

// ---- Per frame ----

bool SceneGizmo::Sync() {
  // Brings the gizmo camera in line with the screen and the scene camera, and returns true when
  // the picture has to be redrawn.
  VornEngine::Camera* sceneCamera = SceneCamera();
  bool changed = false;
  if (m_screenWidth != VornEngine::Screen::Width() || m_screenHeight != VornEngine::Screen::Height() ||
      (sceneCamera && m_cameraPixelRect != sceneCamera->PixelRect()) || m_scale != GizmoScale(Appearance) ||
      (SceneGizmoAnchor && SceneGizmoAnchor->Position() != m_anchorScreen)) {
    UpdateLayout();
    changed = true;
  }
  if (!m_camera || !sceneCamera) return changed;
  if (m_camera->Aspect() != m_aspect) {
    m_aspect = m_camera->Aspect();
    changed = true;
  }
  if (m_camera->Depth() != sceneCamera->Depth() + 1) {
    m_camera->SetDepth(sceneCamera->Depth() + 1);
    changed = true;
  }
  const Quaternion rotation = sceneCamera->Transform()->Rotation();
  // The dot product of two equal rotations is 1, and this limit lets differences below about 0.16
  // degrees pass as equal. Only the camera turns with the view; the gizmo itself is drawn
  // unrotated and so shows the world axes.
  if (Quaternion::Dot(rotation, m_camera->Transform()->Rotation()) <= 0.999999f) {
    m_camera->Transform()->SetRotation(rotation);
    changed = true;
  }
  return changed;
}

bool SceneGizmo::UpdateAlpha(float& alpha, const Vector3& axis, float step) const {
  VornEngine::Camera* sceneCamera = SceneCamera();
  if (!sceneCamera) return false;
  const float d = Vector3::Dot(axis, sceneCamera->Transform()->Forward());
  // An axis fades out while the view looks along it, in either direction, within about 26 degrees
  // (cosine 0.9). With a step of 0.25, alpha goes from 1 to 0 in four calls, each returning true;
  // the fifth changes nothing and returns false.
  if (std::abs(d) > 0.9f) {
    if (alpha > 0) {
      alpha = std::max(alpha - step, 0.0f);
      return true;
    }
  } else if (alpha < 1) {
    alpha = std::min(alpha + step, 1.0f);
    return true;
  }
  return false;
}

// A step of 1 covers the whole range, so each alpha jumps straight to its end value and no fade is
// seen on waking or enabling.
void SceneGizmo::SnapAlphas() {
  UpdateAlpha(m_xAlpha, Vector3::right, 1);
  UpdateAlpha(m_yAlpha, Vector3::up, 1);
  UpdateAlpha(m_zAlpha, Vector3::forward, 1);
}

void SceneGizmo::OnUpdate() {
  const bool changed = Sync();
  // The share of a full fade that this frame covers: with a frame of 0.02 and a duration of 0.2 it
  // is 0.1, so a fade takes ten frames.
  const float step = VornEngine::Time::FrameDuration() / m_animationDuration;
  // Every axis steps each frame: no short-circuit.
  const bool xFaded = UpdateAlpha(m_xAlpha, Vector3::right, step);
  const bool yFaded = UpdateAlpha(m_yAlpha, Vector3::up, step);
  const bool zFaded = UpdateAlpha(m_zAlpha, Vector3::forward, step);
  const bool faded = xFaded || yFaded || zFaded;

  if (changed || faded || m_mouseOver || m_projectionChanged || m_startRedraws > 0) {
    if (faded) {
      DisableColliders();
      EnableColliders();
    }
    m_projectionChanged = false;
    if (m_startRedraws > 0) --m_startRedraws;
    RefreshCommandBuffer();
  } else if (!m_disableCamera) {
    // Switching off takes two idle updates: one sets the flag, the other disables the camera and
    // clears it. The texture keeps the last picture until RefreshCommandBuffer enables the camera
    // again. Under the Cinematic pipeline the camera is left on.
    m_disableCamera = true;
  } else if (QvCommon::RenderPipelineInfo::Type() != QvCommon::RPType::Cinematic) {
    if (m_camera) m_camera->SetEnabled(false);
    m_disableCamera = false;
  }

  QvCommon::IQvE* editor = Editor();
  QvCommon::RuntimeTools* tools = editor ? editor->Tools() : nullptr;
  if (!tools) return;
  // While the user navigates or another tool is active, the highlighted part is dropped, so Click
  // finds nothing to act on.
  if (tools->IsViewing() || (tools->ActiveTool() && tools->ActiveTool() != this)) {
    ClearSelection();
    return;
  }

  QvCommon::RuntimeWindow* window = Window();
  // The gizmo camera draws into its own texture, so the pointer is converted to texture pixels
  // before it is compared with that camera's rectangle.
  const bool overGizmo = m_camera && editor->Input() && window && editor->ActiveWindow() == window &&
                         window->IsPointerOver() &&
                         m_camera->PixelRect().Contains(
                             VornEngine::Vector2(ScreenPointToViewPoint(editor->Input()->GetPointerXY(0))));
  if (overGizmo) {
    // The boxes are placed anew when the pointer arrives, because the view may have turned since
    // they were last positioned.
    if (!m_mouseOver || faded) {
      InitColliders();
      EnableColliders();
    }
    const VornEngine::BoxCollider* hit = HitTest();
    // Same order as the collider shapes; the centre cube is given as one, which Click tells apart
    // from the six directions.
    const std::array<Vector3, 7> selections{Vector3::one,   Vector3::up,      Vector3::down,  Vector3::right,
                                            Vector3::left,  Vector3::forward, Vector3::back};
    m_selectedAxis = Vector3::zero;
    for (std::size_t i = 0; i < m_colliders.size(); ++i)
      if (hit && m_colliders[i].Get() == hit) m_selectedAxis = selections[i];
    if (m_selectedAxis != Vector3::zero) {
      // Holding the active tool keeps RuntimeSelectionInputBase from picking an object behind the
      // gizmo, and RuntimeToolsInput from reacting to its keys.
      tools->SetActiveTool(this);
    } else {
      ReleaseActiveTool();
    }
    m_mouseOver = true;
    return;
  }
  // Lifting the pointer also ends the hover; the input's click later this frame still needs what was under it.
  if (m_mouseOver && editor->Input() && editor->Input()->GetPointerUp(0)) return;
  if (m_mouseOver) {
    DisableColliders();
    ReleaseActiveTool();
  }
  ClearSelection();
  m_mouseOver = false;
}

void SceneGizmo::ClearSelection() {
  // Runs in each update with the pointer elsewhere. Without this return the refresh would enable
  // the gizmo camera again each time, and it could not stay off.
  if (m_selectedAxis == Vector3::zero) return;
  m_selectedAxis = Vector3::zero;
  RefreshCommandBuffer();
}

bool SceneGizmo::HoldsActiveTool() const {
  QvCommon::IQvE* editor = Editor();
  return editor && editor->Tools() && editor->Tools()->ActiveTool() == this;
}

void SceneGizmo::ReleaseActiveTool() {
  // Releases the tool only when this gizmo holds it, so a tool that another component has made
  // active is left alone. The check also establishes that the editor exists.
  if (HoldsActiveTool()) Editor()->Tools()->SetActiveTool(nullptr);
}

// ---- Drawing ----

void SceneGizmo::RefreshCommandBuffer() {
  if (!m_camera) return;
  // OnUpdate may have switched the camera off after idle frames, and a disabled camera would not
  // render the refreshed commands.
  m_camera->SetEnabled(true);
  if (m_qveGizmoCamera) m_qveGizmoCamera->RefreshCommandBuffer();
}

void SceneGizmo::OnCommandBufferRefresh(QvCommon::IQvECamera* camera) {
  if (!Appearance || !m_camera || !camera || !camera->CommandBuffer()) return;
  // Position and identity rotation match those given to the colliders in InitColliders; a change
  // to one has to be made in the other, or clicks would miss the drawn parts.
  Appearance->DoSceneGizmo(*camera->CommandBuffer(), m_propertyBlocks, *m_camera, GetGizmoPosition(),
                           Quaternion::identity, m_selectedAxis, GizmoScale(Appearance), m_textColor, m_xAlpha,
                           m_yAlpha, m_zAlpha);
}

}  // namespace Arbelt::QvHandles
