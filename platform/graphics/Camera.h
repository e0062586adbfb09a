#pragma once
// A camera: what it sees (clip planes, projection, culling mask), where its picture goes (a target texture or the
// screen, a viewport rectangle) and what runs around its drawing (command buffers at camera events). The camera
// looks along its object's +Z with +Y up; its view matrix flips Z to the GL convention. Screen points are pixels of
// the target from its bottom left, with z the depth along the camera's forward in world units.
//
// Render() and RenderWithReplacement() belong with the render loop, which draws every enabled camera each frame.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/CameraClearFlags.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/CameraType.h"
#include "platform/graphics/DepthTextureMode.h"
#include "platform/graphics/LayerDistances.h"
#include "platform/graphics/OpaqueSortMode.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/TransparencySortMode.h"

namespace VornEngine {

class CommandBuffer;
class Shader;

// Stored only: every camera renders forward.
enum class RenderingPath {
  UsePlayerSettings = -1,
  VertexLit = 0,
  Forward = 1,
  DeferredLighting = 2,
  DeferredShading = 3,
};

// Stored only: stereo rendering is never on.
enum class StereoTargetEyeMask {
  None = 0,
  Left = 1,
  Right = 2,
  Both = 3,
};

// Registers the cameras, renderers, lights and scene settings of this layer.
void RegisterSceneRenderingTypes();

class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;
  // Copies the settings (as Instantiate does); command buffers and the creation order stay this camera's own.
  Camera& operator=(const Camera& other);

  // ---- Order and selection ----
  float Depth() const { return m_depth; }
  void SetDepth(float depth) { m_depth = depth; }
  int CullingMask() const { return m_cullingMask; }
  void SetCullingMask(int mask) { m_cullingMask = mask; }
  // Rises with every camera made; breaks depth ties.
  std::uint64_t CreationOrder() const { return m_creationOrder; }
  // The first enabled camera, in creation order, on an active object tagged "MainCamera"; null when none.
  static Camera* Main();
  // Every live camera of the scenes in creation order, enabled or not. A template's camera belongs to no scene (it is
  // never drawn by the frame either) and is left out, as scene-wide searches leave templates out.
  static std::vector<Camera*> AllCameras();

  // ---- Clearing ----
  CameraClearFlags ClearFlags() const { return m_clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
  VornEngine::Color BackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const VornEngine::Color& color) { m_backgroundColor = color; }

  // ---- Projection settings ----
  bool Orthographic() const { return m_orthographic; }
  void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
  // Half the view's height in world units.
  float OrthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size) { m_orthographicSize = size; }
  // Vertical, in degrees.
  float FieldOfView() const { return m_fieldOfView; }
  void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
  float NearClipPlane() const { return m_nearClipPlane; }
  void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
  float FarClipPlane() const { return m_farClipPlane; }
  void SetFarClipPlane(float distance) { m_farClipPlane = distance; }

  // ---- Viewport and target ----
  // Normalised over the target; each edge is clamped to [0, 1].
  VornEngine::Rect Rect() const { return m_rect; }
  void SetRect(const VornEngine::Rect& rect);
  // The viewport in target pixels; setting it sets Rect() over the current target size.
  VornEngine::Rect PixelRect() const;
  void SetPixelRect(const VornEngine::Rect& pixels);
  int PixelWidth() const;
  int PixelHeight() const;
  // Width over height of the viewport unless set; ResetAspect() goes back to following the viewport.
  float Aspect() const;
  void SetAspect(float aspect) { m_aspect = aspect; }
  void ResetAspect() { m_aspect.reset(); }
  // Null draws to the screen.
  RenderTexture* TargetTexture() const { return m_targetTexture.Get(); }
  void SetTargetTexture(RenderTexture* target) { m_targetTexture = target; }
  // The size of what the camera draws into: its target, else the screen.
  int TargetWidth() const;
  int TargetHeight() const;
  // In target pixels: the camera's clears and draws leave every pixel outside it as it was (none by default). A
  // render read back in part draws only the part read.
  const std::optional<VornEngine::Rect>& ScissorRect() const { return m_scissorRect; }
  void SetScissorRect(std::optional<VornEngine::Rect> pixels) { m_scissorRect = pixels; }

  // ---- Stored settings ----
  bool AllowHDR() const { return m_allowHDR; }
  void SetAllowHDR(bool allow) { m_allowHDR = allow; }
  bool AllowMSAA() const { return m_allowMSAA; }
  void SetAllowMSAA(bool allow) { m_allowMSAA = allow; }
  bool ForceIntoRenderTexture() const { return m_forceIntoRenderTexture; }
  void SetForceIntoRenderTexture(bool force) { m_forceIntoRenderTexture = force; }
  VornEngine::RenderingPath RenderingPath() const { return m_renderingPath; }
  void SetRenderingPath(VornEngine::RenderingPath path) { m_renderingPath = path; }
  bool StereoEnabled() const { return false; }
  StereoTargetEyeMask StereoTargetEye() const { return m_stereoTargetEye; }
  void SetStereoTargetEye(StereoTargetEyeMask eye) { m_stereoTargetEye = eye; }
  // Depth makes the camera's depth texture available to its buffers.
  VornEngine::DepthTextureMode DepthTextureMode() const { return m_depthTextureMode; }
  void SetDepthTextureMode(VornEngine::DepthTextureMode mode) { m_depthTextureMode = mode; }

  // ---- Kept for saved scenes only: nothing drawn reads them ----
  bool AllowDynamicResolution() const { return m_stored.allowDynamicResolution; }
  void SetAllowDynamicResolution(bool allow) { m_stored.allowDynamicResolution = allow; }
  VornEngine::OpaqueSortMode OpaqueSortMode() const { return m_stored.opaqueSortMode; }
  void SetOpaqueSortMode(VornEngine::OpaqueSortMode mode) { m_stored.opaqueSortMode = mode; }
  VornEngine::TransparencySortMode TransparencySortMode() const { return m_stored.transparencySortMode; }
  void SetTransparencySortMode(VornEngine::TransparencySortMode mode) { m_stored.transparencySortMode = mode; }
  Vector3 TransparencySortAxis() const { return m_stored.transparencySortAxis; }
  void SetTransparencySortAxis(const Vector3& axis) { m_stored.transparencySortAxis = axis; }
  // The layers whose objects events would reach.
  int EventMask() const { return m_stored.eventMask; }
  void SetEventMask(int mask) { m_stored.eventMask = mask; }
  bool LayerCullSpherical() const { return m_stored.layerCullSpherical; }
  void SetLayerCullSpherical(bool spherical) { m_stored.layerCullSpherical = spherical; }
  VornEngine::CameraType CameraType() const { return m_stored.cameraType; }
  void SetCameraType(VornEngine::CameraType type) { m_stored.cameraType = type; }
  // One per layer (LayerDistances).
  std::vector<float> LayerCullDistances() const { return m_stored.layerCullDistances.Get(); }
  void SetLayerCullDistances(const std::vector<float>& distances);
  bool UseOcclusionCulling() const { return m_stored.useOcclusionCulling; }
  void SetUseOcclusionCulling(bool use) { m_stored.useOcclusionCulling = use; }
  bool ClearStencilAfterLightingPass() const { return m_stored.clearStencilAfterLightingPass; }
  void SetClearStencilAfterLightingPass(bool clear) { m_stored.clearStencilAfterLightingPass = clear; }
  // The physical camera: the projection still comes from the field of view.
  bool UsePhysicalProperties() const { return m_stored.usePhysicalProperties; }
  void SetUsePhysicalProperties(bool use) { m_stored.usePhysicalProperties = use; }
  // In millimetres.
  Vector2 SensorSize() const { return m_stored.sensorSize; }
  void SetSensorSize(const Vector2& size) { m_stored.sensorSize = size; }
  Vector2 LensShift() const { return m_stored.lensShift; }
  void SetLensShift(const Vector2& shift) { m_stored.lensShift = shift; }
  float FocalLength() const { return m_stored.focalLength; }
  void SetFocalLength(float millimetres) { m_stored.focalLength = millimetres; }
  int TargetDisplay() const { return m_stored.targetDisplay; }
  void SetTargetDisplay(int display) { m_stored.targetDisplay = display; }
  // The scene the camera would draw alone; the default handle draws every scene.
  VornEngine::Scene Scene() const { return m_stored.scene; }
  void SetScene(const VornEngine::Scene& scene) { m_stored.scene = scene; }
  float StereoSeparation() const { return m_stored.stereoSeparation; }
  void SetStereoSeparation(float separation) { m_stored.stereoSeparation = separation; }
  float StereoConvergence() const { return m_stored.stereoConvergence; }
  void SetStereoConvergence(float convergence) { m_stored.stereoConvergence = convergence; }

  // ---- Matrices ----
  // From the projection settings and Aspect() unless set; a set matrix holds until ResetProjectionMatrix().
  Matrix4x4 ProjectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& projection) { m_projectionOverride = projection; }
  void ResetProjectionMatrix() { m_projectionOverride.reset(); }
  // Scale(1, 1, -1) times the inverse of the unscaled world pose.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 CameraToWorldMatrix() const;

  // ---- Conversions ----
  // Never fails: a point behind the camera gets a negative z.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The inverse of WorldToScreenPoint: z is the depth along forward.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // Starts on the near plane: away from the eye in perspective, along forward in orthographic. The z is ignored.
  VornEngine::Ray ScreenPointToRay(const Vector3& screen) const;
  // Left, right, bottom, top, near, far, normals inward.
  std::array<Plane, 6> CalculateFrustumPlanes() const;

  // ---- Copying ----
  // Every setting of other, plus its world position, rotation and layer. Enabled state and buffers stay.
  void CopyFrom(const Camera& other);

  // ---- Rendering now ----
  // Into the target at once, also while disabled.
  void Render();
  // Draws with the replacement shader; with a tag, only renderers whose shader has that tag.
  void RenderWithReplacement(Shader* shader, std::string_view tag);

  // ---- Command buffers ----
  // Run at the event, in the order added, every frame until removed. A null buffer throws ArgumentNullException.
  void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
  // Removing a buffer that is not there does nothing.
  void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
  void RemoveCommandBuffers(CameraEvent event);
  std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;

 private:
  // The view-space points under a viewport position on the near (z = -1) and far (z = 1) clip planes.
  std::pair<Vector3, Vector3> ViewSpaceLine(float screenX, float screenY) const;
  void CopySettingsFrom(const Camera& other);

  std::uint64_t m_creationOrder;
  float m_depth = 0;
  int m_cullingMask = -1;
  CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
  VornEngine::Color m_backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.019607844f};
  bool m_orthographic = false;
  float m_orthographicSize = 5;
  float m_fieldOfView = 60;
  float m_nearClipPlane = 0.3f;
  float m_farClipPlane = 1000;
  VornEngine::Rect m_rect{0, 0, 1, 1};
  std::optional<VornEngine::Rect> m_scissorRect;
  std::optional<float> m_aspect;
  Ref<RenderTexture> m_targetTexture;
  bool m_allowHDR = true;
  bool m_allowMSAA = true;
  bool m_forceIntoRenderTexture = false;
  VornEngine::RenderingPath m_renderingPath = VornEngine::RenderingPath::Forward;
  StereoTargetEyeMask m_stereoTargetEye = StereoTargetEyeMask::None;
  VornEngine::DepthTextureMode m_depthTextureMode = VornEngine::DepthTextureMode::None;
  std::optional<Matrix4x4> m_projectionOverride;
  // The settings kept for saved scenes only, copied as one.
  struct StoredOnly {
    bool allowDynamicResolution = false;
    VornEngine::OpaqueSortMode opaqueSortMode = VornEngine::OpaqueSortMode::Default;
    VornEngine::TransparencySortMode transparencySortMode = VornEngine::TransparencySortMode::Default;
    Vector3 transparencySortAxis{0, 0, 1};
    int eventMask = -1;
    bool layerCullSpherical = false;
    VornEngine::CameraType cameraType = VornEngine::CameraType::Game;
    LayerDistances layerCullDistances;
    bool useOcclusionCulling = true;
    bool clearStencilAfterLightingPass = false;
    bool usePhysicalProperties = false;
    Vector2 sensorSize{36, 24};
    Vector2 lensShift{0, 0};
    float focalLength = 50;
    int targetDisplay = 0;
    VornEngine::Scene scene;
    float stereoSeparation = 0.022f;
    float stereoConvergence = 10;
  } m_stored;
  std::map<CameraEvent, std::vector<std::shared_ptr<CommandBuffer>>> m_commandBuffers;
};

}  // namespace VornEngine
