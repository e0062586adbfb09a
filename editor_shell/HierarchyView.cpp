/*
 * Sets up the window: waking fixes its type and checks the prefab, and the first frame finds or
 * adds the logic and input components. SelectAll does nothing before that frame.
 */
#include "editor_shell/HierarchyView.h"

#include "editor_shell/HierarchyViewImpl.h"
#include "editor_shell/HierarchyViewInput.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void HierarchyView::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Hierarchy);
  RuntimeWindow::AwakeOverride();
  // Only reported here; HierarchyViewImpl checks again and stays idle.
  if (!TreeViewPrefab) VornEngine::Debug::LogError("Set TreeViewPrefab field");
}

void HierarchyView::OnFirstFrame() {
  m_impl = SceneObject()->GetComponent<HierarchyViewImpl>();
  if (!m_impl) m_impl = SceneObject()->AddComponent<HierarchyViewImpl>();
  if (!SceneObject()->GetComponent<HierarchyViewInput>()) SceneObject()->AddComponent<HierarchyViewInput>();
}

void HierarchyView::SelectAll() {
  if (HierarchyViewImpl* impl = m_impl.Get()) impl->SelectAll();
}

}  // namespace Arbelt::DaRevadi
