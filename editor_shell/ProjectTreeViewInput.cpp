/*
 * Runs the base update first, then passes the pressed hot keys to the window.
 */
#include "editor_shell/ProjectTreeViewInput.h"

namespace Arbelt::DaRevadi {

void ProjectTreeViewInput::UpdateOverride() {
  BaseViewInput<ProjectTreeView>::UpdateOverride();
  if (DeleteAction()) View()->DeleteSelectedItems();
  if (SelectAllAction()) View()->SelectAll();
}

}  // namespace Arbelt::DaRevadi
