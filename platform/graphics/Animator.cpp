/*
 * Runs a one-layer state machine in the late update: it advances the state's time, works out the
 * root motion, takes a transition if one is due, and then notifies the callbacks or moves the
 * transform. Parameters live in separate float and bool maps keyed by name hash, so one name can
 * hold a value in each. The current state is an index into the controller's list, and CurrentState
 * checks it on every use.
 */
#include "platform/graphics/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/ComponentNotices.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/IAnimatorCallbacks.h"

namespace VornEngine {

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    // The cast keeps bytes above 127 from being sign-extended, so the hash is the same whether
    // char is signed or not.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

float Animator::GetFloat(int hash) const {
  auto found = m_floats.find(hash);
  // A parameter that was never set reads as 0 and is not inserted, so a Less condition with
  // threshold 0.5 holds for it.
  return found == m_floats.end() ? 0.0f : found->second;
}

bool Animator::GetBool(int hash) const {
  auto found = m_bools.find(hash);
  return found != m_bools.end() && found->second;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  const int hash = StringToHash(name);
  // Written as a negation so that a NaN dampTime also sets the target directly.
  if (!(dampTime > 0.0f)) return SetFloat(hash, value);
  const float current = GetFloat(hash);
  // From 0 towards 10 with dampTime and deltaTime both 0.1, the value becomes about 6.32. A
  // negative deltaTime counts as 0 and leaves it in place.
  SetFloat(hash, current + (value - current) * (1.0f - std::exp(-std::max(deltaTime, 0.0f) / dampTime)));
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (layer != 0) throw ArgumentOutOfRangeException("An animator has one layer, layer 0.", "layer");
  const AnimatorState* state = CurrentState();
  if (!state) return {};
  return {StringToHash(state->name), state->length > 0.0f ? m_timeInState / state->length : 0.0f, state->length};
}

const AnimatorState* Animator::CurrentState() const {
  const VornEngine::RuntimeAnimatorController* controller = m_controller.Get();
  // The index survives a change of controller, so it may lie past the end of a shorter list.
  if (!controller || m_state >= controller->States().size()) return nullptr;
  return &controller->States()[m_state];
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const int hash = StringToHash(condition.parameter);
  switch (condition.mode) {
    case AnimatorCondition::Mode::IsTrue: return GetBool(hash);
    case AnimatorCondition::Mode::IsFalse: return !GetBool(hash);
    case AnimatorCondition::Mode::Greater: return GetFloat(hash) > condition.threshold;
    case AnimatorCondition::Mode::Less: return GetFloat(hash) < condition.threshold;
  }
  return false;
}

void Animator::OnLateUpdate() {
  m_initialized = true;
  // Cleared first, so a frame without a state reports no motion instead of repeating the last one.
  m_deltaPosition = Vector3::zero;
  const AnimatorState* state = CurrentState();
  if (state) {
    const float dt = Time::FrameDuration() * m_speed;
    m_timeInState += dt;
    const float factor = state->rootMotionParameter.empty() ? 1.0f : GetFloat(state->rootMotionParameter);
    // The velocity is in the object's own axes: (0, 0, 2) with factor 0.5 and dt 0.1 moves 0.1
    // along its forward axis.
    m_deltaPosition = Transform()->Rotation() * (state->rootMotionVelocity * (factor * dt));
    const float normalizedTime = state->length > 0.0f ? m_timeInState / state->length : 0.0f;
    const std::vector<AnimatorState>& states = m_controller->States();
    for (const AnimatorTransition& transition : state->transitions) {
      // A negative exitTime means no waiting. With exitTime 0.75 and a 2 second state, the
      // transition is held back until 1.5 seconds.
      if (transition.exitTime >= 0.0f && normalizedTime < transition.exitTime) continue;
      // An empty condition list passes, so a transition can fire on its exit time alone. The first
      // one in list order that qualifies wins.
      if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); })) {
        continue;
      }
      auto next = std::find_if(states.begin(), states.end(),
                               [&](const AnimatorState& s) { return s.name == transition.destination; });
      if (next == states.end()) continue;  // a transition to no state never fires
      m_state = static_cast<std::size_t>(next - states.begin());
      m_timeInState = 0.0f;
      break;
    }
  }
  const Vector3 delta = m_deltaPosition;
  const int takers = NotifyComponents<IAnimatorCallbacks>(*SceneObject(),
                                                          [](IAnimatorCallbacks& callbacks) { callbacks.OnAnimatorMove(); });
  if (takers == 0 && m_applyRootMotion && delta != Vector3::zero) Transform()->SetPosition(Transform()->Position() + delta);
}

}  // namespace VornEngine
