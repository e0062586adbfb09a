#pragma once
// The placement service the editor's windows and commands share. It registers itself as the fallback
// IPlacementModel while it lives, unless another one is.

#include "platform/engine/Behaviour.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::DaRevadi::Models {

class PlacementModel : public VornEngine::ScriptBehaviour, public IPlacementModel {
 public:
  // Throws InvalidOperationException without a camera transform or a selection component to take the pivot from.
  VornEngine::Plane GetDragPlane(VornEngine::Transform* cameraTransform) override;
  VornEngine::Plane GetDragPlane(const VornEngine::Vector3& normal, const VornEngine::Vector3& point) override;
  bool GetPointOnDragPlane(const VornEngine::Plane& plane, const VornEngine::Ray& ray,
                           VornEngine::Vector3& point) override;
  bool GetHitPoint(const VornEngine::Ray& ray, VornEngine::Vector3& point) override;
  // The active window's own scene component, else the Scene window's selection component.
  QvCommon::IRuntimeSelectionComponent* GetSelectionComponent() override;
  // At the secondary pivot (the origin without a selection component).
  void AddGameObjectToScene(VornEngine::SceneObject* object, bool select) override;
  // In the hierarchy as the last root, exposed, active and registered as created; selected only when asked and the
  // selection component allows it.
  void AddGameObjectToScene(VornEngine::SceneObject* object, const VornEngine::Vector3& pivot, bool select) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Arbelt::DaRevadi::Models
