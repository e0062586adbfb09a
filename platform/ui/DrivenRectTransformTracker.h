#pragma once
// What one driver (a layout group, a fitter) currently drives, so it can let go of all of it at once. A copy
// starts empty: a cloned driver drives nothing until it lays out itself.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/DrivenTransformProperties.h"

namespace VornEngine::UI {

class RectTransform;

class DrivenRectTransformTracker {
 public:
  DrivenRectTransformTracker() = default;
  DrivenRectTransformTracker(const DrivenRectTransformTracker&) {}
  DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) { return *this; }

  // Records the driver on the rectangle, adding to what the same driver already drives there.
  void Add(Object& driver, RectTransform& rect, DrivenTransformProperties properties);
  // Every rectangle still driven by its driver is released.
  void Clear();

 private:
  Ref<Object> m_driver;
  std::vector<Ref<RectTransform>> m_tracked;
};

}  // namespace VornEngine::UI
