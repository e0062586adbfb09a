#pragma once
// The camera navigator of a scene window: orbit about a pivot, zoom (perspective and orthographic), pan on a drag
// plane, fly with smoothing, and frame the selection or all objects, animated or at once. Camera and pivots are kept
// inside a bounding sphere about the world origin. It reads no input: the scene input drivers call it every frame.
//
// Conventions: left-handed, y up, the camera looks along its +z; vectors are equal below a squared 1e-10, rotations
// above a dot of 0.999999.

#include <memory>

#include "core/AnimationInfoBase.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/SceneGizmo.h"

namespace VornEngine {
class Camera;
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvHandles {

class RuntimeSceneComponent : public QvCommon::RuntimeSelectionComponent, public virtual IRuntimeSceneComponent {
 public:
  // ---- IScenePivot: the camera follows every change of pose ----
  // Moves the pivot object and turns the camera to it; the orbit distance is taken from the target position.
  void SetPivot(const VornEngine::Vector3& value) override;
  // Moves the camera, turns it to the pivot and takes its pose as the target; orthographic size follows.
  void SetCameraPosition(const VornEngine::Vector3& value) override;
  void Focus() override { Focus(FocusMode::Selected); }
  // Not blocked by the input lock; the object is followed by auto focus.
  void Focus(VornEngine::Transform* transform) override;
  void Focus(FocusMode mode) override;
  void Focus(const VornEngine::Vector3& position, float objectSize) override;
  void SetCameraPositionAndPivot(const VornEngine::Vector3& position, const VornEngine::Vector3& pivot) override;
  // Brings the target pose in line with a pose the caller gave the camera itself; the camera is not moved.
  void SetCameraPositionAndRotation(const VornEngine::Vector3& position,
                                    const VornEngine::Vector3& eulerRotation) override;
  // With an orientation gizmo the gizmo switches both cameras, so the two never disagree.
  void SetIsOrthographic(bool value) override;
  void FocusNoAnimation(FocusMode mode);
  void FocusNoAnimation(const VornEngine::Vector3& position, float objectSize);

  // ---- Navigation ----
  virtual void Orbit(float deltaX, float deltaY, float deltaZ);
  void Zoom(float deltaZ, const VornEngine::Quaternion& rotation) { Zoom(deltaZ, rotation, 0.0001f); }
  // rotation turns (0, 0, 1) into the zoom direction in camera space.
  virtual void Zoom(float deltaZ, const VornEngine::Quaternion& rotation, float epsilonSq);
  virtual void BeginPan(const VornEngine::Vector3& screenPoint);
  virtual void Pan(const VornEngine::Vector3& screenPoint);
  // Drivers call it with zeros in frames without other movement: that keeps the smoothing running.
  virtual void FreeMove(const VornEngine::Vector2& rotate, const VornEngine::Vector3& move, float forward);
  // Keeps position inside the bounding sphere, on the segment from origin; true when it moved.
  bool ClampPosition(const VornEngine::Vector3& origin, VornEngine::Vector3& position) const;
  bool GetPointOnDragPlane(const VornEngine::Vector3& screenPoint, VornEngine::Vector3& point) const;

  // ---- Cursor ----
  void UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove);
  VornEngine::Ref<VornEngine::Texture2D> ViewTexture;
  VornEngine::Ref<VornEngine::Texture2D> MoveTexture;
  VornEngine::Ref<VornEngine::Texture2D> FreeMoveTexture;

  // ---- Orientation gizmo ----
  // Set by the scene; nothing here moves or sizes it.
  VornEngine::Ref<VornEngine::UI::RectTransform> m_sceneGizmoTransform;
  VornEngine::UI::RectTransform* SceneGizmoTransform() const override { return m_sceneGizmoTransform.Get(); }
  // Found at creation on the component's object or its descendants, inactive ones included.
  QvHandles::SceneGizmo* SceneGizmo() const override { return m_sceneGizmo.Get(); }
  bool IsSceneGizmoEnabled() const override { return m_isSceneGizmoEnabled && m_sceneGizmo; }
  void SetIsSceneGizmoEnabled(bool value) override;
  // The gizmo turns the camera between these two; navigation is locked meanwhile.
  void OnSceneGizmoOrientationChanging();
  void OnSceneGizmoOrientationChanged();
  void OnSceneGizmoProjectionChanged();
  bool IsInputLocked() const { return m_lockInput; }

  // ---- Settings ----
  bool CanOrbit() const override { return m_canRotate; }
  void SetCanOrbit(bool value) override { m_canRotate = value; }
  bool CanRotate() const override { return m_canRotate; }
  void SetCanRotate(bool value) override { m_canRotate = value; }
  bool CanZoom() const override { return m_canZoom; }
  void SetCanZoom(bool value) override { m_canZoom = value; }
  bool CanPan() const override { return m_canPan; }
  void SetCanPan(bool value) override { m_canPan = value; }
  bool CanFreeMove() const override { return m_canFreeMove; }
  void SetCanFreeMove(bool value) override { m_canFreeMove = value; }
  bool ChangeOrthographicSizeOnly() const override { return m_changeOrthographicSizeOnly; }
  void SetChangeOrthographicSizeOnly(bool value) override { m_changeOrthographicSizeOnly = value; }
  float FreeRotationSmoothSpeed() const override { return m_freeRotationSmoothSpeed; }
  void SetFreeRotationSmoothSpeed(float value) override { m_freeRotationSmoothSpeed = value; }
  float FreeMovementSmoothSpeed() const override { return m_freeMovementSmoothSpeed; }
  void SetFreeMovementSmoothSpeed(float value) override { m_freeMovementSmoothSpeed = value; }
  bool RotationInvertX() const override { return m_rotationInvertX; }
  void SetRotationInvertX(bool value) override { m_rotationInvertX = value; }
  bool RotationInvertY() const override { return m_rotationInvertY; }
  void SetRotationInvertY(bool value) override { m_rotationInvertY = value; }
  float ZoomSpeed() const override { return m_zoomSensitivity; }
  void SetZoomSpeed(float value) override { m_zoomSensitivity = value; }
  float ZoomSensitivity() const override { return m_zoomSensitivity; }
  void SetZoomSensitivity(float value) override { m_zoomSensitivity = value; }
  bool ConstantZoomSpeed() const override { return m_constantZoomSpeed; }
  void SetConstantZoomSpeed(bool value) override { m_constantZoomSpeed = value; }
  float MoveSensitivity() const override { return m_moveSensitivity; }
  void SetMoveSensitivity(float value) override { m_moveSensitivity = value; }
  float RotationSensitivity() const override { return m_rotationSensitivity; }
  void SetRotationSensitivity(float value) override { m_rotationSensitivity = value; }
  float BoundingSphereRadius() const override { return m_boundingSphereRadius; }
  void SetBoundingSphereRadius(float value) override { m_boundingSphereRadius = value; }
  float MinOrthoSize() const override { return m_minOrthoSize; }
  void SetMinOrthoSize(float value) override { m_minOrthoSize = value; }
  float MaxOrthoSize() const override { return m_maxOrthoSize; }
  void SetMaxOrthoSize(float value) override { m_maxOrthoSize = value; }

  // ---- State ----
  VornEngine::SceneObject* GameObject() const override { return SceneObject(); }
  float OrbitDistance() const { return m_orbitDistance; }
  const VornEngine::Vector3& TargetPosition() const { return m_targetPosition; }
  const VornEngine::Quaternion& TargetRotation() const { return m_targetRotation; }
  const VornEngine::Plane& DragPlane() const { return m_dragPlane; }
  void SetDragPlane(const VornEngine::Plane& value) { m_dragPlane = value; }
  const VornEngine::Vector3& LastMousePosition() const { return m_lastMousePosition; }
  void SetLastMousePosition(const VornEngine::Vector3& value) { m_lastMousePosition = value; }
  VornEngine::Camera* Camera() const;

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;
  void OnUpdate() override;

 private:
  void ConnectSceneGizmo();
  void TakeTargetPose();
  void TurnTowardsTarget(float ax, float ay);
  void FocusObjects(FocusMode mode, bool animate);
  void FrameDistance(const VornEngine::Vector3& position, float size, bool animate);
  void AutoFocus();
  void MoveBy(VornEngine::Transform* transform, const VornEngine::Vector3& delta);
  void FadeGrid();
  void TurnGrid();
  bool IsGridCloseToCamera() const;

  bool m_isSceneGizmoEnabled = true;
  bool m_canPan = true;
  bool m_canZoom = true;
  bool m_changeOrthographicSizeOnly = false;
  bool m_canRotate = true;
  bool m_canFreeMove = true;
  float m_orbitDistance = 5;
  float m_boundingSphereRadius = 10000;
  float m_minOrthoSize = 0.01f;
  float m_maxOrthoSize = 10000;
  bool m_constantZoomSpeed = false;
  float m_zoomSensitivity = 1;
  float m_moveSensitivity = 1;
  float m_rotationSensitivity = 1;
  float m_freeMovementSmoothSpeed = 10;
  float m_freeRotationSmoothSpeed = 10;
  bool m_rotationInvertX = false;
  bool m_rotationInvertY = false;
  VornEngine::Quaternion m_targetRotation = VornEngine::Quaternion::identity;
  VornEngine::Vector3 m_targetPosition;
  VornEngine::Quaternion m_prevCamRotation = VornEngine::Quaternion::identity;
  VornEngine::Vector3 m_prevCamPosition;
  bool m_isSceneGizmoOrientationChanging = false;
  VornEngine::Plane m_dragPlane;
  VornEngine::Vector3 m_lastMousePosition;
  bool m_lockInput = false;
  VornEngine::Ref<QvHandles::SceneGizmo> m_sceneGizmo;
  VornEngine::ScopedConnection m_gizmoOrientationChanging;
  VornEngine::ScopedConnection m_gizmoOrientationChanged;
  VornEngine::ScopedConnection m_gizmoProjectionChanged;
  std::shared_ptr<QvCommon::AnimationInfoBase> m_focusAnimation;
  VornEngine::Ref<VornEngine::Transform> m_autoFocusTransform;
};

}  // namespace Arbelt::QvHandles
