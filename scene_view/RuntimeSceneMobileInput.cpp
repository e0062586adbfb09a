/*
 * Turns touches into camera navigation of a scene window. While two fingers are down the frame
 * goes to the zoom; otherwise a one-finger drag orbits or pans, according to the mode the buttons
 * chose. The two mode flags exclude each other, and the click handlers keep them, the shown
 * buttons and the editor's viewing flag in step. Orbit and zoom are measured from a stored pointer
 * position or finger distance, so a change of gesture stores a new reference before the view
 * moves.
 */
#include "scene_view/RuntimeSceneMobileInput.h"

#include <array>

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/ITouchInput.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/ClickBinding.h"
#include "scene_view/FocusMode.h"
#include "scene_view/RuntimeSceneComponent.h"

namespace Arbelt::QvHandles {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

void SetShown(const VornEngine::Ref<VornEngine::UI::Button>& button, bool shown) {
  // A button that is not set in the scene is skipped.
  if (VornEngine::UI::Button* b = button.Get()) b->SceneObject()->SetActive(shown);
}

Vector3 OnScreen(const Vector2& point) { return {point.x, point.y, 0}; }

}  // namespace

RuntimeSceneComponent* RuntimeSceneMobileInput::SceneComponent() const {
  return dynamic_cast<RuntimeSceneComponent*>(Component());
}

// ---- Engine steps ----

void RuntimeSceneMobileInput::OnFirstFrame() {
  RuntimeSelectionInputBase::OnFirstFrame();
  UpdateVisibility();
  BindButtons(true);
}

void RuntimeSceneMobileInput::OnDestroy() {
  RuntimeSelectionInputBase::OnDestroy();
  BindButtons(false);
}

void RuntimeSceneMobileInput::BindButtons(bool add) {
  using Self = RuntimeSceneMobileInput;
  static constexpr std::array<ClickBinding<Self>, 4> kBindings{{
      {&Self::m_rotateButton, &Self::OnRotateClick},
      {&Self::m_panButton, &Self::OnPanClick},
      {&Self::m_cancelButton, &Self::OnCancelClick},
      {&Self::m_focusButton, &Self::OnFocus},
  }};
  BindClicks(*this, kBindings, add);
}

// The editor input does not tell pointers apart, so the second finger is read from the accepted touches.
void RuntimeSceneMobileInput::OnLateUpdate() {
  RuntimeSelectionInputBase::OnLateUpdate();
  RuntimeSceneComponent* scene = SceneComponent();
  QvCommon::IQvE* editor = Editor();
  if (!scene || !editor) return;
  const bool secondFinger = QvCommon::Tapwell::touchCount >= 2;
  const bool hadSecondFinger = QvCommon::Tapwell::touchCountLastFrame >= 2;

  // Comparing the touch count with the last frame's finds the moment the second finger lands. That
  // frame only stores the distance, so the zoom starts from zero.
  if (secondFinger && !hadSecondFinger) {
    editor->Tools()->SetIsViewing(true);
    m_prevDistanceBetweenPointers = DistanceBetweenPointers();
  } else if (secondFinger) {
    const float distance = DistanceBetweenPointers();
    // Fingers that go from 200 to 250 apart zoom by 0.5 at sensitivity 1; closing them gives a
    // negative zoom.
    scene->Orbit(0, 0, m_zoomSensitivity * (distance - m_prevDistanceBetweenPointers) / 100);
    m_prevDistanceBetweenPointers = distance;
  } else if (hadSecondFinger) {
    if (m_allowRotate) {
      // The finger left down continues from its present place; the point stored before the pinch
      // would make the view jump.
      TakePointer();
    } else if (!m_allowPan) {
      // With no mode chosen, viewing ends with the pinch. In rotate or pan mode it stays on until
      // cancel.
      editor->Tools()->SetIsViewing(false);
    } else {
      TakePointer();
      scene->BeginPan(OnScreen(m_prevPointerXY));
    }
  } else if (m_allowRotate) {
    if (Input()->GetPointerDown(0)) {
      TakePointer();
    } else if (Input()->GetPointer(0)) {
      const Vector3 p = Input()->GetPointerXY(0);
      // A drag from x 100 to x 120 at sensitivity 1 orbits by 2.
      scene->Orbit((p.x - m_prevPointerXY.x) * m_rotateSensitivity / 10,
                   (p.y - m_prevPointerXY.y) * m_rotateSensitivity / 10, 0);
      m_prevPointerXY = {p.x, p.y};
    }
  } else if (m_allowPan) {
    if (Input()->GetPointerDown(0)) {
      TakePointer();
      scene->BeginPan(OnScreen(m_prevPointerXY));
    } else if (Input()->GetPointer(0)) {
      TakePointer();
      // Pan gets the pointer's position itself, where Orbit gets the step since the last one.
      scene->Pan(OnScreen(m_prevPointerXY));
    }
  }
}

float RuntimeSceneMobileInput::DistanceBetweenPointers() const {
  QvCommon::ITouchInput* touches = Editor()->TouchInput();
  // Fewer than two accepted touches count as no distance.
  if (touches->TouchCount() < 2) return 0;
  return (touches->GetTouch(0).position - touches->GetTouch(1).position).Magnitude();
}

void RuntimeSceneMobileInput::TakePointer() {
  if (!Editor()) return;
  const Vector3 p = Input()->GetPointerXY(0);
  m_prevPointerXY = {p.x, p.y};
}

// ---- Button actions ----

void RuntimeSceneMobileInput::UpdateVisibility() {
  // Either the cancel button is offered or the two mode buttons are, never both.
  const bool navigating = m_allowRotate || m_allowPan;
  SetShown(m_cancelButton, navigating);
  SetShown(m_rotateButton, !navigating);
  SetShown(m_panButton, !navigating);
}

void RuntimeSceneMobileInput::OnRotateClick() {
  m_allowRotate = true;
  m_allowPan = false;
  if (Editor()) Editor()->Tools()->SetIsViewing(true);
  TakePointer();
  UpdateVisibility();
}

void RuntimeSceneMobileInput::OnPanClick() {
  m_allowPan = true;
  m_allowRotate = false;
  if (Editor()) Editor()->Tools()->SetIsViewing(true);
  TakePointer();
  if (RuntimeSceneComponent* scene = SceneComponent()) scene->BeginPan(OnScreen(m_prevPointerXY));
  UpdateVisibility();
}

void RuntimeSceneMobileInput::OnCancelClick() {
  m_allowRotate = false;
  m_allowPan = false;
  if (Editor()) Editor()->Tools()->SetIsViewing(false);
  UpdateVisibility();
}

void RuntimeSceneMobileInput::OnFocus() {
  if (RuntimeSceneComponent* scene = SceneComponent()) scene->Focus(FocusMode::Selected);
}

}  // namespace Arbelt::QvHandles
