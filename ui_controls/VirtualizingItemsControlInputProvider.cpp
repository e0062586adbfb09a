/*
 * Answers the items control's key queries through Tapwell: GetKey for the two selection modifiers,
 * GetKeyDown for the one-shot commands. Key settings are read on every call, so a changed key
 * applies from the next query.
 */
#include "ui_controls/VirtualizingItemsControlInputProvider.h"

#include "core/Tapwell.h"

namespace Arbelt::UIControls {

using QvCommon::Tapwell;

bool VirtualizingItemsControlInputProvider::IsFunctionalButtonPressed() const {
  return Tapwell::GetKey(MultiselectKey);
}
bool VirtualizingItemsControlInputProvider::IsFunctional2ButtonPressed() const {
  return Tapwell::GetKey(RangeselectKey);
}
bool VirtualizingItemsControlInputProvider::IsSelectAllButtonDown() const { return Tapwell::GetKeyDown(SelectAllKey); }
bool VirtualizingItemsControlInputProvider::IsDeleteButtonDown() const { return Tapwell::GetKeyDown(DeleteKey); }

}  // namespace Arbelt::UIControls
