#pragma once
// Places new objects in the edited scene (registered for undo, selected on request) and gives the scene's selection
// component.

#include "platform/engine/Vector3.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::QvCommon {
class IRuntimeSelectionComponent;
}

namespace Arbelt::DaRevadi::Models {

class IPlacementModel {
 public:
  virtual ~IPlacementModel() = default;

  // The selection component of the active scene window, or none.
  virtual QvCommon::IRuntimeSelectionComponent* GetSelectionComponent() = 0;
  virtual void AddGameObjectToScene(VornEngine::SceneObject* object, bool select) = 0;
  virtual void AddGameObjectToScene(VornEngine::SceneObject* object, const VornEngine::Vector3& pivot, bool select) = 0;
};

}  // namespace Arbelt::DaRevadi::Models
