/*
 * Tests a pointer id against the two accepted values; ids such as 1 or -2 give false.
 */
#include "ui_controls/PointerEventDataExtensions.h"

#include "platform/ui/PointerEventData.h"

namespace Arbelt::UIControls {

bool PointerEventDataExtensions::IsDefaultPointerId(const VornEngine::UI::PointerEventData& eventData) {
  return eventData.PointerId() == -1 || eventData.PointerId() == 0;
}

}  // namespace Arbelt::UIControls
