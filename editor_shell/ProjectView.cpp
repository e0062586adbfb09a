/*
 * Sets the window type before the base class wakes, and on the first frame adds the logic
 * component unless it is already there.
 */
#include "editor_shell/ProjectView.h"

#include "editor_shell/ProjectViewImpl.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void ProjectView::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Project);
  RuntimeWindow::AwakeOverride();
}

void ProjectView::OnFirstFrame() {
  if (!SceneObject()->GetComponent<ProjectViewImpl>()) SceneObject()->AddComponent<ProjectViewImpl>();
}

}  // namespace Arbelt::DaRevadi
