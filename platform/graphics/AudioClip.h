#pragma once
// A sound asset kept as data: its samples (interleaved by channel), their count per channel, the channels and the
// rate. Nothing is played.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace VornEngine {

class AudioClip : public DataAsset {
 public:
  // A clip of lengthSamples silent samples per channel. A length or a rate below 0, channels below 1 or a sample
  // count past what a clip holds throw ArgumentException. Streamed clips are not kept: stream must be false.
  static AudioClip* Create(const std::string& name, int lengthSamples, int channels, int frequency, bool stream);
  // Public only for the engine's type factory; code makes clips with Create.
  AudioClip() = default;

  int LengthSamples() const { return m_lengthSamples; }
  int Channels() const { return m_channels; }
  int Frequency() const { return m_frequency; }
  // Samples per channel over the rate, in seconds.
  float Length() const;

  // Fills data from the sample frame offsetSamples on, as far as both reach; false for an offset outside the clip.
  bool GetData(std::vector<float>& data, int offsetSamples) const;
  // Writes data from the sample frame offsetSamples on, as far as the clip reaches; false for an offset outside it.
  bool SetData(const std::vector<float>& data, int offsetSamples);

  bool PreloadAudioData() const { return m_preload; }
  void SetPreloadAudioData(bool preload) { m_preload = preload; }
  bool IsLoaded() const { return m_loaded; }
  void LoadAudioData() { m_loaded = true; }
  void UnloadAudioData() { m_loaded = false; }

 private:
  std::size_t SampleIndex(int offsetSamples) const;

  std::vector<float> m_samples;
  int m_lengthSamples = 0;
  int m_channels = 1;
  int m_frequency = 0;
  bool m_preload = true;
  bool m_loaded = true;
};

}  // namespace VornEngine
