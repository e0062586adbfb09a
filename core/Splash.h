#pragma once
// A progress panel that fades in, lets the caller do its slow work, then fades out and removes itself.

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Arbelt::QvCommon {

class Splash : public VornEngine::ScriptBehaviour {
 public:
  // ---- Configuration ----
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_progress;
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_loadingText;

  // ---- Showing ----
  // Calls done once the panel is fully shown (at once without a panel); the splash's object is destroyed after
  // the fade-out.
  void Show(std::function<void()> done);

 private:
  void Fade(const VornEngine::Ref<VornEngine::UI::CanvasGroup>& group, float from, float to, float duration,
            float delay, float (*easing)(float), std::function<void()> completed);
};

}  // namespace Arbelt::QvCommon
