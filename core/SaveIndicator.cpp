/*
 * Passes a show request from the calling thread to the frame update through two class-wide
 * atomics. Requests count only between OnFirstFrame and OnDestroy. OnUpdate turns the flag into
 * opacity and rotation.
 */
#include "core/SaveIndicator.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvCommon {

void SaveIndicator::Show(bool flag) {
  if (s_live.load(std::memory_order_acquire)) active.store(flag, std::memory_order_release);
}

bool SaveIndicator::Shown() { return s_live.load(std::memory_order_acquire) && active.load(std::memory_order_acquire); }

void SaveIndicator::OnFirstFrame() {
  Instance = this;
  active.store(false, std::memory_order_release);
  s_live.store(true, std::memory_order_release);
}

void SaveIndicator::OnDestroy() {
  // An indicator destroyed after a newer one took over Instance must not switch that one off; an
  // Instance that already reads as null counts as this one.
  if (Instance.Get() == this || !Instance) s_live.store(false, std::memory_order_release);
}

void SaveIndicator::OnUpdate() {
  VornEngine::UI::CanvasGroup* group = SaveIndicatorCanvasGroup.Get();
  if (active.load(std::memory_order_acquire)) {
    if (group && group->Alpha() != 1.0f) group->SetAlpha(1.0f);
    if (SaveIndicatorLoadingIcon) {
      SaveIndicatorLoadingIcon->Rotate(VornEngine::Vector3::forward, kTurnSpeed * VornEngine::Time::FrameDuration());
    }
  } else if (group && group->Alpha() != 0.0f) {
    group->SetAlpha(0.0f);
  }
}

}  // namespace Arbelt::QvCommon
