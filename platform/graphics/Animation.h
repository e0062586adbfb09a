#pragma once
// The legacy animation player: one state per clip name, each with its own speed, time and wrap mode. Every frame a
// playing state moves on by the frame's time times its speed and writes its clip's pose into the object; a state at
// speed 0 writes the same pose again each frame (a frozen preview). Stopping rewinds the states and leaves the
// members at the values last written. Looping lets the time, and so the normalised time, run past the clip's end.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WrapMode.h"
#include "platform/graphics/AnimationClip.h"

namespace VornEngine {

class AnimationState {
 public:
  const std::string& Name() const { return m_name; }
  AnimationClip* Clip() const { return m_clip.Get(); }
  bool Playing() const { return m_playing; }

  float speed = 1;
  float time = 0;
  VornEngine::WrapMode wrapMode = VornEngine::WrapMode::Default;

  // The time in clip lengths; 0 for a clip without length.
  float NormalizedTime() const;
  void SetNormalizedTime(float normalizedTime);

 private:
  friend class Animation;
  AnimationState(std::string name, AnimationClip* clip) : m_name(std::move(name)), m_clip(clip) {}
  std::string m_name;
  Ref<AnimationClip> m_clip;
  bool m_playing = false;
};

class Animation : public Behaviour {
 public:
  Animation() = default;
  // A copy holds the same clips in stopped states.
  Animation& operator=(const Animation& other);

  // Plays the default clip when the component first updates.
  bool PlayAutomatically() const { return m_playAutomatically; }
  void SetPlayAutomatically(bool play) { m_playAutomatically = play; }
  AnimationClip* Clip() const { return m_clip.Get(); }
  void SetClip(AnimationClip* clip) { m_clip = clip; }
  // Sets every state's wrap mode and the default of states added later (their clip's own mode wins when it has one).
  VornEngine::WrapMode WrapMode() const { return m_wrapMode; }
  void SetWrapMode(VornEngine::WrapMode mode);

  // A state of that name is replaced by a new one. A null clip adds nothing.
  void AddClip(AnimationClip* clip, std::string_view name);
  void RemoveClip(std::string_view name);
  // Stops every other state and plays this one from where it is; false when no state has the name.
  bool Play(std::string_view name);
  void Stop();
  bool IsPlaying() const;
  AnimationState* State(std::string_view name) const;
  // Writes the pose of every playing state now.
  void Sample();

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void Apply(AnimationState& state);

  bool m_playAutomatically = true;
  Ref<AnimationClip> m_clip;
  VornEngine::WrapMode m_wrapMode = VornEngine::WrapMode::Default;
  std::vector<std::unique_ptr<AnimationState>> m_states;
};

// Registers the player and its clip with the engine (the graphics types do).
void RegisterLegacyAnimationTypes();

}  // namespace VornEngine
