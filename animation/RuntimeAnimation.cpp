/*
 * Plays a list of clips through one engine Animation component. Changes of clip, play state or
 * preview lead to Refresh, which reloads the current clip into the player and carries over time
 * and speed. Two states must be kept apart: the player can be running at speed 0, which is a
 * preview or pause, while m_isPlaying means it moves forward. State() reaches the running clip's
 * time and speed and is null while the player is stopped.
 */
#include "animation/RuntimeAnimation.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

using VornEngine::Animation;
using VornEngine::AnimationState;
using VornEngine::WrapMode;

// m_animation is not copied: it refers to the other object's player, and Player() finds or adds
// one for this object.
RuntimeAnimation& RuntimeAnimation::operator=(const RuntimeAnimation& other) {
  ScriptBehaviour::operator=(other);
  m_clipIndex = other.m_clipIndex;
  m_qvClips = other.m_qvClips;
  m_playOnAwake = other.m_playOnAwake;
  m_loop = other.m_loop;
  m_isPlaying = other.m_isPlaying;
  m_runningInQvStudio = other.m_runningInQvStudio;
  return *this;
}

void RuntimeAnimation::OnCreate() {
  Player();
  if (!m_runningInQvStudio && (m_playOnAwake || m_isPlaying)) {
    // With the flag already true SetIsPlaying would return at once as unchanged, so it is cleared
    // before starting.
    m_isPlaying = false;
    SetIsPlaying(true);
  }
}

void RuntimeAnimation::OnDestroy() {
  if (m_animation) Object::Destroy(m_animation.Get());
}

// Found or added on first use, never playing by itself.
Animation& RuntimeAnimation::Player() {
  if (!m_animation) {
    VornEngine::SceneObject* object = SceneObject();
    Animation* player = object->GetComponent<Animation>();
    if (!player) player = object->AddComponent<Animation>();
    player->SetPlayAutomatically(false);
    m_animation = player;
  }
  return *m_animation;
}

RuntimeAnimationClip* RuntimeAnimation::CurrentClip() const {
  if (m_clipIndex < 0 || m_clipIndex >= ClipsCount()) return nullptr;
  return m_qvClips[static_cast<std::size_t>(m_clipIndex)].Get();
}

void RuntimeAnimation::RemovePlayersClip() {
  Animation& player = Player();
  if (VornEngine::AnimationClip* current = player.Clip()) player.RemoveClip(current->Name());
  player.SetClip(nullptr);
}

void RuntimeAnimation::ApplyWrapMode() { Player().SetWrapMode(m_loop ? WrapMode::Loop : WrapMode::ClampForever); }

void RuntimeAnimation::SetClips(const ClipList& clips) {
  RemovePlayersClip();
  m_qvClips = clips;
  if (m_qvClips.size() == 1) SetClipIndex(0);
  // An index past the end moves to the last clip: 3 with two clips becomes 1, and an empty list
  // gives -1. This path does not raise ClipIndexChanged.
  if (m_clipIndex >= ClipsCount()) ChangeClipIndex(ClipsCount() - 1);
  ClipsChanged.Raise();
}

// Replaces the clips quietly: no event is raised, and the chosen clip is loaded but not played. An
// index outside the list becomes -1.
void RuntimeAnimation::SetClips(const ClipList& clips, int currentClipIndex) {
  m_isPlaying = false;
  // Whatever the player held belongs to the clips being replaced.
  Player().Stop();
  RemovePlayersClip();
  m_qvClips = clips;
  if (currentClipIndex < 0 || currentClipIndex >= ClipsCount()) {
    m_clipIndex = -1;
    return;
  }
  m_clipIndex = currentClipIndex;
  if (RuntimeAnimationClip* clip = CurrentClip(); clip && clip->Clip()) {
    Player().AddClip(clip->Clip(), clip->Clip()->Name());
    Player().SetClip(clip->Clip());
  }
}

void RuntimeAnimation::SetClipIndex(int index) {
  if (index == m_clipIndex) return;
  ChangeClipIndex(index);
  ClipIndexChanged.Raise();
}

void RuntimeAnimation::ChangeClipIndex(int index) {
  if (index == m_clipIndex) return;
  // Must come before the index changes: SetIsPlaying finds the old clip's state through the
  // current index.
  SetIsPlaying(false);
  m_clipIndex = index;
  Refresh(true);
}

AnimationState* RuntimeAnimation::State() const {
  if (m_clipIndex < 0) {
    VornEngine::Debug::LogWarning("ClipIndex < 0");
    return nullptr;
  }
  const RuntimeAnimationClip* clip = CurrentClip();
  const Animation* player = m_animation.Get();
  if (!clip || !clip->Clip() || !player || !player->IsPlaying()) return nullptr;
  AnimationState* state = player->State(clip->Clip()->Name());
  if (!state) VornEngine::Debug::LogWarning("state == null");
  return state;
}

void RuntimeAnimation::SetIsPlaying(bool playing) {
  if (playing == m_isPlaying) return;
  m_isPlaying = playing;
  if (playing && !Player().IsPlaying()) {
    Refresh(true);
    // On a fresh start Refresh leaves m_isPlaying false, because the speed it carries over is 0.
    // The player itself decides here whether the start worked, and the speed becomes 1 below.
    m_isPlaying = Player().IsPlaying();
    if (!m_isPlaying) return;
  }
  // Pausing sets the speed to 0 instead of stopping the player, so the time is kept and preview
  // mode stays on.
  if (AnimationState* state = State()) state->speed = m_isPlaying ? 1.0f : 0.0f;
}

bool RuntimeAnimation::IsInPreviewMode() const { return m_animation && m_animation->IsPlaying(); }

void RuntimeAnimation::SetIsInPreviewMode(bool preview) {
  if (!preview) {
    // Playing means playing forward, which a stopped player does not.
    m_isPlaying = false;
    Player().Stop();
  } else if (!Player().IsPlaying()) {
    Refresh(true);
  }
}

float RuntimeAnimation::NormalizedTime() const {
  const AnimationState* state = State();
  return state ? state->NormalizedTime() : 0.0f;
}

void RuntimeAnimation::SetNormalizedTime(float normalizedTime) {
  if (!Player().IsPlaying()) Refresh(false);
  if (AnimationState* state = State()) state->SetNormalizedTime(normalizedTime);
}

void RuntimeAnimation::SetLoop(bool loop) {
  m_loop = loop;
  if (m_animation && m_isPlaying) ApplyWrapMode();
}

void RuntimeAnimation::Refresh(bool forcePlay) {
  Animation& player = Player();
  if (m_clipIndex < 0) {
    m_isPlaying = false;
    player.Stop();
    ApplyWrapMode();
    return;
  }
  RuntimeAnimationClip* clip = CurrentClip();
  VornEngine::AnimationClip* engineClip = clip ? clip->Clip() : nullptr;
  if (!engineClip) {
    m_isPlaying = false;
    player.Stop();
    return;
  }
  clip->Refresh();
  engineClip->SetWrapMode(WrapMode::ClampForever);
  const std::string name = engineClip->Name();

  float time = 0;
  float speed = 0;
  // Time and speed are read before the player is stopped and its clip removed. A preview paused at
  // 0.4 gives time 0.4 and speed 0, so it comes back at 0.4, still paused.
  if (const AnimationState* state = player.IsPlaying() ? player.State(name) : nullptr) {
    time = state->NormalizedTime();
    if (m_isPlaying) speed = state->speed;
  }
  const bool wasPlaying = player.IsPlaying();
  player.Stop();
  RemovePlayersClip();
  player.AddClip(engineClip, name);
  player.SetClip(engineClip);
  // Without forcePlay a stopped player stays stopped, with the clip merely loaded.
  if (forcePlay || wasPlaying) player.Play(name);

  if (player.IsPlaying()) {
    m_isPlaying = !engineClip->Empty() && speed > 0;
    AnimationState* state = player.State(name);
    state->speed = speed;
    // A NaN or infinite time is replaced by the clip's start.
    state->SetNormalizedTime(std::isfinite(time) ? time : 0.0f);
  } else {
    m_isPlaying = false;
  }
  ApplyWrapMode();
}

void RuntimeAnimation::Sample() { Player().Sample(); }

}  // namespace Arbelt::QvCommon
