#include "scene_view/RuntimeSceneInput.h"

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/terrain/Terrain.h"
#include "platform/graphics/Camera.h"
#include "scene_view/ZoomTowardsPointer.h"

namespace Arbelt::QvHandles {

using QvCommon::InputAxis;
using VornEngine::KeyCode;
using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

RuntimeSceneComponent* RuntimeSceneInput::SceneComponent() const {
  return dynamic_cast<RuntimeSceneComponent*>(Component());
}

// ---- Engine steps ----

void RuntimeSceneInput::OnFirstFrame() {
  RuntimeSelectionInput::OnFirstFrame();
  if (QvCommon::IQvE* editor = Editor()) {
    m_activeWindowChanged = VornEngine::ScopedConnection(
        editor->ActiveWindowChanged().Subscribe([this](QvCommon::RuntimeWindow*) { OnActiveWindowChanged(); }));
  }
}

void RuntimeSceneInput::OnDestroy() {
  RuntimeSelectionInput::OnDestroy();
  m_activeWindowChanged.Reset();
}

void RuntimeSceneInput::OnActiveWindowChanged() {
  RuntimeSceneComponent* component = SceneComponent();
  if (!component) return;
  if (m_isActive) {
    UpdateCursorState(false, false, false, false);
    m_pan = false;
    m_freeMove = false;
    m_rotate = false;
  }
  m_isActive = component->IsWindowActive();
}

void RuntimeSceneInput::OnLateUpdate() {
  RuntimeSceneComponent* component = SceneComponent();
  QvCommon::IQvE* editor = Editor();
  if (!component || !editor) return;
  if (!component->IsWindowActive()) {
    CancelSelectAction();
    return;
  }
  QvCommon::RuntimeTools* tools = editor->Tools();

  const bool pointerOver = component->Window()->IsPointerOver();
  bool rotateRequested = (RotateAction() || (SwapLRMB && AllowRotateAction())) && component->CanRotate();
  const bool panRequested = PanAction() && component->CanPan();
  const bool freeMoveRequested = FreeMoveAction() && component->CanFreeMove();
  // Outside the View tool a pan beats a rotation asked for at the same time.
  if (panRequested) rotateRequested = rotateRequested && tools->Current() == QvCommon::RuntimeTool::View;

  // The editor input does not tell the mouse buttons apart, so a left press on a handle or the orientation gizmo
  // also asks for panning and flying; viewing would take the active tool away and swallow that press.
  const bool canStart = pointerOver && !tools->ActiveTool();
  const bool wasRotate = m_rotate;
  const bool wasPan = m_pan;
  const bool wasFreeMove = m_freeMove;
  m_rotate = rotateRequested && (canStart || m_rotate);
  m_pan = panRequested && (canStart || m_pan);
  m_freeMove = freeMoveRequested && (canStart || m_freeMove);
  if (!m_rotate) m_rotateActive = false;
  if (!m_freeMove) m_freeMoveActive = false;
  if (pointerOver && Input()->GetPointerDown(0)) RecordPressPose();

  const Vector3 mouse = Input()->GetPointerXY(0);
  tools->SetIsViewing(m_rotate || m_pan || m_freeMove);

  const bool panAppeared = panRequested && !wasPan;
  const bool refreshCursor = panAppeared || (wasPan && !m_pan) || (wasRotate && !m_rotate) ||
                             (wasFreeMove && !m_freeMove) ||
                             (rotateRequested && !wasRotate && pointerOver && m_beginRotateImmediately) ||
                             (freeMoveRequested && !wasFreeMove && m_beginFreeMoveImmediately);
  if (refreshCursor) {
    UpdateCursorState(pointerOver, m_pan, m_rotate && m_beginRotateImmediately,
                      m_freeMove && m_beginFreeMoveImmediately);
  }

  if (m_freeMove) {
    const Vector2 rotate = RotateAxes() * FreeRotateSensitivity;
    const Vector3 move = MoveAxes() * (FreeMoveSensitivity * 0.25f);
    const float forward = ZoomAxis() * FreeZoomSensitivity * 0.25f;
    component->FreeMove(rotate, move, forward);
    if (!m_freeMoveActive && (!(rotate == Vector2{}) || !(move == Vector3::zero) || forward != 0)) {
      UpdateCursorState(pointerOver, m_pan, m_rotate, m_freeMove);
      m_freeMoveActive = true;
    }
  } else if (m_rotate) {
    const float zoom = ZoomAxis() * MoveZSensitivity;
    if (AllowRotateAction()) {
      const Vector2 axes = RotateAxes();
      component->Orbit(axes.x * RotateXSensitivity, axes.y * RotateYSensitivity, zoom);
      if (!m_rotateActive && (zoom != 0 || !(axes == Vector2{}))) {
        UpdateCursorState(pointerOver, m_pan, m_rotate, m_freeMove);
        m_rotateActive = true;
      }
    } else {
      component->Zoom(zoom, ZoomTowardsPointer(*component));
    }
    component->FreeMove({}, Vector3::zero, 0);
  } else if (m_pan) {
    if (panAppeared) component->BeginPan(mouse);
    component->Pan(mouse);
  } else {
    Idle(pointerOver);
  }
  Pick(pointerOver);
}

// ---- Picking ----

// With fingers every press counts as every button, and with the View tool a left click starts a pan, so a click
// can start the drag modes; what tells a click from a drag of the view is whether the view moved before the release. A lifting finger
// has already left the window when its release is seen, so only the press needs the pointer over the window.
void RuntimeSceneInput::Pick(bool pointerOver) {
  if (pointerOver) BeginSelectAction();
  if (SelectAction() && !ViewMovedSincePress()) SelectGO();
}

void RuntimeSceneInput::RecordPressPose() {
  const VornEngine::Camera* camera = SceneComponent()->Camera();
  if (!camera) return;
  const VornEngine::Transform* view = camera->Transform();
  m_pressCameraPosition = view->Position();
  m_pressCameraForward = view->Forward();
}

// Moved by more than 0.01 units, or turned by more than about 2.6 degrees.
bool RuntimeSceneInput::ViewMovedSincePress() const {
  const VornEngine::Camera* camera = SceneComponent()->Camera();
  if (!camera) return false;
  const VornEngine::Transform* view = camera->Transform();
  return (view->Position() - m_pressCameraPosition).SqrMagnitude() > 0.0001f ||
         Vector3::Dot(view->Forward(), m_pressCameraForward) < 0.999f;
}

// The keys act only with the pointer over the window and no navigation under way.
void RuntimeSceneInput::Idle(bool pointerOver) {
  RuntimeSceneComponent* component = SceneComponent();
  component->FreeMove({}, Vector3::zero, 0);
  if (!pointerOver) return;
  component->Zoom(ZoomAxis() * MoveZSensitivity, Quaternion::identity);
  if (SnapToGridAction()) component->SnapToGrid();
  if (FocusAction()) {
    if (FocusActiveAction()) {
      component->Focus(FocusMode::AllActive);
    } else if (VornEngine::Transform* active = Editor()->Selection()->ActiveTransform();
               active && !active->GetComponent<VornEngine::Terrain>()) {
      // Framed, a terrain would fill the view from high above it, far from anything on it being worked on.
      component->Focus(FocusMode::Selected);
    }
  }
  if (SelectAllAction()) SelectAll();
}

// ---- Queries ----

bool RuntimeSceneInput::AllowRotateAction() const { return Input()->GetPointer(SwapLRMB ? 1 : 0); }

bool RuntimeSceneInput::RotateAction() const {
  return Input()->GetKey(RotateKey) || Input()->GetKey(RotateKey2) || Input()->GetKey(RotateKey3);
}

bool RuntimeSceneInput::PanAction() const {
  if (Input()->GetPointer(PanButton)) return true;
  QvCommon::RuntimeTools* tools = Editor()->Tools();
  return Input()->GetPointer(SwapLRMB ? 1 : 0) && tools->Current() == QvCommon::RuntimeTool::View &&
         !tools->ActiveTool();
}

bool RuntimeSceneInput::FreeMoveAction() const {
  if (SwapLRMB) return Input()->GetPointer(0) && RotateAction();
  return Input()->GetPointer(1);
}

bool RuntimeSceneInput::FocusAction() const { return Input()->GetKeyDown(FocusKey); }

bool RuntimeSceneInput::FocusActiveAction() const { return Input()->GetKey(FocusActiveKey); }

bool RuntimeSceneInput::SnapToGridAction() const {
  return Input()->GetKeyDown(SnapToGridKey) && Input()->GetKey(SnapToGridKey2);
}

Vector2 RuntimeSceneInput::RotateAxes() const {
  return {Input()->GetAxis(InputAxis::X), Input()->GetAxis(InputAxis::Y)};
}

float RuntimeSceneInput::ZoomAxis() const { return Input()->GetAxis(InputAxis::Z); }

Vector3 RuntimeSceneInput::MoveAxes() const {
  float upDown = 0;
  if (Input()->GetKey(MoveUpKey)) {
    upDown = 0.5f;
  } else if (Input()->GetKey(MoveDownKey)) {
    upDown = -0.5f;
  }
  return {Input()->GetAxis(InputAxis::Horizontal), Input()->GetAxis(InputAxis::Vertical), upDown};
}

void RuntimeSceneInput::UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove) {
  if (RuntimeSceneComponent* component = SceneComponent()) {
    component->UpdateCursorState(isPointerOverEditorArea, pan, rotate, freeMove);
  }
}

}  // namespace Arbelt::QvHandles
