#pragma once
// Places new objects in the edited scene (registered for undo, selected on request), gives the plane a dragged
// object moves on, the points on it and under the pointer, and the scene's selection component.

#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class SceneObject;
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class IRuntimeSelectionComponent;
}

namespace Arbelt::DaRevadi::Models {

class IPlacementModel {
 public:
  virtual ~IPlacementModel() = default;

  // Through the scene pivot's secondary pivot; vertical and facing the camera while the camera is level.
  virtual VornEngine::Plane GetDragPlane(VornEngine::Transform* cameraTransform) = 0;
  virtual VornEngine::Plane GetDragPlane(const VornEngine::Vector3& normal, const VornEngine::Vector3& point) = 0;
  // False and the zero vector when the ray misses the plane.
  virtual bool GetPointOnDragPlane(const VornEngine::Plane& plane, const VornEngine::Ray& ray,
                                   VornEngine::Vector3& point) = 0;
  // The first collider hit; false and the zero vector without one.
  virtual bool GetHitPoint(const VornEngine::Ray& ray, VornEngine::Vector3& point) = 0;
  // The selection component of the active scene window, or none.
  virtual QvCommon::IRuntimeSelectionComponent* GetSelectionComponent() = 0;
  virtual void AddGameObjectToScene(VornEngine::SceneObject* object, bool select) = 0;
  virtual void AddGameObjectToScene(VornEngine::SceneObject* object, const VornEngine::Vector3& pivot, bool select) = 0;
};

}  // namespace Arbelt::DaRevadi::Models
