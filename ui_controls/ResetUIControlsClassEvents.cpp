#include "ui_controls/ResetUIControlsClassEvents.h"

#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::UIControls {

void ResetUIControlsClassEvents() { VirtualizingItemContainer::ResetClassEvents(); }

}  // namespace Arbelt::UIControls
