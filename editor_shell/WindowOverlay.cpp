/*
 * Tracks whether the default pointer is over the overlay and clears the editor's active window
 * when a key or scroll arrives there. The enter and exit events keep the flag, and the per-frame
 * update combines it with the active window remembered from the frame before. On touch devices the
 * first frame also equips child controls to forward their exit events.
 */
#include "editor_shell/WindowOverlay.h"

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/ITouchInput.h"
#include "core/InputAxis.h"
#include "editor_shell/BubbleUpPointerExit.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "ui_controls/PointerEventDataExtensions.h"

namespace Arbelt::DaRevadi {

void WindowOverlay::OnCreate() {
  m_rte = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  if (m_rte) m_activeWindow = m_rte->ActiveWindow();
}

void WindowOverlay::OnFirstFrame() {
  if (!GetComponent<VornEngine::UI::Image>()) {
    // Transparent, but still hit by rays.
    SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor(VornEngine::Color(0, 0, 0, 0));
  }
  if (!VornEngine::Input::TouchSupported()) return;
  for (auto* selectable : SceneObject()->GetComponentsInChildren<VornEngine::UI::Selectable>(true))
    if (!selectable->GetComponent<BubbleUpPointerExit>()) selectable->SceneObject()->AddComponent<BubbleUpPointerExit>();
}

void WindowOverlay::OnPointerEnter(VornEngine::UI::PointerEventData& eventData) {
  // Other pointers are ignored, so they cannot mark the overlay as hovered.
  if (!UIControls::PointerEventDataExtensions::IsDefaultPointerId(eventData)) return;
  m_pointerOver = true;
  // Entering with a key already held deactivates at once, whatever window was remembered.
  if (m_rte && m_rte->Input() && m_rte->Input()->IsAnyKeyDown()) m_rte->ActivateWindow(nullptr);
}

void WindowOverlay::OnPointerExit(VornEngine::UI::PointerEventData&) { m_pointerOver = false; }

void WindowOverlay::OnUpdate() {
  QvCommon::IQvE* editor = m_rte.Get();
  if (!editor) return;
  QvCommon::IInput* input = editor->Input();
  QvCommon::ITouchInput* touch = editor->TouchInput();
  const bool atMostOneTouch = !touch || touch->TouchCount() <= 1;
  // Two or more touches leave the active window alone; without a touch input the count is no
  // obstacle.
  if ((m_activeWindow || m_alwaysActivate) && m_pointerOver && atMostOneTouch && input) {
    if (input->IsAnyKeyDown() || input->GetAxis(QvCommon::InputAxis::Z) != 0.0f) editor->ActivateWindow(nullptr);
  }
  // Stored last, so the next update tests the window that was active at the end of this one.
  m_activeWindow = editor->ActiveWindow();
}

void BubbleUpPointerExit::OnPointerExit(VornEngine::UI::PointerEventData& eventData) {
  // The search starts at the parent because this object handles the exit event itself and would
  // otherwise be found again.
  VornEngine::Transform* parent = Transform()->Parent();
  if (!parent) return;
  VornEngine::UI::ExecuteEvents::ExecuteHierarchy(parent->SceneObject(), eventData,
                                                  &VornEngine::UI::IPointerExitHandler::OnPointerExit);
}

}  // namespace Arbelt::DaRevadi
