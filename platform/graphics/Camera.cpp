/*
 * Keeps a camera's settings and derives from them what drawing and picking need. The viewport is
 * stored as fractions of the target, its pixel size follows from the target texture or the screen,
 * the aspect follows from that, and the projection from the aspect, unless a set aspect or matrix
 * takes over. These values are worked out anew on each call, so a resized target shows up without
 * notice. Conversions between screen and world go through the same two matrices. Cameras find each
 * other through a shared live list, and the file ends by registering the scene, audio, animation,
 * particle and post-processing types.
 */
#include "platform/graphics/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/AudioReverbZone.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/AudioListener.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/LiveComponentList.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/ParticleSystemRenderer.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/graphics/ScreenProjection.h"
#include "platform/graphics/ReflectionProbe.h"
#include "platform/graphics/Skybox.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"

namespace VornEngine {

// ---- Life ----

Camera::Camera() : m_creationOrder(LiveComponentList<Camera>::Add(this)) {}

// The live list holds plain pointers, so a camera has to leave it here or Main and AllCameras
// would go on to visit a destroyed object.
Camera::~Camera() { LiveComponentList<Camera>::Remove(this); }

// Takes over the base state and the settings. The creation order and the command buffers stay this
// camera's own, since CopySettingsFrom leaves both out.
Camera& Camera::operator=(const Camera& other) {
  Behaviour::operator=(other);
  CopySettingsFrom(other);
  return *this;
}

// Assignment and CopyFrom both rely on this hand-written list, so a new setting has to be added
// here or both will silently drop it.
void Camera::CopySettingsFrom(const Camera& other) {
  m_depth = other.m_depth;
  m_cullingMask = other.m_cullingMask;
  m_clearFlags = other.m_clearFlags;
  m_backgroundColor = other.m_backgroundColor;
  m_orthographic = other.m_orthographic;
  m_orthographicSize = other.m_orthographicSize;
  m_fieldOfView = other.m_fieldOfView;
  m_nearClipPlane = other.m_nearClipPlane;
  m_farClipPlane = other.m_farClipPlane;
  m_rect = other.m_rect;
  m_scissorRect = other.m_scissorRect;
  // An unset aspect is copied as unset, so the copy goes on following its own viewport and not the
  // shape the other camera had.
  m_aspect = other.m_aspect;
  m_targetTexture = other.m_targetTexture;
  m_allowHDR = other.m_allowHDR;
  m_allowMSAA = other.m_allowMSAA;
  m_forceIntoRenderTexture = other.m_forceIntoRenderTexture;
  m_renderingPath = other.m_renderingPath;
  m_stereoTargetEye = other.m_stereoTargetEye;
  m_depthTextureMode = other.m_depthTextureMode;
  m_projectionOverride = other.m_projectionOverride;
  m_stored = other.m_stored;
}

void Camera::SetLayerCullDistances(const std::vector<float>& distances) {
  m_stored.layerCullDistances.Set(distances, Name());
}

// ---- Order and selection ----

Camera* Camera::Main() {
  // The first match in live-list order wins when several cameras carry the tag. A disabled camera,
  // or one on an inactive object, is passed over, and null comes back if none is left.
  for (Camera* camera : LiveComponentList<Camera>::Live()) {
    const VornEngine::SceneObject* object = camera->SceneObject();
    if (camera->Enabled() && object && object->ActiveInHierarchy() && object->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : LiveComponentList<Camera>::Live()) {
    const VornEngine::SceneObject* object = camera->SceneObject();
    // Unlike Main, this keeps disabled and inactive cameras. Only those whose object is a template
    // are dropped, and a camera without an object still counts.
    if (!object || !object->IsTemplate()) cameras.push_back(camera);
  }
  return cameras;
}

// ---- Viewport and target ----

void Camera::SetRect(const VornEngine::Rect& rect) {
  // The edges are clamped, not the width, so a rectangle that overhangs is cut and not shifted: a
  // left edge of -0.25 and a right edge of 0.75 give x 0 and width 0.75.
  const float xMin = std::clamp(rect.XMin(), 0.0f, 1.0f);
  const float yMin = std::clamp(rect.YMin(), 0.0f, 1.0f);
  const float xMax = std::clamp(rect.XMax(), 0.0f, 1.0f);
  const float yMax = std::clamp(rect.YMax(), 0.0f, 1.0f);
  // Edges in reverse order, such as 0.8 to 0.3, would give a width of -0.5; the floor turns that
  // into an empty rectangle.
  m_rect = {xMin, yMin, std::max(xMax - xMin, 0.0f), std::max(yMax - yMin, 0.0f)};
}

int Camera::TargetWidth() const {
  const RenderTexture* target = TargetTexture();
  return target ? target->Width() : Screen::Width();
}

int Camera::TargetHeight() const {
  const RenderTexture* target = TargetTexture();
  return target ? target->Height() : Screen::Height();
}

// The result is not rounded. A viewport of {0.5, 0, 0.5, 1} on a 1920 by 1080 target gives {960,
// 0, 960, 1080}.
VornEngine::Rect Camera::PixelRect() const {
  const auto width = static_cast<float>(TargetWidth());
  const auto height = static_cast<float>(TargetHeight());
  return {m_rect.x * width, m_rect.y * height, m_rect.width * width, m_rect.height * height};
}

void Camera::SetPixelRect(const VornEngine::Rect& pixels) {
  const auto width = static_cast<float>(TargetWidth());
  const auto height = static_cast<float>(TargetHeight());
  // A target without pixels (a description not yet made) has no rectangle to be normalised over.
  if (width <= 0 || height <= 0) return;
  // Going through SetRect cuts the rectangle to the target: {960, 0, 1920, 1080} on 1920 by 1080
  // becomes {0.5, 0, 1, 1} and is stored with width 0.5.
  SetRect({pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height});
}

// Rounding, where a plain cast would cut off, keeps a product like 639.99997 from losing a pixel.
// In the default rounding mode a tie goes to the even number, so 960.5 gives 960.
int Camera::PixelWidth() const { return static_cast<int>(std::nearbyint(PixelRect().width)); }

int Camera::PixelHeight() const { return static_cast<int>(std::nearbyint(PixelRect().height)); }

float Camera::Aspect() const {
  if (m_aspect) return *m_aspect;
  const VornEngine::Rect pixels = PixelRect();
  // A viewport without height falls back to a square aspect, which avoids a division by zero.
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

// ---- Matrices ----

Matrix4x4 Camera::ProjectionMatrix() const {
  // While a matrix is set, the field of view, size, clip planes and aspect have no effect on the
  // projection.
  if (m_projectionOverride) return *m_projectionOverride;
  const float aspect = Aspect();
  if (!m_orthographic) return Matrix4x4::Perspective(m_fieldOfView, aspect, m_nearClipPlane, m_farClipPlane);
  // The orthographic size is half the visible height: size 5 at aspect 2 shows 10 units of height
  // and 20 of width.
  const float halfWidth = m_orthographicSize * aspect;
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -m_orthographicSize, m_orthographicSize, m_nearClipPlane,
                          m_farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const VornEngine::Transform* transform = Transform();
  // View space looks down negative z while the transform looks along positive z, hence the flip: a
  // point 10 units ahead ends at z -10. The flip must come after the inverse, so it stands on the
  // left. A scale of one is used in place of the object's own, so scaling the object does not
  // distort the view.
  return Matrix4x4::Scale({1, 1, -1}) *
         Matrix4x4::TRS(transform->Position(), transform->Rotation(), Vector3::one).Inverse();
}

Matrix4x4 Camera::CameraToWorldMatrix() const { return WorldToCameraMatrix().Inverse(); }

// ---- Conversions ----

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ScreenProjection(*this).WorldToScreenPoint(world);
}

// Gives the view-space points on the near and far planes behind one screen position. With a
// viewport starting at x 960 and 960 wide, screen x 1440 maps to 0, the centre of the -1 to 1
// range. The viewport must have a width and height, as both are divisors, and the projection must
// be invertible.
std::pair<Vector3, Vector3> Camera::ViewSpaceLine(float screenX, float screenY) const {
  const VornEngine::Rect pixels = PixelRect();
  const float ndcX = (screenX - pixels.x) / pixels.width * 2 - 1;
  const float ndcY = (screenY - pixels.y) / pixels.height * 2 - 1;
  const Matrix4x4 clipToView = ProjectionMatrix().Inverse();
  return {clipToView.MultiplyPoint({ndcX, ndcY, -1}), clipToView.MultiplyPoint({ndcX, ndcY, 1})};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  // Along the line through the viewport position, to the point whose view depth is z; this inverts any projection
  // that maps view-space lines to lines, a set matrix included.
  const auto [nearPoint, farPoint] = ViewSpaceLine(screen.x, screen.y);
  // Depth is positive ahead of the camera but view z is negative there, hence the minus sign. With
  // the near point at z -1, the far point at -11 and a depth of 6, t is (-6 + 1) / -10 = 0.5. It
  // is not clamped, so depths outside the clip planes extend the same line.
  const float t = (-screen.z - nearPoint.z) / (farPoint.z - nearPoint.z);
  return CameraToWorldMatrix().MultiplyPoint3x4(nearPoint + (farPoint - nearPoint) * t);
}

// The ray starts on the near plane, not at the camera's position, which also suits an orthographic
// view, where each pixel has its own start. The z of the screen point is not used.
VornEngine::Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  const auto [nearPoint, farPoint] = ViewSpaceLine(screen.x, screen.y);
  const Matrix4x4 cameraToWorld = CameraToWorldMatrix();
  return {cameraToWorld.MultiplyPoint3x4(nearPoint), cameraToWorld.MultiplyVector(farPoint - nearPoint)};
}

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const {
  // Multiplying in the view matrix makes the planes come out in world space; the projection alone
  // would give them in view space.
  return Matrix4x4::FrustumPlanes(ProjectionMatrix() * WorldToCameraMatrix());
}

// ---- Copying ----

void Camera::CopyFrom(const Camera& other) {
  // Adds the pose and the layer to the settings but, unlike assignment, leaves the base Behaviour
  // state alone. Both cameras need an object and a transform here.
  CopySettingsFrom(other);
  const VornEngine::Transform* from = other.Transform();
  Transform()->SetPositionAndRotation(from->Position(), from->Rotation());
  SceneObject()->SetLayer(other.SceneObject()->Layer());
}

// ---- Command buffers ----

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
  // Refusing null at the door means the stored lists hold only real buffers. Order of adding is
  // kept, and a buffer added twice is stored twice.
  if (!buffer) throw ArgumentNullException("Value cannot be null.", "buffer");
  m_commandBuffers[event].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
  const auto found = m_commandBuffers.find(event);
  if (found == m_commandBuffers.end()) return;
  // Compares pointers, not contents, and removes each entry for that buffer, so one call undoes
  // repeated adds. Other buffers keep their order.
  std::erase(found->second, buffer);
}

void Camera::RemoveCommandBuffers(CameraEvent event) { m_commandBuffers.erase(event); }

// The list is a copy, so a caller can add or remove buffers while walking it, but the buffers
// themselves are shared with the camera.
std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
  const auto found = m_commandBuffers.find(event);
  return found == m_commandBuffers.end() ? std::vector<std::shared_ptr<CommandBuffer>>{} : found->second;
}

// ---- Registration ----

void RegisterSceneRenderingTypes() {
  // Full names and module names are given as strings, so renaming a C++ class does not change the
  // name it is registered under.
  const std::string core = "VornEngine.CoreModule";
  RegisterComponentType<Camera, Behaviour>(
      {.fullName = "VornEngine.Camera", .moduleName = core, .singleInstance = true});
  RegisterComponentType<Light, Behaviour>(
      {.fullName = "VornEngine.Light", .moduleName = core, .singleInstance = true});
  RegisterComponentType<ReflectionProbe, Behaviour>({.fullName = "VornEngine.ReflectionProbe", .moduleName = core});
  RegisterComponentType<Skybox, Behaviour>({.fullName = "VornEngine.Skybox", .moduleName = core});

  const std::string audio = "VornEngine.AudioModule";
  RegisterComponentType<AudioSource, Behaviour>({.fullName = "VornEngine.AudioSource", .moduleName = audio});
  RegisterComponentType<AudioListener, Behaviour>({.fullName = "VornEngine.AudioListener", .moduleName = audio});
  RegisterComponentType<AudioReverbZone, Behaviour>({.fullName = "VornEngine.AudioReverbZone", .moduleName = audio});

  RegisterComponentType<Animator, Behaviour>(
      {.fullName = "VornEngine.Animator", .moduleName = "VornEngine.AnimationModule", .singleInstance = true});

  RegisterComponentType<MeshFilter, Component>(
      {.fullName = "VornEngine.MeshFilter", .moduleName = core, .singleInstance = true});
  // Registered ahead of the renderers that name it as their base. It leaves singleInstance unset,
  // while each of the derived renderers below sets it.
  RegisterComponentType<Renderer, Component>({.fullName = "VornEngine.Renderer", .moduleName = core});
  RegisterComponentType<MeshRenderer, Renderer>(
      {.fullName = "VornEngine.MeshRenderer", .moduleName = core, .singleInstance = true});
  RegisterComponentType<SkinnedMeshRenderer, Renderer>(
      {.fullName = "VornEngine.SkinnedMeshRenderer", .moduleName = core, .singleInstance = true});
  RegisterComponentType<SpriteRenderer, Renderer>(
      {.fullName = "VornEngine.SpriteRenderer", .moduleName = core, .singleInstance = true});
  RegisterComponentType<LineRenderer, Renderer>(
      {.fullName = "VornEngine.LineRenderer", .moduleName = core, .singleInstance = true});

  const std::string particles = "VornEngine.ParticleSystemModule";
  RegisterComponentType<ParticleSystem, Component>(
      {.fullName = "VornEngine.ParticleSystem", .moduleName = particles, .singleInstance = true});
  RegisterComponentType<ParticleSystemForceField, Behaviour>(
      {.fullName = "VornEngine.ParticleSystemForceField", .moduleName = particles});
  RegisterComponentType<ParticleSystemRenderer, Renderer>(
      {.fullName = "VornEngine.ParticleSystemRenderer", .moduleName = particles, .singleInstance = true});

  const std::string postProcessing = "VornEngine.PostProcessing.Runtime";
  RegisterComponentType<PostProcessLayer, Behaviour>(
      {.fullName = "VornEngine.Rendering.PostProcessing.PostProcessLayer", .moduleName = postProcessing});
  RegisterComponentType<PostProcessVolume, Behaviour>(
      {.fullName = "VornEngine.Rendering.PostProcessing.PostProcessVolume", .moduleName = postProcessing});
  // Profiles and the settings types below derive from DataAsset and not from a component, so they
  // go through a separate registration call.
  RegisterDataAssetType<PostProcessProfile, DataAsset>(
      {.fullName = "VornEngine.Rendering.PostProcessing.PostProcessProfile", .moduleName = postProcessing});

  RegisterDataAssetType<RenderPipelineAsset, DataAsset>(
      {.fullName = "VornEngine.Rendering.RenderPipelineAsset", .moduleName = core});
  RegisterDataAssetType<RenderSettings, DataAsset>({.fullName = "VornEngine.RenderSettings", .moduleName = core});
  RegisterDataAssetType<QualitySettings, DataAsset>({.fullName = "VornEngine.QualitySettings", .moduleName = core});
  RegisterDataAssetType<GraphicsSettings, DataAsset>(
      {.fullName = "VornEngine.Rendering.GraphicsSettings", .moduleName = core});
}

}  // namespace VornEngine
