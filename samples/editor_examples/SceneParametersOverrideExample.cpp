#include "samples/editor_examples/SceneParametersOverrideExample.h"

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/SceneGizmo.h"
#include "ui_controls/Region.h"
#include "ui_controls/Tab.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::IWindowManager;

void SceneParametersOverrideExample::SetupScene(VornEngine::Transform* window) {
  auto* runtimeWindow = window ? window->SceneObject()->GetComponent<Arbelt::QvCommon::RuntimeWindow>() : nullptr;
  if (runtimeWindow == nullptr) return;
  auto* scene = runtimeWindow->IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>();
  if (scene == nullptr) return;

  scene->SetPivot({5.0f, 0.0f, 0.0f});
  scene->SetCameraPosition({20.0f, 0.0f, 0.0f});
  scene->SetIsOrthographic(true);

  if (auto* move = scene->PositionHandle()) move->GridSize = 2.0f;
  if (auto* rotate = scene->RotationHandle()) rotate->GridSize = 5.0f;
  scene->SetSizeOfGrid(2.0f);
  scene->SetIsScaleHandleEnabled(false);

  scene->SetIsSceneGizmoEnabled(true);
  scene->SetIsBoxSelectionEnabled(false);
  scene->SetCanSelect(true);
  scene->SetCanSelectAll(true);
  scene->SetCanRotate(true);
  scene->SetCanPan(false);
  scene->SetCanZoom(true);

  if (Arbelt::UIControls::Tab* tab = Arbelt::UIControls::Region::FindTab(window)) tab->SetCanClose(false);

  if (Arbelt::QvHandles::SceneGizmo* gizmo = scene->SceneGizmo()) {
    gizmo->Anchor = {1.0f, 1.0f};
    gizmo->PivotPoint = {1.0f, 1.0f};
  }
  if (VornEngine::UI::RectTransform* gizmoRect = scene->SceneGizmoTransform()) {
    gizmoRect->SetAnchorMax({1.0f, 0.0f});
    gizmoRect->SetAnchorMin({1.0f, 0.0f});
    gizmoRect->SetPivot({1.0f, 0.0f});
  }
}

void SceneParametersOverrideExample::OnEditorExist() {
  EditorExtension::OnEditorExist();
  auto* windows = Arbelt::QvCommon::IOC::Resolve<IWindowManager>();
  if (windows == nullptr) return;
  // Bound to this component, so a layout after it went does not reach it.
  m_afterLayout = windows->AfterLayout().Subscribe(
      VornEngine::Delegate<void(IWindowManager*)>::Bind(this, &SceneParametersOverrideExample::OnAfterLayout));
  m_windowCreated = windows->WindowCreated().Subscribe(
      VornEngine::Delegate<void(VornEngine::Transform*)>::Bind(this, &SceneParametersOverrideExample::OnWindowCreated));
}

void SceneParametersOverrideExample::OnAfterLayout(IWindowManager* windows) {
  if (windows == nullptr) return;
  for (VornEngine::Transform* window : windows->GetWindows("Scene")) SetupScene(window);
}

void SceneParametersOverrideExample::OnEditorClosed() {
  EditorExtension::OnEditorClosed();
  Unsubscribe();
}

void SceneParametersOverrideExample::OnDestroy() {
  Unsubscribe();
  EditorExtension::OnDestroy();
}

void SceneParametersOverrideExample::Unsubscribe() {
  m_afterLayout.Reset();
  m_windowCreated.Reset();
}

}  // namespace Tavrin::Samples
