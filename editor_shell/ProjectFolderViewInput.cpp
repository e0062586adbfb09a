/*
 * After the base update, forwards the select-all and delete actions to the folder view.
 */
#include "editor_shell/ProjectFolderViewInput.h"

namespace Arbelt::DaRevadi {

void ProjectFolderViewInput::UpdateOverride() {
  BaseViewInput<ProjectFolderView>::UpdateOverride();
  if (SelectAllAction()) View()->SelectAll();
  if (DeleteAction()) View()->DeleteSelectedItems();
}

}  // namespace Arbelt::DaRevadi
