#pragma once
// A second press inside the target within the threshold scrolls the list to its top; ten presses in a row inside it
// open the crash-log viewer, and a press outside starts the count again. Times are real seconds.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tavrin {

class DoubleTapScrollToTop : public VornEngine::ScriptBehaviour {
 public:
  static constexpr int PRESSES_TO_OPEN_VIEWER = 10;

  VornEngine::Ref<VornEngine::UI::ScrollRect> scrollRect;  // its own when unset
  VornEngine::Ref<VornEngine::UI::RectTransform> targetRect;  // its own when unset
  float doubleTapThreshold = 0.5f;
  float scrollDuration = 0.25f;
  float lastTapTime = 0;
  int tapsInRow = 0;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void StepScroll();

  bool m_scrolling = false;
  float m_scrollStart = 0;
  float m_startPosition = 0;
};

}  // namespace Tavrin
