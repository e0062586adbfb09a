/*
 * Keeps a clip's sound in one flat array of floats, where sample frame f of channel c lies at f *
 * channels + c. Create fixes the array's size, and GetData and SetData copy within it without
 * resizing, turning frame offsets into array positions through SampleIndex.
 */
#include "platform/graphics/AudioClip.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Exceptions.h"

namespace VornEngine {
namespace {

// A clip's samples are counted in 32-bit ints by callers and files.
constexpr std::int64_t kMaxSamples = 0x7fffffff;

}  // namespace

AudioClip* AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency, bool stream) {
  if (lengthSamples < 0) throw ArgumentException("A clip's length cannot be negative.", "lengthSamples");
  if (channels < 1) throw ArgumentException("A clip has at least one channel.", "channels");
  if (frequency < 0) throw ArgumentException("A clip's frequency cannot be negative.", "frequency");
  // Multiplied in 64 bits, since an int would overflow: 1073741824 samples in 2 channels make
  // 2147483648, one too many.
  if (static_cast<std::int64_t>(lengthSamples) * channels > kMaxSamples)
    throw ArgumentException("A clip holds at most 2147483647 samples.", "lengthSamples");
  if (stream) throw ArgumentException("Streamed clips are not supported.", "stream");
  // Made only after all the checks, so a refused call leaves no asset behind.
  auto* clip = DataAsset::Create<AudioClip>();
  clip->SetName(name);
  clip->m_lengthSamples = lengthSamples;
  clip->m_channels = channels;
  clip->m_frequency = frequency;
  clip->m_samples.assign(static_cast<std::size_t>(lengthSamples) * channels, 0.0f);
  return clip;
}

float AudioClip::Length() const {
  // A default clip has rate 0 and would divide by it.
  return m_frequency == 0 ? 0.0f : static_cast<float>(m_lengthSamples) / static_cast<float>(m_frequency);
}

std::size_t AudioClip::SampleIndex(int offsetSamples) const {
  return static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(m_channels);
}

bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
  if (offsetSamples < 0 || offsetSamples > m_lengthSamples) return false;
  const std::size_t first = SampleIndex(offsetSamples);
  // Counted in floats, not frames: for 100 stereo frames, offset 90 leaves 200 - 180 = 20, so a
  // data of 50 keeps its last 30 values. An offset equal to the length copies nothing and still
  // succeeds.
  const std::size_t count = std::min(data.size(), m_samples.size() - first);
  std::copy_n(m_samples.begin() + static_cast<std::ptrdiff_t>(first), count, data.begin());
  return true;
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
  if (offsetSamples < 0 || offsetSamples > m_lengthSamples) return false;
  const std::size_t first = SampleIndex(offsetSamples);
  const std::size_t count = std::min(data.size(), m_samples.size() - first);
  std::copy_n(data.begin(), count, m_samples.begin() + static_cast<std::ptrdiff_t>(first));
  return true;
}

}  // namespace VornEngine
