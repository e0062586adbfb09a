/*
 * Reads a clip's three Euler-angle curves at a sample's time and sets the result on the animated
 * object. The property is looked up once at construction, while its curves are fetched on every
 * update, so a replaced curve is picked up.
 */
#include "animation/LocalEulerAnglesUpdater.h"

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/AnimationClip.h"

namespace Arbelt::DaRevadi {

namespace {
constexpr const char* k_LocalEulerPath = "m_LocalEuler";
}

LocalEulerAnglesUpdater::LocalEulerAnglesUpdater(QvCommon::RuntimeAnimation& target,
                                                 QvCommon::RuntimeAnimationClip& clip)
    : m_currentClip(&clip), m_target(target.SceneObject()->GetComponent<QvCommon::ExposeToEditor>()) {
  if (!m_target) throw VornEngine::ArgumentException("The animated object has no ExposeToEditor");
  // The first match wins; with none the member stays null and Update does nothing.
  for (const auto& property : clip.Properties()) {
    if (property && property->AnimationPropertyPath() == k_LocalEulerPath) {
      m_localEulerProp = property;
      break;
    }
  }
}

void LocalEulerAnglesUpdater::Update(int sample) const {
  QvCommon::RuntimeAnimationClip* clip = m_currentClip.Get();
  QvCommon::ExposeToEditor* target = m_target.Get();
  if (!m_localEulerProp || !clip || !target || !m_localEulerProp->Children) return;
  const VornEngine::AnimationClip* engineClip = clip->Clip();
  // Written as a negation so that a NaN rate is refused along with zero and negative ones before
  // the division below, where sample 30 at rate 60 gives 0.5.
  if (!engineClip || !(engineClip->FrameRate() > 0)) return;
  const auto& axes = *m_localEulerProp->Children;
  if (axes.size() < 3) return;
  const float time = static_cast<float>(sample) / engineClip->FrameRate();
  // The angles are collected first and set together, so an early return leaves no half-applied
  // rotation.
  float angles[3] = {};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    // An axis without keys would read as 0 and snap the object round: leave the rotation as it is.
    const auto& curve = axes[axis] ? axes[axis]->Curve : nullptr;
    if (!curve || curve->length() == 0) return;
    angles[axis] = curve->Evaluate(time);
  }
  target->SetLocalEuler({angles[0], angles[1], angles[2]});
}

}  // namespace Arbelt::DaRevadi
