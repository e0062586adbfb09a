#include "core/Run.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace Arbelt::QvCommon {

void Run::OnCreate() { s_instance = this; }

void Run::OnDestroy() {
  if (s_instance == this) s_instance = nullptr;
}

void Run::Animation(std::shared_ptr<IAnimationInfo> animation) {
  if (!animation || std::find(m_animations.begin(), m_animations.end(), animation) != m_animations.end()) return;
  m_animations.push_back(std::move(animation));
}

void Run::Remove(const std::shared_ptr<IAnimationInfo>& animation) { std::erase(m_animations, animation); }

void Run::OnUpdate() {
  float dt = VornEngine::Time::FrameDuration();
  // A snapshot, so a callback that adds or removes animations changes nothing in this frame's visits.
  std::vector<std::shared_ptr<IAnimationInfo>> visiting = m_animations;
  for (const std::shared_ptr<IAnimationInfo>& animation : visiting) {
    // An aborted animation can never reach its duration; without this it would stay listed for ever.
    if (std::isnan(animation->T())) {
      Remove(animation);
      continue;
    }
    if (animation->Delay() > 0) {
      animation->SetDelay(animation->Delay() - dt);
    } else {
      animation->SetT(animation->T() + dt);
    }
    if (animation->T() >= animation->Duration()) Remove(animation);
  }
}

}  // namespace Arbelt::QvCommon
