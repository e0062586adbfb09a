#pragma once
// A reverb zone on a scene object, kept as data: nothing is heard. The reverb is full inside the minimum distance
// and fades out towards the maximum.

#include "platform/engine/Behaviour.h"

namespace VornEngine {

class AudioReverbZone : public Behaviour {
 public:
  AudioReverbZone() = default;

  // ---- Extent ----
  float MinDistance() const { return m_minDistance; }
  void SetMinDistance(float distance) { m_minDistance = distance; }
  float MaxDistance() const { return m_maxDistance; }
  void SetMaxDistance(float distance) { m_maxDistance = distance; }

 private:
  float m_minDistance = 10;
  float m_maxDistance = 15;
};

}  // namespace VornEngine
