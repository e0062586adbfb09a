/*
 * Limits the stored volume, dropping NaN first because it orders against neither bound.
 */
#include "platform/graphics/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace VornEngine {

void AudioSource::SetVolume(float volume) {
  if (std::isnan(volume)) return;
  m_volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace VornEngine
