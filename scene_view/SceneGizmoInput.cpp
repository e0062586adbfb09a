#include "scene_view/SceneGizmoInput.h"

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/SceneGizmo.h"

namespace Arbelt::QvHandles {

void SceneGizmoInput::OnFirstFrame() {
  if (!m_sceneGizmo) m_sceneGizmo = SceneObject()->GetComponent<SceneGizmo>();
  if (m_sceneGizmo) m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(m_sceneGizmo->Editor());
}

void SceneGizmoInput::OnUpdate() {
  if (!m_sceneGizmo || !m_editor || !m_editor->Input()) return;
  if (!m_editor->Input()->GetPointerUp(0)) return;
  // The gizmo only holds a selection while its window is active and hovered, so only a press that another active
  // window owns is kept from it.
  QvCommon::RuntimeWindow* window = m_sceneGizmo->Window();
  QvCommon::RuntimeWindow* active = m_editor->ActiveWindow();
  if (window && active != window && window->IsPointerOver()) return;
  m_sceneGizmo->Click();
}

}  // namespace Arbelt::QvHandles
