/*
 * Builds the inspector rows of an audio source directly on its reflected members, without a
 * converter. The volume row comes last and is then given its slider range and animation name.
 */
#include "inspector/descriptors/AudioSourceComponentDescriptor.h"

#include "inspector/Range.h"
#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> AudioSourceComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                              const Reflection::Value&) {
  using VornEngine::AudioSource;
  const DescriptorRows rows(editor);
  const Reflection::MemberInfo* volume = rows.Of<AudioSource>("volume");
  // Volume is passed twice because the member being edited is also the component's own member.
  std::vector<PropertyDescriptor> list{rows.Plain("AudioSource_Loop", "Loop", rows.Of<AudioSource>("loop")),
                                       rows.Plain("AudioSource_PlayOnAwake", "Play On Awake",
                                                  rows.Of<AudioSource>("playOnAwake")),
                                       rows.Plain("AudioSource_Clip", "Clip", rows.Of<AudioSource>("clip")),
                                       rows.Component("AudioSource_Volume", "Volume", volume, volume)};
  // Both assignments go through back(), so the volume row must stay last in the list.
  list.back().PropertyMetadata = Reflection::Value(Range{0, 1});
  list.back().AnimationPropertyName = "m_Volume";
  return list;
}

}  // namespace Arbelt::DaRevadi
