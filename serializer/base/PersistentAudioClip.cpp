// The hand-written steps of the audio clip record: its format and every sample, interleaved by channel.
#include "serializer/base/PersistentAudioClip.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::QvSL {
namespace {

// The sample count the format gives, checked against the samples a file holds before a clip is made or written.
std::size_t CheckedSampleCount(std::int32_t lengthSamples, std::int32_t channels, std::size_t held) {
  // Both signs are checked first, since two negative factors would give a plausible positive
  // product.
  if (lengthSamples < 0) throw VornEngine::InvalidDataException("The audio clip record's m_lengthSamples is negative.");
  if (channels < 1) throw VornEngine::InvalidDataException("The audio clip record's m_channels is below 1.");
  // Widened before multiplying: 1,500,000,000 samples in 2 channels make 3,000,000,000, which
  // overflows 32 bits but is refused below as above 2,147,483,647. A stereo clip of 44,100 samples
  // must hold exactly 88,200 values.
  const std::int64_t count = static_cast<std::int64_t>(lengthSamples) * channels;
  if (count > 0x7fffffff || static_cast<std::uint64_t>(count) != held)
    throw VornEngine::InvalidDataException("The audio clip record's m_data holds " + std::to_string(held) +
                                           " samples, not m_lengthSamples times m_channels.");
  return static_cast<std::size_t>(count);
}

}  // namespace

using VornEngine::AudioClip;

template <class TID>
void PersistentAudioClip<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentObject<TID>::ReadFromImpl(object);
  AudioClip& clip = PersistentSurrogateBase::Cast<AudioClip>(object);
  // For a static resource only the base part is read; the format and sample fields stay as they
  // were.
  if (this->AssetDB().IsStaticResourceID(this->ToID(&clip))) return;
  m_name = clip.Name();
  m_lengthSamples = clip.LengthSamples();
  m_channels = clip.Channels();
  m_frequency = clip.Frequency();
  // The buffer gets its full size first, as GetData receives the vector itself and fills it from
  // offset 0.
  m_data.emplace(static_cast<std::size_t>(m_lengthSamples) * static_cast<std::size_t>(m_channels));
  clip.GetData(*m_data, 0);
}

template <class TID>
Reflection::Value PersistentAudioClip<TID>::WriteToImpl(const Reflection::Value& object) {
  AudioClip& clip = PersistentSurrogateBase::Cast<AudioClip>(object);
  if (!this->AssetDB().IsStaticResourceID(this->ToID(&clip))) {
    // Absent data counts as zero samples, which passes the check only when m_lengthSamples is 0.
    const std::vector<float> none;
    const std::vector<float>& samples = m_data ? *m_data : none;
    // Repeated although Instantiate checks too, because the target may be a clip this record did
    // not make; a mismatch throws before the clip is changed.
    CheckedSampleCount(m_lengthSamples, m_channels, samples.size());
    clip.SetData(samples, 0);
    if (!clip.PreloadAudioData()) clip.LoadAudioData();
  }
  return PersistentObject<TID>::WriteToImpl(object);
}

template <class TID>
bool PersistentAudioClip<TID>::CanInstantiate(const Reflection::TypeInfo* type) {
  // Compares addresses of type descriptions, so a type derived from AudioClip is not accepted.
  return type == &Reflection::TypeOf<AudioClip>();
}

template <class TID>
Reflection::Value PersistentAudioClip<TID>::Instantiate(const Reflection::TypeInfo*) {
  // Runs before Create so that a length the held data does not bear out never sizes a clip. The
  // samples themselves are set later, by WriteToImpl.
  CheckedSampleCount(m_lengthSamples, m_channels, m_data ? m_data->size() : 0);
  if (m_frequency < 0) throw VornEngine::InvalidDataException("The audio clip record's m_frequency is negative.");
  return Reflection::Value(
      AudioClip::Create(m_name.value_or(std::string()), m_lengthSamples, m_channels, m_frequency, false));
}

template class PersistentAudioClip<std::int64_t>;
template class PersistentAudioClip<Formats::Guid>;

}  // namespace Arbelt::QvSL
