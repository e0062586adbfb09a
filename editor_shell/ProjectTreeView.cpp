/*
 * Adds the logic and hot key components to the window on its first frame and passes select-all and
 * delete on to the logic.
 */
#include "editor_shell/ProjectTreeView.h"

#include "editor_shell/ProjectTreeViewImpl.h"
#include "editor_shell/ProjectTreeViewInput.h"
#include "platform/engine/Debug.h"

namespace Arbelt::DaRevadi {

void ProjectTreeView::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::ProjectTree);
  RuntimeWindow::AwakeOverride();
  if (!TreeViewPrefab) VornEngine::Debug::LogError("TreeViewPrefab is null");
}

void ProjectTreeView::OnFirstFrame() {
  // Until this has run m_impl is empty, so SelectAll and DeleteSelectedItems do nothing.
  m_impl = SceneObject()->GetComponent<ProjectTreeViewImpl>();
  if (!m_impl) m_impl = SceneObject()->AddComponent<ProjectTreeViewImpl>();
  if (!SceneObject()->GetComponent<ProjectTreeViewInput>()) SceneObject()->AddComponent<ProjectTreeViewInput>();
}

void ProjectTreeView::SelectAll() {
  if (ProjectTreeViewImpl* impl = m_impl.Get()) impl->SelectAll();
}

void ProjectTreeView::DeleteSelectedItems() {
  if (ProjectTreeViewImpl* impl = m_impl.Get()) impl->DeleteSelectedItems();
}

}  // namespace Arbelt::DaRevadi
