/*
 * Turns the hot keys into calls on the view and the editor. The checks are independent, so one
 * update can run several.
 */
#include "editor_shell/HierarchyViewInput.h"

namespace Arbelt::DaRevadi {

void HierarchyViewInput::UpdateOverride() {
  if (SelectAllAction()) View()->SelectAll();
  if (DuplicateAction()) Editor()->Duplicate(SelectedObjects());
  if (DeleteAction()) Editor()->Delete(SelectedObjects());
}

}  // namespace Arbelt::DaRevadi
