/*
 * Applies a fixed set of view, handle and input settings to one Scene window. SetupScene goes from
 * the window's transform to its RuntimeWindow, resolves the scene component from that window's own
 * container, and then sets everything through it, so other windows keep their settings.
 */
#include "samples/editor_examples/SceneParametersOverrideExample.h"

#include "core/RuntimeWindow.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/SceneGizmo.h"
#include "ui_controls/Region.h"
#include "ui_controls/Tab.h"

namespace Tavrin::Samples {

void SceneParametersOverrideExample::SetupScene(VornEngine::Transform* window) {
  auto* runtimeWindow = window ? window->SceneObject()->GetComponent<Arbelt::QvCommon::RuntimeWindow>() : nullptr;
  if (runtimeWindow == nullptr) return;
  auto* scene = runtimeWindow->IOCContainer().Resolve<Arbelt::QvHandles::IRuntimeSceneComponent>();
  if (scene == nullptr) return;

  // Pivot and camera differ only in x, by 15 units, which puts the line between them along the x
  // axis.
  scene->SetPivot({5.0f, 0.0f, 0.0f});
  scene->SetCameraPosition({20.0f, 0.0f, 0.0f});
  scene->SetIsOrthographic(true);

  // The handles, the tab and the gizmo are each optional; a missing one skips only its own
  // settings.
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
    // Both anchors and the pivot share one corner, so the gizmo keeps its size and stays against
    // that corner when the window is resized.
    gizmoRect->SetAnchorMax({1.0f, 0.0f});
    gizmoRect->SetAnchorMin({1.0f, 0.0f});
    gizmoRect->SetPivot({1.0f, 0.0f});
  }
}

}  // namespace Tavrin::Samples
