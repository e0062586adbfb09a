/*
 * Checks duplicate before delete on each update, both acting on the current selection.
 */
#include "editor_shell/SceneViewInput.h"

namespace Arbelt::DaRevadi {

void SceneViewInput::UpdateOverride() {
  if (DuplicateAction()) Editor()->Duplicate(SelectedObjects());
  if (DeleteAction()) Editor()->Delete(SelectedObjects());
}

}  // namespace Arbelt::DaRevadi
