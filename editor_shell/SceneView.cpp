#include "editor_shell/SceneView.h"

#include "editor_shell/SceneViewImpl.h"
#include "editor_shell/SceneViewInput.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void SceneView::AwakeOverride() {
  SetActivateOnAnyKey(true);
  SetWindowType(QvCommon::RuntimeWindowType::Scene);
  RuntimeCameraWindow::AwakeOverride();
}

void SceneView::OnFirstFrame() { OnFirstFrameOverride(); }

void SceneView::OnFirstFrameOverride() {
  VornEngine::SceneObject* object = SceneObject();
  if (!object->GetComponent<SceneViewInput>()) object->AddComponent<SceneViewInput>();
  if (!object->GetComponent<SceneViewImpl>()) object->AddComponent<SceneViewImpl>();
}

}  // namespace Arbelt::DaRevadi
