#pragma once
// A sound source on a scene object, kept as data: nothing is played. The editor reads and edits the distances
// over which it fades.

#include "platform/engine/Behaviour.h"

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

 private:
  float m_minDistance = 1;
  float m_maxDistance = 500;
};

}  // namespace VornEngine
