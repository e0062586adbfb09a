/*
 * Turns a derived driver's touch actions into per-frame gesture flags and keeps the camera state
 * they are measured against. StartDriver must have returned true before ReadGesture is called,
 * since that uses the editor without a check. The start flags depend on the previous frame, so
 * ReadGesture belongs once in each frame.
 */
#include "scene_view/TouchSceneDriver.h"

#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "scene_view/FocusMode.h"
#include "scene_view/RuntimeSceneComponent.h"

namespace Arbelt::QvHandles {

RuntimeSceneComponent* TouchSceneDriver::SceneComponent() const {
  return dynamic_cast<RuntimeSceneComponent*>(Component());
}

bool TouchSceneDriver::StartDriver() {
  RuntimeSelectionInputBase::OnFirstFrame();
  RuntimeSceneComponent* scene = SceneComponent();
  if (!scene || !Editor()) return false;
  m_defaultCameraPosition = scene->CameraPosition();
  m_defaultPivot = scene->Pivot();
  m_activeWindowChanged = VornEngine::ScopedConnection(
      Editor()->ActiveWindowChanged().Subscribe([this](QvCommon::RuntimeWindow*) { OnActiveWindowChanged(); }));
  return true;
}

void TouchSceneDriver::OnDestroy() {
  RuntimeSelectionInputBase::OnDestroy();
  m_activeWindowChanged.Reset();
  m_focus.Reset();
  m_modeChanged.Reset();
  m_resetPosition.Reset();
}

TouchSceneDriver::Gesture TouchSceneDriver::ReadGesture() {
  Gesture gesture{};
  gesture.zoom = ZoomAction();
  // Compared before m_zoom is overwritten: a pinch held for three frames reports a start only in
  // the first.
  gesture.zoomStarted = gesture.zoom && !m_zoom;
  m_zoom = gesture.zoom;
  gesture.pan = PanAction();
  gesture.panStarted = gesture.pan && !m_pan;
  // With pan false, this marks the frame in which a pan ended.
  gesture.wasPanning = m_pan;
  m_pan = gesture.pan;
  gesture.rotate = RotateAction();
  gesture.orbit = OrbitAction();
  gesture.move = MoveAction();
  QvCommon::RuntimeTools* tools = Editor()->Tools();
  const bool wasViewing = tools->IsViewing();
  // Move is left out, so moving alone does not count as viewing.
  const bool viewing = gesture.pan || gesture.rotate || gesture.orbit || gesture.zoom;
  tools->SetIsViewing(viewing);
  // Only the step into viewing takes a snapshot; going straight from pan to rotate keeps the
  // earlier one.
  if (!wasViewing && viewing) ResetCameraTransformChanged();
  return gesture;
}

void TouchSceneDriver::ResetCameraTransformChanged() {
  RuntimeSceneComponent* scene = SceneComponent();
  if (!scene) return;
  m_prevPivot = scene->Pivot();
  m_prevCameraPosition = scene->CameraPosition();
  m_cameraTransformChanged = false;
}

void TouchSceneDriver::OnActiveWindowChanged() {
  RuntimeSceneComponent* scene = SceneComponent();
  if (!scene) return;
  // m_isActive still tells the state before the change. With the flag cleared, a pinch that is
  // still held counts as a new start in the next ReadGesture.
  if (m_isActive) m_zoom = false;
  m_isActive = scene->IsWindowActive();
}

void TouchSceneDriver::OnFocus() {
  if (RuntimeSceneComponent* scene = SceneComponent()) scene->Focus(FocusMode::Selected);
}

void TouchSceneDriver::OnResetPosition() {
  RuntimeSceneComponent* scene = SceneComponent();
  if (!scene) return;
  scene->SetSecondaryPivot(m_defaultPivot);
  scene->SetPivot(m_defaultPivot);
  scene->SetCameraPosition(m_defaultCameraPosition);
}

}  // namespace Arbelt::QvHandles
