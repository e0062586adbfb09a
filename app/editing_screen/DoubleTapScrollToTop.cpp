/*
 * Watches presses inside one rectangle and keeps two separate records of them: the time of the
 * last press, which starts an animated scroll to the top, and a running count, which opens the
 * crash reports. The scroll is advanced from OnUpdate until its duration has passed.
 */
#include "app/editing_screen/DoubleTapScrollToTop.h"

#include <algorithm>

#include "app/editing_screen/IErrorLogViewer.h"
#include "core/IOC.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransformUtility.h"

namespace Tavrin {

void DoubleTapScrollToTop::OnFirstFrame() {
  if (!scrollRect) scrollRect = SceneObject()->GetComponent<VornEngine::UI::ScrollRect>();
  if (!targetRect) targetRect = SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  // One threshold in the past, so the very first press cannot pass for a second one.
  lastTapTime = -doubleTapThreshold;
}

void DoubleTapScrollToTop::OnUpdate() {
  if (m_scrolling) StepScroll();
  if (!VornEngine::Input::GetMouseButtonDown(0) || !targetRect) return;
  const VornEngine::Vector3 mouse = VornEngine::Input::MousePosition();
  if (!VornEngine::UI::RectTransformUtility::RectangleContainsScreenPoint(*targetRect, {mouse.x, mouse.y})) {
    tapsInRow = 0;
    return;
  }
  const float now = VornEngine::Time::RealSinceStart();
  if (now - lastTapTime < doubleTapThreshold && scrollRect) {
    m_scrolling = true;
    m_scrollStart = now;
    m_startPosition = scrollRect->VerticalNormalizedPosition();
    StepScroll();
  }
  lastTapTime = now;
  // Only a press outside or reaching ten resets this count; a slow pace does not.
  if (++tapsInRow >= PRESSES_TO_OPEN_VIEWER) {
    tapsInRow = 0;
    if (IErrorLogViewer* viewer = Arbelt::QvCommon::IOC::Resolve<IErrorLogViewer>()) {
      viewer->OpenCrashReportsIfNotAlreadyOpen();
    }
  }
}

void DoubleTapScrollToTop::StepScroll() {
  if (!scrollRect) {
    m_scrolling = false;
    return;
  }
  const float elapsed = VornEngine::Time::RealSinceStart() - m_scrollStart;
  // Tested before the division below, so a duration of zero jumps straight to the top.
  if (elapsed >= scrollDuration) {
    scrollRect->SetVerticalNormalizedPosition(1);
    m_scrolling = false;
    return;
  }
  const float t = std::clamp(elapsed / scrollDuration, 0.0f, 1.0f);
  // From 0.2, halfway through, this gives 0.2 + 0.8 * 0.5 = 0.6.
  scrollRect->SetVerticalNormalizedPosition(m_startPosition + (1 - m_startPosition) * t);
}

}  // namespace Tavrin
