/*
 * Sets the window up in two steps: waking sets its type and checks the list template, and the
 * first frame finds or adds the logic and input components. Until then m_impl is empty and the
 * forwarded commands do nothing.
 */
#include "editor_shell/ProjectFolderView.h"

#include "editor_shell/ProjectFolderViewImpl.h"
#include "editor_shell/ProjectFolderViewInput.h"
#include "platform/engine/Debug.h"

namespace Arbelt::DaRevadi {

void ProjectFolderView::AwakeOverride() {
  // Set before the base class wakes, so that it already finds the type.
  SetWindowType(QvCommon::RuntimeWindowType::ProjectFolder);
  RuntimeWindow::AwakeOverride();
  if (!ListBoxPrefab) VornEngine::Debug::LogError("Set ListBoxPrefab field");
}

void ProjectFolderView::OnFirstFrame() {
  m_impl = SceneObject()->GetComponent<ProjectFolderViewImpl>();
  if (!m_impl) m_impl = SceneObject()->AddComponent<ProjectFolderViewImpl>();
  if (!SceneObject()->GetComponent<ProjectFolderViewInput>()) SceneObject()->AddComponent<ProjectFolderViewInput>();
}

void ProjectFolderView::SelectAll() {
  if (ProjectFolderViewImpl* impl = m_impl.Get()) impl->SelectAll();
}

void ProjectFolderView::DeleteSelectedItems() {
  if (ProjectFolderViewImpl* impl = m_impl.Get()) impl->DeleteSelectedItems();
}

}  // namespace Arbelt::DaRevadi
