#pragma once
// A sound source on a scene object, kept as data: nothing is played. The editor reads and edits the distances
// over which it fades.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/AudioClip.h"
#include "platform/graphics/AudioMixerGroup.h"

namespace VornEngine {

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;

  // ---- Fading ----
  // Within this distance the sound is heard at full volume.
  float MinDistance() const { return m_minDistance; }
  void SetMinDistance(float distance) { m_minDistance = distance; }
  // Beyond this distance the sound stops getting quieter.
  float MaxDistance() const { return m_maxDistance; }
  void SetMaxDistance(float distance) { m_maxDistance = distance; }

  // ---- Playing (stored only) ----
  // 0 to 1: a value outside is clamped, NaN is ignored.
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  float Pitch() const { return m_pitch; }
  void SetPitch(float pitch) { m_pitch = pitch; }
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  bool PlayOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
  // Null once the clip is destroyed.
  AudioClip* Clip() const { return m_clip.Get(); }
  void SetClip(AudioClip* clip) { m_clip = clip; }
  // The mixer group the sound is routed to; null once the group is destroyed.
  AudioMixerGroup* OutputAudioMixerGroup() const { return m_outputAudioMixerGroup.Get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { m_outputAudioMixerGroup = group; }

 private:
  float m_minDistance = 1;
  float m_maxDistance = 500;
  float m_volume = 1;
  float m_pitch = 1;
  bool m_loop = false;
  bool m_playOnAwake = true;
  Ref<AudioClip> m_clip;
  Ref<AudioMixerGroup> m_outputAudioMixerGroup;
};

}  // namespace VornEngine
