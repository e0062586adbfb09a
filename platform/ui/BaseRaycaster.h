#pragma once
// Something the event system casts pointer positions against: it appends its hits and says how its hits rank
// against other ray casters' (event camera depth, then sort-order and render-order priority). Ray casters count
// while enabled, also those added at run time.

#include <climits>
#include <vector>

#include "platform/ui/UIBehaviour.h"

namespace VornEngine {
class Camera;
}

namespace VornEngine::UI {

class PointerEventData;
struct RaycastResult;

class BaseRaycaster : public UIBehaviour {
 public:
  // ---- Casting ----
  // Appends this ray caster's hits under the pointer's position, topmost first; never clears the list.
  virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
  // Whether this ray caster or an enabled one below it in the hierarchy hits something under the pointer: a canvas
  // nested in a screen's (an open drop-down's list and the blocker behind it) is part of that screen. The hits are
  // appended to the list as Raycast does.
  bool HitsWithNested(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList);

  // ---- Ranking ----
  // The camera its hits are seen through; null for an overlay.
  virtual Camera* EventCamera() const = 0;
  virtual int SortOrderPriority() const { return INT_MIN; }
  virtual int RenderOrderPriority() const { return INT_MIN; }

 protected:
  BaseRaycaster() = default;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace VornEngine::UI
