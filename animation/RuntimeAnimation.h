#pragma once
// The editor's animation player: a list of clips, the current one, and how the engine's player on the same object
// plays it. States as the editor sees them: no clip (index -1); stopped (the player plays nothing, the members keep
// what they hold); a frozen preview (the player plays the current clip at speed 0, writing the pose of its time every
// frame); playing (speed 1). Choosing a clip shows it in a frozen preview; a refresh keeps play, pause and position
// across a rebuild of the clip. A clip entry may be null or destroyed (a deleted asset): it is kept in the list and
// stops the player when it becomes current.
//
// In a running scene the player starts on awake (PlayOnAwake); inside the editor ("EditorAwake" received first)
// nothing plays until the animation window asks.

#include <vector>

#include "animation/RuntimeAnimationClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Animation.h"

namespace Arbelt::QvCommon {

class RuntimeAnimation : public VornEngine::ScriptBehaviour {
 public:
  using ClipList = std::vector<VornEngine::Ref<RuntimeAnimationClip>>;

  RuntimeAnimation() = default;
  // A copy finds or adds its own engine player on awake.
  RuntimeAnimation& operator=(const RuntimeAnimation& other);

  VornEngine::Event<> ClipIndexChanged;
  VornEngine::Event<> ClipsChanged;

  // A new list holding the clips.
  ClipList Clips() const { return m_qvClips; }
  // Replaces the clips: one clip becomes current (ClipIndexChanged), an index past the list moves to the last clip
  // (-1 for none) without that event; ClipsChanged follows.
  void SetClips(const ClipList& clips);
  int ClipsCount() const { return static_cast<int>(m_qvClips.size()); }
  // Restores saved clips and their current index without playing or raising anything; an index outside the list
  // stores -1.
  void SetClips(const ClipList& clips, int currentClipIndex);

  int ClipIndex() const { return m_clipIndex; }
  // A different index shows that clip in a frozen preview, then raises ClipIndexChanged.
  void SetClipIndex(int index);
  // The player's state of the current clip; none without a clip or while the player is stopped. A missing clip
  // index, or a playing player without a state, also logs a warning.
  VornEngine::AnimationState* State() const;

  bool IsPlaying() const { return m_isPlaying; }
  // True plays the current clip from where it is (starting a preview when needed); false freezes the preview there.
  void SetIsPlaying(bool playing);
  bool IsInPreviewMode() const;
  // False stops the player, the members keeping the values last written; true starts a frozen preview.
  void SetIsInPreviewMode(bool preview);
  // 0 without a state. Setting it outside a preview changes nothing.
  float NormalizedTime() const;
  void SetNormalizedTime(float normalizedTime);
  // Loop, or hold the last pose.
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop);
  bool PlayOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

  // Rebinds the current clip and hands it to the player, keeping its play state and time; forcePlay starts a frozen
  // preview when nothing played.
  void Refresh(bool forcePlay = false);
  // Writes the current pose at once.
  void Sample();

  // ---- Messages (by name) ----
  void EditorAwake() { m_runningInQvStudio = true; }
  void RuntimeAwake() { m_runningInQvStudio = false; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::Animation& Player();
  RuntimeAnimationClip* CurrentClip() const;
  void ChangeClipIndex(int index);
  void RemovePlayersClip();
  void ApplyWrapMode();

  VornEngine::Ref<VornEngine::Animation> m_animation;
  int m_clipIndex = -1;
  ClipList m_qvClips;
  bool m_playOnAwake = true;
  bool m_loop = true;
  bool m_isPlaying = false;
  bool m_runningInQvStudio = false;
};

}  // namespace Arbelt::QvCommon
