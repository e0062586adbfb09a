#pragma once
// Applies the clip's Euler-angle curves to the animated object while the user steps through samples, through
// ExposeToEditor, so the angles the editor keeps for the object (the inspector's and the handles') follow the pose.

#include <memory>

#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "core/ExposeToEditor.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class LocalEulerAnglesUpdater {
 public:
  // Throws ArgumentException when the target's object has no ExposeToEditor.
  LocalEulerAnglesUpdater(QvCommon::RuntimeAnimation& target, QvCommon::RuntimeAnimationClip& clip);

  // Nothing once the clip or the object is gone, or when the clip animates no Euler angles.
  void Update(int sample) const;

 private:
  VornEngine::Ref<QvCommon::RuntimeAnimationClip> m_currentClip;
  std::shared_ptr<QvCommon::RuntimeAnimationProperty> m_localEulerProp;
  VornEngine::Ref<QvCommon::ExposeToEditor> m_target;
};

}  // namespace Arbelt::DaRevadi
