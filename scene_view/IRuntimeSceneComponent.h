#pragma once
// The camera side of a scene window: which kinds of navigation are allowed, how fast and how smoothly they go, the
// bounds that keep the camera near the world, and the orientation gizmo. Each scene window registers its own in its
// service container.

#include "scene_view/IRuntimeSelectionComponent.h"

namespace VornEngine {
class SceneObject;
namespace UI {
class RectTransform;
}  // namespace UI
}  // namespace VornEngine

namespace Arbelt::QvHandles {

class SceneGizmo;

// The selection interface is a virtual base: the scene camera gets its implementation from the selection component
// it derives from.
class IRuntimeSceneComponent : public virtual QvCommon::IRuntimeSelectionComponent {
 public:
  // ---- Orientation gizmo ----
  virtual VornEngine::UI::RectTransform* SceneGizmoTransform() const = 0;
  // Reads false without a gizmo; setting it shows or hides the gizmo.
  virtual bool IsSceneGizmoEnabled() const = 0;
  virtual void SetIsSceneGizmoEnabled(bool value) = 0;
  virtual QvHandles::SceneGizmo* SceneGizmo() const = 0;

  // ---- Navigation ----
  // Orbit and rotation are one switch under two names.
  virtual bool CanOrbit() const = 0;
  virtual void SetCanOrbit(bool value) = 0;
  virtual bool CanRotate() const = 0;
  virtual void SetCanRotate(bool value) = 0;
  virtual bool CanZoom() const = 0;
  virtual void SetCanZoom(bool value) = 0;
  // Per second; 0 or less turns without smoothing.
  virtual float FreeRotationSmoothSpeed() const = 0;
  virtual void SetFreeRotationSmoothSpeed(float value) = 0;
  virtual bool RotationInvertX() const = 0;
  virtual void SetRotationInvertX(bool value) = 0;
  virtual bool RotationInvertY() const = 0;
  virtual void SetRotationInvertY(bool value) = 0;
  // Per second; 0 or less moves without smoothing.
  virtual float FreeMovementSmoothSpeed() const = 0;
  virtual void SetFreeMovementSmoothSpeed(float value) = 0;
  // Zoom speed and zoom sensitivity are one value under two names.
  virtual float ZoomSpeed() const = 0;
  virtual void SetZoomSpeed(float value) = 0;
  virtual bool ConstantZoomSpeed() const = 0;
  virtual void SetConstantZoomSpeed(bool value) = 0;
  virtual float ZoomSensitivity() const = 0;
  virtual void SetZoomSensitivity(float value) = 0;
  virtual float MoveSensitivity() const = 0;
  virtual void SetMoveSensitivity(float value) = 0;
  virtual float RotationSensitivity() const = 0;
  virtual void SetRotationSensitivity(float value) = 0;
  // Orthographic zoom and focus then change only the orthographic size.
  virtual bool ChangeOrthographicSizeOnly() const = 0;
  virtual void SetChangeOrthographicSizeOnly(bool value) = 0;
  virtual bool CanPan() const = 0;
  virtual void SetCanPan(bool value) = 0;
  virtual bool CanFreeMove() const = 0;
  virtual void SetCanFreeMove(bool value) = 0;

  // ---- Bounds ----
  // Radius of the sphere about the world origin that holds the camera and the pivots.
  virtual float BoundingSphereRadius() const = 0;
  virtual void SetBoundingSphereRadius(float value) = 0;
  virtual float MinOrthoSize() const = 0;
  virtual void SetMinOrthoSize(float value) = 0;
  virtual float MaxOrthoSize() const = 0;
  virtual void SetMaxOrthoSize(float value) = 0;

  // ---- Owner ----
  // The component's scene object.
  virtual VornEngine::SceneObject* GameObject() const = 0;
};

}  // namespace Arbelt::QvHandles
