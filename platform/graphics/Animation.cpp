/*
 * Steps each playing state by the frame's time, maps that time into its clip and has the clip
 * write its values into the object that carries the component. OnFirstFrame picks the clip to
 * start with, OnUpdate steps and applies, and Sample applies without stepping; both go through
 * Apply, which can also end a state. The component owns its states, so a pointer from State lasts
 * until that name is removed or added again, or the component is assigned to.
 */
#include "platform/graphics/Animation.h"

#include <algorithm>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

namespace VornEngine {

float AnimationState::NormalizedTime() const {
  const AnimationClip* clip = m_clip.Get();
  const float length = clip ? clip->Length() : 0;
  // Not wrapped: time 5 in a 2 second clip gives 2.5. The length test avoids a division by zero.
  return length > 0 ? time / length : 0;
}

void AnimationState::SetNormalizedTime(float normalizedTime) {
  const AnimationClip* clip = m_clip.Get();
  time = clip ? normalizedTime * clip->Length() : 0;
}

Animation& Animation::operator=(const Animation& other) {
  Behaviour::operator=(other);
  m_playAutomatically = other.m_playAutomatically;
  m_clip = other.m_clip;
  m_wrapMode = other.m_wrapMode;
  m_states.clear();
  // Each state is cloned with its time, speed and wrap mode, so a copied state that is played
  // later starts from the source's time.
  for (const auto& state : other.m_states) {
    m_states.push_back(std::unique_ptr<AnimationState>(new AnimationState(*state)));
    m_states.back()->m_playing = false;
  }
  return *this;
}

void Animation::SetWrapMode(VornEngine::WrapMode mode) {
  m_wrapMode = mode;
  for (const auto& state : m_states) state->wrapMode = mode;
}

void Animation::AddClip(AnimationClip* clip, std::string_view name) {
  if (!clip) return;
  // Removing first keeps names unique, which State relies on when it returns the first match.
  RemoveClip(name);
  auto state = std::unique_ptr<AnimationState>(new AnimationState(std::string(name), clip));
  // Settled once here, so a later change of the clip's own mode does not reach this state.
  state->wrapMode = clip->WrapMode() != VornEngine::WrapMode::Default ? clip->WrapMode() : m_wrapMode;
  m_states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(m_states, [&](const auto& state) { return state->Name() == name; });
}

bool Animation::Play(std::string_view name) {
  // Looked up before anything changes, so an unknown name leaves the current states playing.
  AnimationState* played = State(name);
  if (!played) return false;
  for (const auto& state : m_states) {
    if (state.get() == played) continue;
    state->m_playing = false;
    state->time = 0;
  }
  played->m_playing = true;
  return true;
}

void Animation::Stop() {
  for (const auto& state : m_states) {
    state->m_playing = false;
    state->time = 0;
  }
}

bool Animation::IsPlaying() const {
  return std::any_of(m_states.begin(), m_states.end(), [](const auto& state) { return state->m_playing; });
}

AnimationState* Animation::State(std::string_view name) const {
  const auto found = std::find_if(m_states.begin(), m_states.end(), [&](const auto& s) { return s->Name() == name; });
  return found == m_states.end() ? nullptr : found->get();
}

void Animation::Sample() {
  for (const auto& state : m_states)
    if (state->m_playing) Apply(*state);
}

void Animation::OnFirstFrame() {
  AnimationClip* clip = m_clip.Get();
  if (!m_playAutomatically || !clip) return;
  if (!State(clip->Name())) AddClip(clip, clip->Name());
  Play(clip->Name());
}

void Animation::OnUpdate() {
  const float step = Time::FrameDuration();
  for (const auto& state : m_states) {
    if (!state->m_playing) continue;
    state->time += step * state->speed;
    Apply(*state);
  }
}

// Where the state's time falls inside the clip under its wrap mode. Once (and the default) ends the state at the
// clip's end, after writing the end pose.
void Animation::Apply(AnimationState& state) {
  AnimationClip* clip = state.Clip();
  VornEngine::SceneObject* target = this->SceneObject();
  if (!clip || !target) return;
  const float length = clip->Length();
  // Taken before the switch can rewind the state, so a Once state at 2.3 in a 2 second clip still
  // writes the pose at 2.
  float at = std::clamp(state.time, 0.0f, length);
  switch (state.wrapMode) {
    case VornEngine::WrapMode::Loop:
      // With a 2 second clip, time 2.5 samples 0.5 here and 1.5 under PingPong.
      if (length > 0) at = Mathf::Repeat(state.time, length);
      break;
    case VornEngine::WrapMode::PingPong:
      if (length > 0) at = Mathf::PingPong(state.time, length);
      break;
    case VornEngine::WrapMode::ClampForever:
      break;
    default:
      // Only forward play ends a state; one at speed 0 on the last key stays playing and holds its
      // pose.
      if (state.time >= length && state.speed > 0) {
        state.m_playing = false;
        state.time = 0;
      }
      break;
  }
  clip->SampleInto(*target, at);
}

void RegisterLegacyAnimationTypes() {
  const std::string module = "VornEngine.AnimationModule";
  RegisterDataAssetType<AnimationClip, DataAsset>({.fullName = "VornEngine.AnimationClip", .moduleName = module});
  RegisterComponentType<Animation, Behaviour>({.fullName = "VornEngine.Animation", .moduleName = module});
}

}  // namespace VornEngine
