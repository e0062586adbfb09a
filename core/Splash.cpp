/*
 * Chains a fade-in, the caller's callback and the fade-outs, each stage started by the completion
 * of the one before. Fade hands every animation to a Run component, so Show returns before the
 * panel is visible. Without a panel the callback runs at once and nothing is destroyed.
 */
#include "core/Splash.h"

#include <memory>

#include "core/FloatAnimationInfo.h"
#include "core/Run.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

namespace {
using GroupRef = VornEngine::Ref<VornEngine::UI::CanvasGroup>;
}  // namespace

void Splash::Show(std::function<void()> done) {
  if (!m_progress) {
    if (done) done();
    return;
  }
  VornEngine::Ref<Splash> self(this);
  Fade(m_progress, 0, 1, 0.5f, 0, AnimationInfoBase::EaseOutCubic, [self, done = std::move(done)] {
    if (done) done();
    // The caller's work may have removed the splash already.
    if (!self) return;
    if (self->m_loadingText) self->Fade(self->m_loadingText, 1, 0, 0.7f, 0, AnimationInfoBase::EaseInCubic, {});
    // The 0.7 delay equals the text's fade time, so the panel starts to fade once the text is
    // gone; destruction follows after 0.7 + 0.5 = 1.2.
    self->Fade(self->m_progress, 1, 0, 0.5f, 0.7f, AnimationInfoBase::EaseInCubic, [self] {
      if (self) VornEngine::Object::Destroy(self->SceneObject());
    });
  });
}

void Splash::Fade(const GroupRef& group, float from, float to, float duration, float delay, float (*easing)(float),
                  std::function<void()> completed) {
  auto animation = std::make_shared<FloatAnimationInfo<GroupRef>>(
      from, to, duration, easing,
      [completed = std::move(completed)](const GroupRef& target, const float& value, float, bool done) {
        if (target) target->SetAlpha(value);
        if (done && completed) completed();
      },
      group);
  animation->SetDelay(delay);
  Run* run = Run::Instance();
  if (!run) run = SceneObject()->AddComponent<Run>();
  run->Animation(std::move(animation));
}

}  // namespace Arbelt::QvCommon
