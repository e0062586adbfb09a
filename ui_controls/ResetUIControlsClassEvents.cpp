/*
 * Clears static events type by type, mostly through each type's own reset. Statics outlive the
 * controls that subscribed to them, so a new class-wide event needs clearing here or in one of
 * these resets.
 */
#include "ui_controls/ResetUIControlsClassEvents.h"

#include "ui_controls/ItemContainer.h"
#include "ui_controls/Region.h"
#include "ui_controls/Resizer.h"
#include "ui_controls/Tab.h"
#include "ui_controls/TreeViewItem.h"
#include "ui_controls/TreeViewItemContainerData.h"
#include "ui_controls/VirtualizingItemContainer.h"

namespace Arbelt::UIControls {

void ResetUIControlsClassEvents() {
  VirtualizingItemContainer::ResetClassEvents();
  ItemContainer::ResetClassEvents();
  TreeViewItem::ParentChanged.Clear();
  Tab::ResetClassState();
  Region::ResetClassEvents();
  Resizer::ResetClassEvents();
  TreeViewItemContainerData::ResetClassEvents();
}

}  // namespace Arbelt::UIControls
