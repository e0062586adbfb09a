/*
 * Turns touches into camera navigation and picking for one scene window. On each late update the
 * drag state is settled first, since the action queries depend on it; then the gesture is read,
 * camera movement is checked, a released tap may select, and Navigate applies the gesture to the
 * scene. The bar feeds in through OnModeChanged, which stores the mode the queries test and
 * switches box selection on or off.
 */
#include "scene_view/MobileSceneInput.h"

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/ITouchInput.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/FocusMode.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/SceneControlsLayout.h"
#include "scene_view/ZoomTowardsPointer.h"

namespace Arbelt::QvHandles {

using Mode = MobileSceneControlsMode;
using VornEngine::TouchPhase;
using VornEngine::Vector2;
using VornEngine::Vector3;

// ---- Engine steps ----

void MobileSceneInput::OnFirstFrame() {
  // Nothing below runs, and no bar is placed, unless the driver could start.
  if (!StartDriver()) return;
  RuntimeSceneComponent* scene = SceneComponent();
  if (!m_sceneControls) {
    if (VornEngine::SceneObject* copy = PlaceSceneControlsTemplate(scene->Window())) {
      m_sceneControls = copy->GetComponent<MobileSceneControls>();
    }
  }
  // Both a bar set in the scene and a freshly placed copy pass through here. The current mode is
  // read as well as subscribed to, because the bar may already be in another mode than the
  // default.
  if (MobileSceneControls* controls = m_sceneControls.Get()) {
    SubscribeBar(*controls, [this](Mode mode) { OnModeChanged(mode); });
    m_mode = controls->CurrentMode();
  }
  // One-finger drags outside rectangle selection navigate, so they must not also draw a rectangle.
  OnModeChanged(m_mode);
}

void MobileSceneInput::OnLateUpdate() {
  RuntimeSceneComponent* scene = SceneComponent();
  QvCommon::IQvE* editor = Editor();
  if (!scene || !editor) return;
  if (MobileSceneControls* controls = m_sceneControls.Get()) {
    // Done before the early return below, so the bar follows the projection even while the window
    // is inactive or a tool is in use. The comparison avoids setting an unchanged value.
    if (controls->IsOrthographicMode() != scene->IsOrthographic()) {
      controls->SetIsOrthographicMode(scene->IsOrthographic());
    }
  }
  QvCommon::RuntimeTools* tools = editor->Tools();
  if (!scene->IsWindowActive() || tools->ActiveTool()) {
    // A touch that is still down does not resume afterwards: BeginDrag needs a touch in its Began
    // phase, so the finger has to be lifted and put down again.
    m_isDragging = false;
    return;
  }

  // A drag begins and ends in different frames, as only one of the two tests runs per frame.
  if (m_isDragging) {
    if (EndDrag()) m_isDragging = false;
  } else if (BeginDrag()) {
    m_isDragging = true;
  }

  const Gesture gesture = ReadGesture();
  // A pan's last step shows only in the frame the finger lifts, when panning has already ended.
  if (!m_cameraTransformChanged) DetectCameraMoved(gesture.pan || gesture.wasPanning);

  BeginSelectAction();
  const bool released = SelectAction();
  // A release selects only if no movement has been detected, this frame's check included; that is
  // why the check comes before it.
  if (released && !m_cameraTransformChanged) SelectGO();

  Navigate(gesture.zoomStarted, gesture.panStarted, gesture.rotate, gesture.orbit, gesture.move);
}

// Turning by more than about 2.6 degrees, changing the distance to the pivot or panning by more than 0.01 units
// makes the touch a navigation rather than a tap.
void MobileSceneInput::DetectCameraMoved(bool panning) {
  RuntimeSceneComponent* scene = SceneComponent();
  const Vector3 before = m_prevPivot - m_prevCameraPosition;
  const Vector3 now = scene->Pivot() - scene->CameraPosition();
  // The length test catches zooming, the direction test turning. Moving camera and pivot together
  // changes neither, so panning needs the position test below.
  if (!VornEngine::Mathf::Approximately(before.Magnitude(), now.Magnitude()) ||
      Vector3::Dot(before.Normalized(), now.Normalized()) < 0.999f) {
    m_cameraTransformChanged = true;
  }
  // Compares squared lengths: a shift of 0.02 gives 0.0004 and counts, one of 0.005 gives 0.000025
  // and does not.
  if (panning && (m_prevCameraPosition - scene->CameraPosition()).SqrMagnitude() > 0.0001f) {
    m_cameraTransformChanged = true;
  }
}

// The first matching branch wins: zoom, then pan, rotate and orbit. Move has no branch of its own
// and only adds forward flight to a rotation.
void MobileSceneInput::Navigate(bool zoomStarted, bool panStarted, bool rotate, bool orbit, bool move) {
  RuntimeSceneComponent* scene = SceneComponent();
  if (m_zoom) {
    // Takes the finger distance at the start of the pinch as the baseline, so the first step is 0
    // instead of a jump from an older distance. Fingers then spreading from 200 to 240 pixels give
    // 40 * 0.005 = 0.2.
    if (zoomStarted) m_betweenTouches = BetweenTouches();
    const float amount = ZoomAxis() * ZoomSensitivity;
    if (m_mode != Mode::Orbit) {
      scene->Zoom(amount, ZoomTowardsPointer(*scene));
    } else {
      scene->Orbit(0, 0, amount);
    }
    scene->FreeMove({}, Vector3::zero, 0);
  } else if (m_pan) {
    const Vector3 point = Input()->GetPointerXY(0);
    // The start point must be set before the first Pan, which gets the same point in that frame.
    if (panStarted) scene->BeginPan(point);
    scene->Pan(point);
  } else if (rotate) {
    // Flying forward is the vertical move axis of FreeMove.
    const Vector3 forward = move ? Vector3{0, MoveSensitivity, 0} : Vector3::zero;
    // A drag of 40 pixels turns by 40 * 0.25 = 10 degrees.
    scene->FreeMove(RotateAxes() * RotateSensitivity, forward, 0);
  } else if (orbit) {
    const Vector2 axes = RotateAxes();
    scene->Orbit(axes.x * RotateSensitivity, axes.y * RotateSensitivity, 0);
    scene->FreeMove({}, Vector3::zero, 0);
  } else {
    scene->FreeMove({}, Vector3::zero, 0);
  }
}

// ---- Selection ----

void MobileSceneInput::BeginSelectAction() {
  // A touch outside the window never starts a selection.
  if (IsPointerOver()) RuntimeSelectionInputBase::BeginSelectAction();
}

void MobileSceneInput::SelectGO() {
  RuntimeSceneComponent* scene = SceneComponent();
  VornEngine::Object* activeTool = Editor()->Tools()->ActiveTool();
  // The box selection counts as an active tool too, but must not block picking in its own scene.
  if (activeTool && activeTool != scene->BoxSelection()) return;
  QvCommon::IRuntimeSelection* selection = scene->Selection();
  if (selection && selection->Enabled()) OnSelectGO();
}

void MobileSceneInput::OnBoxSelection(const std::vector<VornEngine::SceneObject*>& objects) {
  // The bar is cancelled before the base class handles the objects.
  if (MobileSceneControls* controls = m_sceneControls.Get()) controls->Cancel();
  RuntimeSelectionInputBase::OnBoxSelection(objects);
}

// ---- Queries ----

QvCommon::ITouchInput* MobileSceneInput::Touches() const { return Editor()->TouchInput(); }

bool MobileSceneInput::IsPointerOver() const {
  RuntimeSceneComponent* scene = SceneComponent();
  return scene && scene->Window() && scene->Window()->IsPointerOver();
}

bool MobileSceneInput::IsOneFingerAction() const {
  return IsPointerOver() && m_isDragging && Touches()->TouchCount() == 1;
}

// Reads the scene without a null test. The action queries therefore call it after
// IsOneFingerAction, which is false without a scene.
bool MobileSceneInput::IsPerspective() const { return !SceneComponent()->IsOrthographic(); }

bool MobileSceneInput::BeginDrag() const {
  return IsPointerOver() && Touches()->TouchCount() > 0 && Touches()->GetTouch(0).phase == TouchPhase::Began;
}

// Leaves out the pointer test on purpose of its callers' state: a finger lifted outside the window
// still ends the drag. The count is checked first, as there may be no touch 0 to read.
bool MobileSceneInput::EndDrag() const {
  if (Touches()->TouchCount() == 0) return true;
  const TouchPhase phase = Touches()->GetTouch(0).phase;
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Exactly two fingers: a third one ends the zoom, and one-finger actions do not apply either.
bool MobileSceneInput::ZoomAction() const {
  return IsPointerOver() && m_isDragging && Touches()->TouchCount() == 2;
}

bool MobileSceneInput::PanAction() const {
  // An orthographic view pans in every mode, which is why rotating, orbiting and moving ask for
  // perspective. Rectangle selection takes the finger for itself.
  return IsOneFingerAction() && (m_mode == Mode::Pan || !IsPerspective()) &&
         !SceneComponent()->IsBoxSelectionEnabled();
}

bool MobileSceneInput::RotateAction() const {
  return IsOneFingerAction() && m_mode == Mode::View && IsPerspective();
}

bool MobileSceneInput::OrbitAction() {
  return IsOneFingerAction() && m_mode == Mode::Orbit && IsPerspective();
}

bool MobileSceneInput::MoveAction() const {
  return IsOneFingerAction() && Touches()->GetTouch(0).tapCount == 2 && IsPerspective();
}

Vector2 MobileSceneInput::RotateAxes() const {
  if (Touches()->TouchCount() == 0) return {};
  return Touches()->GetTouch(0).deltaPosition;
}

// Has a side effect: each call moves the baseline, so a second call in the same frame would return
// 0. Only the distance counts; turning two fingers about each other gives no zoom.
float MobileSceneInput::ZoomAxis() {
  const Vector3 between = BetweenTouches();
  const float change = between.Magnitude() - m_betweenTouches.Magnitude();
  m_betweenTouches = between;
  return change;
}

Vector3 MobileSceneInput::BetweenTouches() const {
  if (Touches()->TouchCount() < 2) return Vector3::zero;
  const Vector2 d = Touches()->GetTouch(0).position - Touches()->GetTouch(1).position;
  return {d.x, d.y, 0};
}

// ---- Bar notifications ----

void MobileSceneInput::OnModeChanged(Mode mode) {
  m_mode = mode;
  // Every mode other than BoxSelection turns rectangle selection off, which PanAction relies on.
  if (RuntimeSceneComponent* scene = SceneComponent()) scene->SetIsBoxSelectionEnabled(mode == Mode::BoxSelection);
}

}  // namespace Arbelt::QvHandles
