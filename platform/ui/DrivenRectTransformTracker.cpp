/*
 * Claims rectangles for one driver and later releases them together, skipping those that no longer
 * exist.
 */
#include "platform/ui/DrivenRectTransformTracker.h"

#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

void DrivenRectTransformTracker::Add(Object& driver, RectTransform& rect, DrivenTransformProperties properties) {
  m_driver = &driver;
  if (rect.DrivenByObject() == &driver) {
    // SetDriven gets the merged set, so SizeDeltaX survives when SizeDeltaY is added.
    properties |= rect.DrivenProperties();
  } else {
    m_tracked.emplace_back(&rect);
  }
  rect.SetDriven(&driver, properties);
}

void DrivenRectTransformTracker::Clear() {
  for (const Ref<RectTransform>& rect : m_tracked) {
    if (rect) rect->ClearDriven(m_driver.Get());
  }
  m_tracked.clear();
}

}  // namespace VornEngine::UI
