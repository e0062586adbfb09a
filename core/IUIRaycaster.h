#pragma once
// The editor UI's ray caster: UI hits under the editor's pointer, whatever ray casters the editor's canvases use.

#include <vector>

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace VornEngine {
class Camera;
}

namespace Arbelt::QvCommon {

class IUIRaycaster {
 public:
  virtual ~IUIRaycaster() = default;

  virtual VornEngine::Camera* eventCamera() const = 0;
  // Cast at the editor input's pointer position (index 0).
  virtual void Raycast(std::vector<VornEngine::UI::RaycastResult>& results) = 0;
  // The same with the caller's record, whose position is overwritten.
  virtual void Raycast(VornEngine::UI::PointerEventData& eventData,
                       std::vector<VornEngine::UI::RaycastResult>& results) = 0;
  virtual void AddRaycaster(VornEngine::UI::BaseRaycaster* raycaster) = 0;
  virtual void RemoveRaycaster(VornEngine::UI::BaseRaycaster* raycaster) = 0;
};

}  // namespace Arbelt::QvCommon
