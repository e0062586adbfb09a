#pragma once
// Advances the listed value animations once per frame and drops them when they are done.

#include <memory>
#include <vector>

#include "core/IAnimationInfo.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::QvCommon {

class Run : public VornEngine::ScriptBehaviour {
 public:
  // The component made last; null when none exists. Users add one to the scene when it is missing.
  static Run* Instance() { return s_instance; }

  // ---- Animations ----
  // Appends the animation unless it is listed already.
  void Animation(std::shared_ptr<IAnimationInfo> animation);
  void Remove(const std::shared_ptr<IAnimationInfo>& animation);
  const std::vector<std::shared_ptr<IAnimationInfo>>& Animations() const { return m_animations; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static inline Run* s_instance = nullptr;
  std::vector<std::shared_ptr<IAnimationInfo>> m_animations;
};

}  // namespace Arbelt::QvCommon
