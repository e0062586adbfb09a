#pragma once
// The orientation gizmo in the corner of a scene window: three axis cones and a centre cube drawn by a camera of its
// own into a small render texture that is laid over the scene view. A cone turns the scene camera to look along its
// axis about the pivot; the cube switches perspective and orthographic projection. Cones pointing almost at the
// viewer fade out and stop being pickable. The gizmo camera runs only while something changes.

#include <array>
#include <memory>
#include <vector>

#include "core/AnimationInfoBase.h"
#include "core/InterfaceRef.h"
#include "core/QvEComponent.h"
#include "handles/HandrelComponent.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"

namespace VornEngine::UI {
class Text;
}  // namespace VornEngine::UI

namespace VornEngine {
class Camera;
class CommandBuffer;
class SceneObject;
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class IQvECamera;
class QvECamera;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class SceneGizmo : public QvCommon::QvEComponent {
 public:
  // ---- Settings ----
  VornEngine::Ref<VornEngine::UI::Button> BtnProjection;
  // The point turns orbit about; the gizmo's own transform until the scene component sets its pivot.
  VornEngine::Ref<VornEngine::Transform> Pivot;
  // Pixels before the handles' scene gizmo scale.
  VornEngine::Vector2 Size{96, 96};
  // Fractions from the left and from the top: the defaults pin the top right corner to the window's.
  VornEngine::Vector2 PivotPoint{1, 0};
  VornEngine::Vector2 Anchor{1, 0};
  // When set, Anchor follows its screen position: the gizmo lays itself out again whenever that moves.
  VornEngine::Ref<VornEngine::UI::RectTransform> SceneGizmoAnchor;
  VornEngine::Vector3 Up = VornEngine::Vector3::up;
  VornEngine::Ref<HandrelComponent> Appearance;
  // Required: it shows the render texture.
  VornEngine::Ref<VornEngine::UI::RawImage> rawImage;

  // ---- Events ----
  VornEngine::Event<> OrientationChanging;
  VornEngine::Event<> OrientationChanged;
  VornEngine::Event<> ProjectionChanged;

  // ---- Projection and turns ----
  bool IsOrthographic() const;
  void SetIsOrthographic(bool value);
  // Acts on what is under the pointer: the cube toggles the projection, a cone turns the camera.
  void Click();
  // Turns the scene camera in 0.4 s to look along axis, keeping its distance to the pivot.
  void ChangeOrientation(const VornEngine::Vector3& axis);
  void OnBtnModeClick();
  // A post-processing switch of the scene window's camera lays the gizmo out again and redraws it.
  void OnPostProcessingEnabled(VornEngine::Camera* camera, bool enabled);

  // ---- Appearance ----
  const VornEngine::Color& TextColor() const { return m_textColor; }
  void SetTextColor(const VornEngine::Color& value);
  // Redraws on the next frame.
  void DoSceneGizmo() { m_projectionChanged = true; }

  // ---- Geometry and picking ----
  // 5 units in front of the gizmo camera.
  VornEngine::Vector3 GetGizmoPosition() const;
  // A screen point as a pixel inside the gizmo's render target.
  VornEngine::Vector3 ScreenPointToViewPoint(const VornEngine::Vector3& point) const;
  // The enabled collider under the pointer, or null: the centre cube wherever it is hit, else the nearest cone.
  VornEngine::BoxCollider* HitTest() const;
  void UpdateLayout();
  void InitColliders();
  void EnableColliders();
  void DisableColliders();

  // ---- State ----
  // Zero for nothing, (1, 1, 1) for the centre cube, else the unit axis under the pointer.
  const VornEngine::Vector3& SelectedAxis() const { return m_selectedAxis; }
  float XAlpha() const { return m_xAlpha; }
  float YAlpha() const { return m_yAlpha; }
  float ZAlpha() const { return m_zAlpha; }
  // Projection, up, down, right, left, forward, backward.
  const std::array<VornEngine::Ref<VornEngine::BoxCollider>, 7>& Colliders() const { return m_colliders; }
  VornEngine::Camera* GizmoCamera() const { return m_camera.Get(); }
  VornEngine::RenderTexture* RenderTexture() const { return m_renderTexture.Get(); }
  VornEngine::SceneObject* Output() const { return m_output.Get(); }
  QvCommon::IQvECamera* OutputCamera() const { return m_qveCamera.Get(); }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroyOverride() override;
  void OnWindowDeactivated() override;

 private:
  // ---- Steps ----
  VornEngine::Camera* SceneCamera() const;
  void Init();
  bool Sync();
  // Moves alpha by step towards 0 while axis faces the viewer, else towards 1.
  bool UpdateAlpha(float& alpha, const VornEngine::Vector3& axis, float step) const;
  void SnapAlphas();
  void RefreshCommandBuffer();
  void OnCommandBufferRefresh(QvCommon::IQvECamera* camera);
  void ClearSelection();
  void ReleaseActiveTool();
  bool HoldsActiveTool() const;
  VornEngine::UI::Text* ButtonText() const;

  VornEngine::Color m_textColor = VornEngine::Color::white;
  float m_scale = 1;
  VornEngine::Rect m_cameraPixelRect;
  // SceneGizmoAnchor's screen position at the last layout.
  VornEngine::Vector3 m_anchorScreen;
  float m_aspect = 0;
  VornEngine::Ref<VornEngine::Camera> m_camera;
  std::vector<VornEngine::MaterialPropertyBlock> m_propertyBlocks;
  float m_xAlpha = 1;
  float m_yAlpha = 1;
  float m_zAlpha = 1;
  float m_animationDuration = 0.2f;
  bool m_mouseOver = false;
  VornEngine::Vector3 m_selectedAxis;
  VornEngine::Ref<VornEngine::SceneObject> m_collidersGO;
  std::array<VornEngine::Ref<VornEngine::BoxCollider>, 7> m_colliders;
  VornEngine::Vector3 m_gizmoPosition;
  std::shared_ptr<QvCommon::AnimationInfoBase> m_rotateAnimation;
  int m_screenHeight = 0;
  int m_screenWidth = 0;
  bool m_projectionChanged = false;
  VornEngine::Ref<VornEngine::Material> m_material;
  VornEngine::Ref<VornEngine::SceneObject> m_output;
  VornEngine::Ref<VornEngine::RenderTexture> m_renderTexture;
  // Owned: made by the graphics service for the drawing camera, destroyed on disable.
  QvCommon::InterfaceRef<QvCommon::IQvECamera> m_qveCamera;
  VornEngine::Ref<QvCommon::QvECamera> m_qveGizmoCamera;
  bool m_disableCamera = false;
  // Redraws still owed to the first frames, one a frame.
  int m_startRedraws = 0;
  bool m_firstFrameDone = false;
  VornEngine::ScopedConnection m_commandBufferRefresh;
  // The scriptable pipeline's camera chores, when one is registered.
  QvCommon::InterfaceRef<QvCommon::IRenderPipelineCameraUtility> m_cameraUtility;
  VornEngine::ScopedConnection m_postProcessingEnabled;
};

}  // namespace Arbelt::QvHandles
