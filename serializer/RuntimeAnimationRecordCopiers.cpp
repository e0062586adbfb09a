/*
 * Copies animation clips and the player that holds them between live objects and their records,
 * for 64-bit and Guid keys alike. ReadFrom fills a record from an object and WriteTo puts a record
 * back into one, while the two dependency methods pass on what a record or an object refers to. A
 * clip's properties are embedded through PropertyRecordOf and PropertyOf; the player's clips are
 * kept as identifiers, so their content travels in the clips' own records. The function at the end
 * hands the copiers to RecordCopiers.
 */
#include "serializer/RuntimeAnimationRecordCopiers.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/formats/Guid.h"
#include "serializer/RuntimeAnimationPropertyRecord.h"
#include "serializer/base/RecordCopiers.h"
#include "serializer/base/RecordCopy.h"

namespace Arbelt::QvSL {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;

// Null properties are skipped. The list is built aside and assigned last, so a property that
// cannot be converted leaves the record's old list in place, and a clip without properties gives a
// present, empty list.
template <class TID>
void RuntimeAnimationClipRecordCopier<TID>::ReadFrom(Record& record, const Reflection::Value& object) {
  RuntimeAnimationClip& clip = this->template Cast<RuntimeAnimationClip>(object);
  std::vector<std::shared_ptr<PersistentRuntimeAnimationProperty<TID>>> properties;
  for (const auto& property : clip.Properties())
    if (property) properties.push_back(PropertyRecordOf<TID>(*property));
  record.Properties = std::move(properties);
}

template <class TID>
void RuntimeAnimationClipRecordCopier<TID>::WriteTo(Record& record, const Reflection::Value& object) {
  RuntimeAnimationClip& clip = this->template Cast<RuntimeAnimationClip>(object);
  // Converted before the clip changes, so a tree that cannot be converted leaves the clip as it was.
  QvCommon::RuntimeAnimationProperty::List properties;
  // A record without a list has the same effect as one with an empty list: the clip ends up with
  // no properties.
  if (record.Properties) {
    for (const auto& property : *record.Properties)
      if (property) properties.push_back(PropertyOf<TID>(*property));
  }
  clip.Clear();
  for (const auto& property : properties) clip.Add(property);
}

// Adds nothing to the context, matching the empty GetDeps; the object still goes through the same
// Cast as in the other methods.
template <class TID>
void RuntimeAnimationClipRecordCopier<TID>::GetDepsFrom(Record&, const Reflection::Value& object,
                                                        GetDepsFromContext&) {
  static_cast<void>(this->template Cast<RuntimeAnimationClip>(object));
}

// Stores identifiers only; the clips themselves are not converted here.
template <class TID>
void RuntimeAnimationRecordCopier<TID>::ReadFrom(Record& record, const Reflection::Value& object) {
  const RuntimeAnimation& animation = this->template Cast<RuntimeAnimation>(object);
  record.Clips = record.ToID(animation.Clips());
  record.ClipIndex = animation.ClipIndex();
  record.PlayOnAwake = animation.PlayOnAwake();
  record.Loop = animation.Loop();
}

template <class TID>
void RuntimeAnimationRecordCopier<TID>::WriteTo(Record& record, const Reflection::Value& object) {
  RuntimeAnimation& animation = this->template Cast<RuntimeAnimation>(object);
  animation.SetPlayOnAwake(record.PlayOnAwake);
  animation.SetLoop(record.Loop);
  // The old list is held in a local until SetClips replaces it, because FromID draws its fallbacks
  // from it by position: for a record of two clips, the second identifier falls back to the second
  // clip held now.
  const RuntimeAnimation::ClipList current = animation.Clips();
  // List and index go in with one call, so the index is applied to the list it was saved with and
  // not to the old one.
  animation.SetClips(
      RecordCopy::Collect<RuntimeAnimation::ClipList>(record.template FromID<RuntimeAnimationClip>(record.Clips, current)),
      record.ClipIndex);
}

// Works from the record's identifiers, with no live object at hand; GetDepsFrom below reports the
// same clips from the live player. A new reference field in the record belongs in both.
template <class TID>
void RuntimeAnimationRecordCopier<TID>::GetDeps(Record& record, GetDepsContext<TID>& context) {
  this->AddDep(record, record.Clips, context);
}

template <class TID>
void RuntimeAnimationRecordCopier<TID>::GetDepsFrom(Record& record, const Reflection::Value& object,
                                                    GetDepsFromContext& context) {
  this->AddDep(record, this->template Cast<RuntimeAnimation>(object).Clips(), context);
}

// The member functions are defined in this source file, so each key type needs its instantiation
// here as well as its registration below.
template class RuntimeAnimationClipRecordCopier<std::int64_t>;
template class RuntimeAnimationClipRecordCopier<Formats::Guid>;
template class RuntimeAnimationRecordCopier<std::int64_t>;
template class RuntimeAnimationRecordCopier<Formats::Guid>;

// Each pairing of record type and key type is a separate C++ type and gets a copier of its own.
void RegisterRuntimeAnimationRecordCopiers() {
  RecordCopiers::Register<PersistentRuntimeAnimationClip<std::int64_t>>(
      std::make_shared<RuntimeAnimationClipRecordCopier<std::int64_t>>());
  RecordCopiers::Register<PersistentRuntimeAnimationClip<Formats::Guid>>(
      std::make_shared<RuntimeAnimationClipRecordCopier<Formats::Guid>>());
  RecordCopiers::Register<PersistentRuntimeAnimation<std::int64_t>>(
      std::make_shared<RuntimeAnimationRecordCopier<std::int64_t>>());
  RecordCopiers::Register<PersistentRuntimeAnimation<Formats::Guid>>(
      std::make_shared<RuntimeAnimationRecordCopier<Formats::Guid>>());
}

}  // namespace Arbelt::QvSL
