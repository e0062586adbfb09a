/*
 * Turns touches into camera moves and selections, once per late update. A frame first settles
 * whether a drag is running, then reads the gesture, checks whether the camera has moved since the
 * press, lets a tap select, moves the camera, and on release resets for the next press. That order
 * matters: the gesture queries depend on m_isDragging, and selection must see the moved flags
 * before the release clears the camera's. The bar feeds in the mode through OnModeChanged, and
 * m_mode then decides what one finger does.
 */
#include "app/editing_screen/MobileSceneInputCustom.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/IInput.h"
#include "core/InputAxis.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "handles/BaseHandle.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "scene_view/FocusMode.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/SceneControlsLayout.h"
#include "scene_view/ZoomTowardsPointer.h"

namespace Arbelt::QvHandles {

using QvCommon::Tapwell;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// The modes in which a tap leaves the selection alone; SelectGO asks this.
bool IsWorkspaceMode(MobileSceneControlsCustom::Mode mode) {
  using Mode = MobileSceneControlsCustom::Mode;
  return mode == Mode::Sculpt || mode == Mode::Paint || mode == Mode::Render;
}

// A zero vector for a length of at most 1e-5, so a vanishing offset never counts as a turn.
Vector3 UnitOrZero(const Vector3& v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : Vector3::zero;
}

}  // namespace

void MobileSceneInputCustom::ToggleXray(bool on) {
  if (MobileSceneInputCustom* input = Instance.Get()) input->xRay = on;
}

// ---- Engine steps ----

// Known from creation on, so that the x-ray switch reaches a driver that has not had its first frame yet.
void MobileSceneInputCustom::OnCreate() { Instance = this; }

void MobileSceneInputCustom::OnFirstFrame() {
  if (!StartDriver()) return;
  // A bar set in the scene wins. If the template yields none either, m_mode keeps its initial
  // Orbit.
  if (!m_sceneControls) PlaceTemplateBar();
  if (MobileSceneControlsCustom* controls = m_sceneControls.Get()) {
    SubscribeBar(*controls, [this](Mode mode) { OnModeChanged(mode); });
    // Read once by hand, since a mode chosen before the subscription would not be reported through
    // it.
    m_mode = controls->CurrentMode();
  }
  SceneComponent()->SetIsBoxSelectionEnabled(false);
}

// The framework's template carries its own bar; only a copy holding this screen's bar is kept.
void MobileSceneInputCustom::PlaceTemplateBar() {
  VornEngine::SceneObject* copy = PlaceSceneControlsTemplate(SceneComponent()->Window());
  if (!copy) return;
  m_sceneControls = copy->GetComponent<MobileSceneControlsCustom>();
  if (!m_sceneControls) VornEngine::Object::Destroy(copy);
}

void MobileSceneInputCustom::OnLateUpdate() {
  // A press that began on the UI skips the whole step, so it neither moves the camera nor selects
  // anything.
  if (Tapwell::mouseStartedOverUI) return;
  if (Tapwell::GetMouseButtonDown(0)) handleMoved = false;
  // The bar is always shown in its perspective layout.
  if (MobileSceneControlsCustom* controls = m_sceneControls.Get(); controls && controls->IsOrthographicMode()) {
    controls->SetIsOrthographicMode(false);
  }
  RuntimeSceneComponent* scene = SceneComponent();
  QvCommon::IQvE* editor = Editor();
  if (!scene || !editor) return;
  if (!scene->IsWindowActive()) {
    m_isDragging = false;
    return;
  }
  QvCommon::RuntimeTools* tools = editor->Tools();
  // While a tool is active the camera drag is off, and with it every gesture below. Once the tool
  // lets go, the camera stays put until BeginDrag sees a new press.
  if (tools->ActiveTool()) {
    m_isDragging = false;
    // Kept until the next press: the handle has ended its drag by the frame of the release.
    handleMoved = GetHandleMoved();
  } else if (m_isDragging) {
    if (EndDrag()) m_isDragging = false;
  } else if (BeginDrag()) {
    m_isDragging = true;
  }

  // Read after the drag state is settled: the pan, rotate, orbit and zoom queries all return false
  // unless m_isDragging is set.
  const Gesture gesture = ReadGesture();
  // Forgetting the pointer stops a jump when turning resumes elsewhere. With a finger lifted at x
  // 100 and put down at x 400, RotateAxes would otherwise report 300 pixels, a turn of 75 degrees
  // at the default 0.25.
  if (!gesture.orbit && !gesture.rotate) oldPos = kNoPosition;
  // Once set, the flag holds until the release, so a camera brought back to its starting place
  // still counts as moved. This runs before Navigate and so sees the moves made up to the previous
  // frame.
  if (!m_cameraTransformChanged) DetectCameraMoved(gesture.pan);

  BeginSelectAction();
  if (!m_cameraTransformChanged && SelectAction()) SelectGO();

  Navigate(gesture);

  if (Tapwell::GetMouseButtonUp(0)) {
    // Switching the tool off and on makes the handles take the camera's new place.
    currentRuntimeTool = tools->Current();
    tools->SetCurrent(QvCommon::RuntimeTool::None);
    tools->SetCurrent(currentRuntimeTool);
    // Comes after the selection step, which still needs the flag of the gesture that is ending.
    ResetCameraTransformChanged();
  }
}

// A change of the distance to the pivot, a turn of the viewing direction by more than about 2.6 degrees, or a pan
// by more than 0.01 units makes the gesture a navigation rather than a tap.
void MobileSceneInputCustom::DetectCameraMoved(bool panning) {
  RuntimeSceneComponent* scene = SceneComponent();
  const Vector3 before = m_prevPivot - m_prevCameraPosition;
  const Vector3 now = scene->Pivot() - scene->CameraPosition();
  const float a = before.Magnitude();
  const float b = now.Magnitude();
  // The tolerance grows with the distance: at 10 units from the pivot it is 0.00001, so a change
  // to 10.001 counts as a zoom while rounding noise does not.
  const float tolerance = std::max(1e-6f * std::max(a, b), 8 * std::numeric_limits<float>::denorm_min());
  if (std::abs(a - b) >= tolerance || Vector3::Dot(UnitOrZero(before), UnitOrZero(now)) < 0.999f) {
    m_cameraTransformChanged = true;
  }
  // Moving camera and pivot by the same amount leaves the offset between them unchanged, so the
  // test above cannot notice it. The limit is squared: a shift of 0.02 gives 0.0004, above 0.0001.
  if (panning && (m_prevCameraPosition - scene->CameraPosition()).SqrMagnitude() > 1e-4f) {
    m_cameraTransformChanged = true;
  }
}

void MobileSceneInputCustom::Navigate(const Gesture& gesture) {
  RuntimeSceneComponent* scene = SceneComponent();
  if (gesture.zoom) {
    // Starts the pinch from the present finger distance, so its first frame zooms by 0 instead of
    // by the whole distance.
    if (gesture.zoomStarted) m_betweenTouches = BetweenTouches();
    // Fingers spreading from 200 to 300 pixels give (300 - 200) / 5 = 20, which is 0.1 at the
    // default sensitivity; one wheel notch comes to the same 0.1 below.
    ZoomBy(ZoomAxis() * ZoomSensitivity);
  } else if (const float notches = WheelNotches(gesture); notches != 0) {
    // ZoomAxis gives a fifth of the pixels.
    ZoomBy(notches * WheelNotchPixels / 5 * ZoomSensitivity);
  }
  if (gesture.pan) {
    Vector3 point = Input()->GetPointerXY(0);
    if (gesture.zoom) {
      const Vector2 first = Tapwell::GetTouch(0).position;
      // Two fingers pan by their midpoint, so spreading them evenly zooms without panning. Touches
      // at (100, 200) and (300, 400) give (200, 300).
      const Vector2 middle = first + (Tapwell::GetTouch(1).position - first) * 0.5f;
      point = {middle.x, middle.y, 0};
    }
    // The start point has to be set before the first Pan of the gesture, which is passed the same
    // point.
    if (gesture.panStarted) scene->BeginPan(point);
    scene->Pan(point);
  } else if (gesture.rotate) {
    const Vector3 up = gesture.move ? Vector3{0, MoveSensitivity, 0} : Vector3::zero;
    scene->FreeMove(RotateAxes() * RotateSensitivity, up, 0);
  } else if (!gesture.zoom) {
    if (gesture.orbit) {
      const Vector2 axes = RotateAxes();
      scene->Orbit(axes.x * RotateSensitivity, axes.y * RotateSensitivity, 0);
    }
    scene->FreeMove({}, Vector3::zero, 0);
  }
}

void MobileSceneInputCustom::ZoomBy(float deltaZ) {
  RuntimeSceneComponent* scene = SceneComponent();
  if (m_mode == Mode::Orbit) {
    scene->Orbit(0, 0, deltaZ);
  } else {
    scene->Zoom(deltaZ, ZoomTowardsPointer(*scene));
  }
  scene->FreeMove({}, Vector3::zero, 0);
}

float MobileSceneInputCustom::WheelNotches(const Gesture& gesture) const {
  if (gesture.zoom) return 0;
  RuntimeSceneComponent* scene = SceneComponent();
  if (!scene->Window() || !scene->Window()->IsPointerOver()) return 0;
  // The axis gives a tenth of a notch.
  return Input()->GetAxis(QvCommon::InputAxis::Z) * 10;
}

// ---- Selection ----

void MobileSceneInputCustom::SelectGO() {
  if (Tapwell::mouseStartedOverUI) return;
  RuntimeSceneComponent* scene = SceneComponent();
  // The release that ends a handle's drag, however short, leaves the selection alone.
  if (handleMoved) return;
  QvCommon::IRuntimeSelection* selection = scene->Selection();
  if (!selection || !selection->Enabled() || IsWorkspaceMode(m_mode)) return;
  OnSelectGO();
}

void MobileSceneInputCustom::OnSelectGO() {
  if (RuntimeSceneComponent* scene = SceneComponent()) scene->SelectGO(MultiselectAction(), true, !xRay);
}

// Unlike a tap, a finished box is not held back by the mode or by handleMoved.
void MobileSceneInputCustom::OnBoxSelection(const std::vector<VornEngine::SceneObject*>& objects) {
  if (MobileSceneControlsCustom* controls = m_sceneControls.Get()) controls->Cancel();
  if (RuntimeSceneComponent* scene = SceneComponent()) scene->BoxSelect(objects, MultiselectAction());
}

// ---- Gestures ----

bool MobileSceneInputCustom::BeginDrag() const { return Tapwell::GetMouseButtonDown(0); }

bool MobileSceneInputCustom::EndDrag() const { return !Tapwell::GetMouseButton(0); }

bool MobileSceneInputCustom::MoveAction() const { return m_isDragging && Tapwell::touchCount == 1; }

// Two fingers pan in every mode, alongside ZoomAction. In BoxSelection mode a single finger
// neither pans, looks nor orbits, which leaves it free to draw the box.
bool MobileSceneInputCustom::PanAction() const {
  if (!m_isDragging) return false;
  if (Tapwell::touchCount == 2) return true;
  return Tapwell::touchCount == 1 && m_mode == Mode::Pan && !SceneComponent()->IsBoxSelectionEnabled();
}

bool MobileSceneInputCustom::RotateAction() const {
  return m_isDragging && m_mode == Mode::View && Tapwell::touchCount == 1;
}

bool MobileSceneInputCustom::OrbitAction() {
  if (!m_isDragging) return false;
  bool mayOrbit = m_mode == Mode::Orbit;
  if (!mayOrbit) {
    // Decided at the press and kept for the whole drag, so an orbit begun on empty space goes on
    // when the finger crosses an object. OnLateUpdate sets m_isDragging in the frame of the press,
    // so the check above lets that frame through.
    if (Tapwell::GetMouseButtonDown(0)) {
      VornEngine::Camera* camera = QvCommon::TapwellCamera::main.Get();
      VornEngine::RaycastHit hit;
      const bool onObject = camera && VornEngine::Physics::Raycast(camera->ScreenPointToRay(Tapwell::mousePosition), hit);
      // Without a camera nothing counts as hit. Holding the Tapwell button rules out the orbit
      // even off every object.
      startedOutOfObject = !onObject && !Tapwell::GetTapwellButton();
    }
    mayOrbit = ((m_mode == Mode::Sculpt || m_mode == Mode::Paint) && startedOutOfObject) || m_mode == Mode::Render;
  }
  return mayOrbit && Tapwell::touchCount == 1;
}

bool MobileSceneInputCustom::ZoomAction() const { return m_isDragging && Tapwell::touchCount == 2; }

// Call at most once a frame: each call stores the pointer, so a second one in the same frame would
// return (0, 0). Navigate calls it in either the look or the orbit branch, not both.
Vector2 MobileSceneInputCustom::RotateAxes() {
  const Vector3 position = Tapwell::mousePosition;
  const Vector2 axes = oldPos.x == kNoPosition.x ? Vector2{} : Vector2{position.x - oldPos.x, position.y - oldPos.y};
  oldPos = position;
  return axes;
}

// Measures against the distance stored by the previous call or by the start of the pinch, then
// replaces it, so the changes add up over the gesture without being counted twice.
float MobileSceneInputCustom::ZoomAxis() {
  const Vector3 between = BetweenTouches();
  const float change = (between.Magnitude() - m_betweenTouches.Magnitude()) / 5;
  m_betweenTouches = between;
  return change;
}

Vector3 MobileSceneInputCustom::BetweenTouches() {
  if (Tapwell::touchCount < 2) return Vector3::zero;
  const Vector2 d = Tapwell::GetTouch(0).position - Tapwell::GetTouch(1).position;
  return {d.x, d.y, 0};
}

// ---- Queries ----

bool MobileSceneInputCustom::MultiselectAction() const {
  return Tapwell::GetTapwellButton() ||
         (Editor() && Editor()->Tools()->MultiSelectionMode() == QvCommon::MultiSelectionMode::Multi);
}

bool MobileSceneInputCustom::SnapToGridAction() const {
  return Tapwell::GetTapwellButton() || (Editor() && Editor()->Tools()->SnapToMode() == QvCommon::SnapToMode::On);
}

bool MobileSceneInputCustom::GetHandleMoved() const {
  // Makes the flag stick: OnLateUpdate assigns this result back to handleMoved, and a handle that
  // has stopped dragging no longer reports its move.
  if (handleMoved) return true;
  RuntimeSceneComponent* scene = SceneComponent();
  if (!scene) return false;
  const BaseHandle* handles[] = {scene->PositionHandle(), scene->ScaleHandle(), scene->RotationHandle()};
  for (const BaseHandle* handle : handles) {
    // The first handle found dragging gives the answer, even if it has not moved; the ones after
    // it are not asked.
    if (handle && handle->IsDragging()) return handle->HasMoved;
  }
  return false;
}

// ---- Bar notifications ----

void MobileSceneInputCustom::OnModeChanged(Mode mode) {
  m_mode = mode;
  // Any mode other than BoxSelection switches box selecting off, so leaving that mode needs no
  // separate call.
  if (RuntimeSceneComponent* scene = SceneComponent()) scene->SetIsBoxSelectionEnabled(mode == Mode::BoxSelection);
}

void MobileSceneInputCustom::OnFocusTransform(VornEngine::Transform* transform) {
  if (RuntimeSceneComponent* scene = SceneComponent(); scene && transform) scene->Focus(transform);
}

void MobileSceneInputCustom::FocusAll() {
  if (RuntimeSceneComponent* scene = SceneComponent()) scene->Focus(FocusMode::AllActive);
}

}  // namespace Arbelt::QvHandles
