#include "editor_shell/SceneView.h"

#include "core/QvEComponent.h"
#include "editor_shell/SceneViewImpl.h"
#include "editor_shell/SceneViewInput.h"
#include "editor_shell/SelectionComponentState.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/SceneWindowParts.h"

namespace Arbelt::DaRevadi {

void SceneView::AwakeOverride() {
  SetActivateOnAnyKey(true);
  SetWindowType(QvCommon::RuntimeWindowType::Scene);
  RuntimeCameraWindow::AwakeOverride();
  AddSceneComponent();
}

void SceneView::OnDestroyOverride() {
  if (VornEngine::SceneObject* parts = m_sceneComponentParts.Get()) VornEngine::Object::Destroy(parts);
  RuntimeCameraWindow::OnDestroyOverride();
}

// Made here, not in the window's template: a template's plain transforms go under the workspace's components root,
// out of the window's reach, and the component must bind to this window before anything asks the window for it
// (the settings service does as soon as the window is made).
void SceneView::AddSceneComponent() {
  if (!Editor() || SceneObject()->GetComponentInChildren<QvCommon::RuntimeSelectionComponent>(true)) return;
  VornEngine::SceneObject* parts = QvHandles::SceneWindowParts::CreateHolder();
  if (VornEngine::Camera* camera = Camera()) parts->Transform()->SetParent(camera->Transform()->Parent(), false);
  parts->AddComponent<QvHandles::RuntimeSceneComponent>();
  // The tools switch the window's picking off through these switches: without them a tap in an element mode both
  // picked the element and selected the object under it, which dropped the element selection again.
  parts->AddComponent<QvCommon::SelectionComponentState>();
  // Every part is bound before it wakes: left to itself a part takes the editor's first Scene window, so a second
  // window's box selection, grid and gizmo served the first one.
  for (auto* part : parts->GetComponentsInChildren<QvCommon::QvEComponent>(true)) part->SetWindow(this);
  parts->SetActive(true);
  m_sceneComponentParts = parts;
}

void SceneView::OnFirstFrame() { OnFirstFrameOverride(); }

void SceneView::OnFirstFrameOverride() {
  if (!m_addsInputAndDropTarget) return;
  VornEngine::SceneObject* object = SceneObject();
  if (!object->GetComponent<SceneViewInput>()) object->AddComponent<SceneViewInput>();
  if (!object->GetComponent<SceneViewImpl>()) object->AddComponent<SceneViewImpl>();
}

}  // namespace Arbelt::DaRevadi
