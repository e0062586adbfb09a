/*
 * Feeds the scene view model during a drag by turning window state into a pointer ray and a camera
 * transform and raising an event for each. On entry both are published before the base class
 * handles the drag, so its listeners find current values.
 */
#include "view_models/SceneView.h"

#include "core/Pointer.h"
#include "platform/graphics/Camera.h"
#include "view_models/ViewInput.h"

namespace Arbelt::DaRevadi::Views {

void SceneView::OnCreate() {
  View::OnCreate();
  if (QvCommon::RuntimeWindow* window = Window()) window->SetActivateOnAnyKey(true);
}

void SceneView::OnUpdate() {
  if (ViewInput* input = GetViewInput()) input->HandleInput();
}

void SceneView::OnDestroy() {
  View::OnDestroy();
  m_cameraTransform = nullptr;
}

void SceneView::UpdatePointer() {
  QvCommon::RuntimeWindow* window = Window();
  // Without a window or pointer the previous ray is kept, yet the event is still raised.
  if (QvCommon::Pointer* pointer = window ? window->Pointer() : nullptr) m_pointer = pointer->Ray();
  PointerChanged.Raise();
}

void SceneView::SetDropCursor() {
  Editor()->DragDrop()->SetCursor(CanDropExternalObjects() ? QvCommon::KnownCursor::DropAllowed
                                                           : QvCommon::KnownCursor::DropNotAllowed);
}

void SceneView::OnDragEnter(VornEngine::UI::PointerEventData& pointer) {
  UpdatePointer();
  VornEngine::Camera* camera = Window() ? Window()->Camera() : nullptr;
  m_cameraTransform = camera ? camera->Transform() : nullptr;
  CameraTransformChanged.Raise();
  View::OnDragEnter(pointer);
  if (CanDropExternalObjects()) Editor()->DragDrop()->SetCursor(QvCommon::KnownCursor::DropAllowed);
}

void SceneView::OnDrag(VornEngine::UI::PointerEventData& pointer) {
  UpdatePointer();
  View::OnDrag(pointer);
  // Runs after the base call, so the cursor reflects what handling this step decided.
  SetDropCursor();
}

}  // namespace Arbelt::DaRevadi::Views
