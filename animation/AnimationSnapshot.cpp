/*
 * Turns an animation component and its clips into serialized records and writes them back for undo
 * and redo. Save and Load each look up the serializer and both record types through FindRecording;
 * if one is lacking, Save gives an empty state and Load returns false. Load reads all records
 * first, saves the present state, then writes, and falls back to that saved state if writing
 * throws. RecordChange wraps two states in the callbacks of one undo record. Position alone ties
 * an element to its clip, so the order must be kept.
 */
#include "animation/AnimationSnapshot.h"

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/Record.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/ISerializer.h"
#include "project_store/base/RegisteredTypeMap.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::DaRevadi {

namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using Record = QvSL::PersistentSurrogateBase;

// What one Save or Load needs. The pointers are borrowed, and the other helpers dereference them
// unchecked, so IsComplete must be tested first.
struct Recording {
  QvSL::ISerializer* serializer = nullptr;
  const Reflection::TypeInfo* animationRecord = nullptr;
  const Reflection::TypeInfo* clipRecord = nullptr;
  bool IsComplete() const { return serializer && animationRecord && clipRecord; }
};

// Without this a change that cannot be undone would pass unnoticed; once per missing piece, since every clip change
// asks again.
void WarnOnceOfWhatIsMissing(const Recording& recording) {
  static std::atomic<bool> serializerWarned{false};
  static std::atomic<bool> recordsWarned{false};
  const char* kPrefix = "Animation changes cannot be undone: ";
  // exchange returns the old value, so only the first caller logs, even with several threads.
  if (!recording.serializer && !serializerWarned.exchange(true))
    VornEngine::Debug::LogWarning(std::string(kPrefix) + "no record serializer is registered.");
  // One warning covers both types: it names the animation's if that record is missing, otherwise
  // the clip's.
  if ((!recording.animationRecord || !recording.clipRecord) && !recordsWarned.exchange(true))
    VornEngine::Debug::LogWarning(std::string(kPrefix) + "the type map names no record for " +
                                  (recording.animationRecord ? Reflection::TypeOf<RuntimeAnimationClip>().FullName()
                                                             : Reflection::TypeOf<RuntimeAnimation>().FullName()) +
                                  ".");
}

Recording FindRecording() {
  Recording recording;
  recording.serializer = QvCommon::IOC::Resolve<QvSL::ISerializer>();
  if (QvSL::ITypeMap<>* map = QvSL::RegisteredTypeMap()) {
    recording.animationRecord = map->ToPersistentType(&Reflection::TypeOf<RuntimeAnimation>());
    recording.clipRecord = map->ToPersistentType(&Reflection::TypeOf<RuntimeAnimationClip>());
  }
  return recording;
}

// Creates an empty record of a type known only at run time. A type that is no Record throws here
// rather than handing a null pointer to Bytes.
std::shared_ptr<Record> NewRecord(const Reflection::TypeInfo& type) {
  auto record = std::dynamic_pointer_cast<Record>(type.Create().SharedAs<QvSL::IPersistentSurrogate<>>());
  if (!record) throw VornEngine::InvalidOperationException(type.FullName() + " is not a record type");
  return record;
}

std::vector<std::uint8_t> Bytes(QvSL::ISerializer& serializer, Record& record, const Reflection::TypeInfo& type,
                                const Reflection::Value& object) {
  record.ReadFrom(object);
  // The serializer wants a shared pointer, but the caller owns the record: the empty deleter keeps
  // this temporary one from freeing it.
  return serializer.Serialize(QvSL::ModelValue::Of(std::shared_ptr<Record>(&record, [](Record*) {})), type);
}

std::shared_ptr<Record> Read(QvSL::ISerializer& serializer, const std::vector<std::uint8_t>& bytes,
                             const Reflection::TypeInfo& type) {
  auto record = serializer.DeserializeBytes(bytes, type).As<Record>();
  // Checks the exact record type too, since an animation's record read where a clip's belongs
  // would still pass as a Record.
  if (!record || !Reflection::Value(record).IsInstanceOf(type))
    throw VornEngine::InvalidCastException("The snapshot holds no " + type.FullName() + ".");
  return record;
}

struct Records {
  std::shared_ptr<Record> animation;
  std::vector<std::shared_ptr<Record>> clips;  // null for a null clip entry
};

Records ReadAll(const Recording& recording, const AnimationSnapshot::State& state) {
  Records records;
  records.animation = Read(*recording.serializer, state.at(0), *recording.animationRecord);
  // Empty elements become null records to keep the positions. With three clips, the second null,
  // the state has four elements, element 2 is empty and clips[1] is null.
  for (std::size_t i = 1; i < state.size(); ++i)
    records.clips.push_back(state[i].empty() ? nullptr : Read(*recording.serializer, state[i], *recording.clipRecord));
  return records;
}

// Element i + 1 belongs to clip i; clips past the state's end are left as they are. A clip destroyed since the
// snapshot (its entry now null, its record there) is made anew, so undoing past its deletion loses nothing.
void Write(RuntimeAnimation& animation, const Records& records) {
  records.animation->WriteTo(Reflection::Value(&animation));
  // Taken after the component's record is written, because that write may change the clip list the
  // records are matched against.
  RuntimeAnimation::ClipList list = animation.Clips();
  bool recreated = false;
  // Stops at the shorter of the two: with three clips and two records, the third clip is not
  // touched.
  for (std::size_t i = 0; i < list.size() && i < records.clips.size(); ++i) {
    if (!records.clips[i]) continue;
    if (!list[i]) {
      list[i] = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
      recreated = true;
    }
    records.clips[i]->WriteTo(Reflection::Value(list[i].Get()));
  }
  // list is a local copy, so clips made anew reach the component only through this call. The clip
  // index is passed along unchanged.
  if (recreated) animation.SetClips(list, animation.ClipIndex());
}

void LogFailure(const std::exception& exception) {
  VornEngine::Debug::LogError(std::string("The animation could not be restored: ") + exception.what());
}

}  // namespace

AnimationSnapshot::State AnimationSnapshot::Save(const RuntimeAnimation& animation) {
  const Recording recording = FindRecording();
  if (!recording.IsComplete()) {
    WarnOnceOfWhatIsMissing(recording);
    return {};
  }
  // The cast is needed because Reflection::Value is built from a non-const pointer; the object is
  // only the source for ReadFrom.
  auto& live = const_cast<RuntimeAnimation&>(animation);
  State state;
  state.push_back(Bytes(*recording.serializer, *NewRecord(*recording.animationRecord), *recording.animationRecord,
                        Reflection::Value(&live)));
  // One record serves all clips: Bytes fills it from the clip and serializes it before the next
  // clip's turn.
  const std::shared_ptr<Record> clipRecord = NewRecord(*recording.clipRecord);
  for (const auto& entry : live.Clips()) {
    RuntimeAnimationClip* clip = entry.Get();
    // A null clip still takes up an element, otherwise the clips after it would be restored from
    // the wrong records.
    state.push_back(clip ? Bytes(*recording.serializer, *clipRecord, *recording.clipRecord, Reflection::Value(clip))
                         : std::vector<std::uint8_t>());
  }
  return state;
}

bool AnimationSnapshot::Load(RuntimeAnimation& animation, const State& state) {
  const Recording recording = FindRecording();
  if (state.empty() || !recording.IsComplete()) return false;
  // Everything is read before anything is written, so damaged bytes never leave the clips half restored.
  Records records;
  try {
    records = ReadAll(recording, state);
  } catch (const std::exception& exception) {
    LogFailure(exception);
    return false;
  }
  // Must come before Write, as this is the only copy of the state that the fallback below can
  // return to.
  const State before = Save(animation);
  try {
    Write(animation, records);
    return true;
  } catch (const std::exception& exception) {
    LogFailure(exception);
  }
  // A record that failed while being written: the component and its clips go back to what they were.
  try {
    // The same route as a normal load, from bytes just saved. If this fails as well, the exception
    // is logged and Load still returns false.
    Write(animation, ReadAll(recording, before));
  } catch (const std::exception& exception) {
    VornEngine::Debug::LogException(exception);
  }
  return false;
}

void AnimationSnapshot::RecordChange(QvCommon::IRuntimeUndo& undo, RuntimeAnimation& animation, State before,
                                     State after, std::function<void()> loaded) {
  // Copied into both callbacks, so undo and redo each hold their own Ref and their own copy of
  // loaded.
  const auto restore = [target = VornEngine::Ref<RuntimeAnimation>(&animation),
                        loaded = std::move(loaded)](const State& state) {
    // The Ref is tested on each run because the component may have been destroyed since the step
    // was recorded; then nothing is loaded and loaded is not called.
    if (target && Load(*target, state) && loaded) loaded();
  };
  undo.CreateRecord(
      [restore, after = std::move(after)](QvCommon::Record&) {
        restore(after);
        return true;
      },
      [restore, before = std::move(before)](QvCommon::Record&) {
        restore(before);
        return true;
      });
}

}  // namespace Arbelt::DaRevadi
