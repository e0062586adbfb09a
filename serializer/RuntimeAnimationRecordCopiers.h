#pragma once
// The animation model's copying. A clip keeps its top-level properties (each converted whole, children and curves
// with it; writing clears the clip first, then adds a new property per record). The player keeps its clips as
// references, the current index and its two flags; writing sets play-on-awake, then loop (always, so a record
// without it loads with loop off, as it was saved), then restores the clips, each identifier resolved with the clip
// at its place as fallback, with the index, without playing.

#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "serializer/base/PersistentRuntimeAnimation.h"
#include "serializer/base/PersistentRuntimeAnimationClip.h"
#include "serializer/base/RecordCopier.h"

namespace Arbelt::QvSL {

template <class TID>
class RuntimeAnimationClipRecordCopier : public RecordCopier<PersistentRuntimeAnimationClip<TID>> {
  using Record = PersistentRuntimeAnimationClip<TID>;

 public:
  void ReadFrom(Record& record, const Reflection::Value& object) override;
  void WriteTo(Record& record, const Reflection::Value& object) override;
  // The properties refer to no other object.
  void GetDeps(Record&, GetDepsContext<TID>&) override {}
  void GetDepsFrom(Record& record, const Reflection::Value& object, GetDepsFromContext& context) override;
};

template <class TID>
class RuntimeAnimationRecordCopier : public RecordCopier<PersistentRuntimeAnimation<TID>> {
  using Record = PersistentRuntimeAnimation<TID>;

 public:
  void ReadFrom(Record& record, const Reflection::Value& object) override;
  void WriteTo(Record& record, const Reflection::Value& object) override;
  void GetDeps(Record& record, GetDepsContext<TID>& context) override;
  void GetDepsFrom(Record& record, const Reflection::Value& object, GetDepsFromContext& context) override;
};

// Registers both copiers of both families (RegisterSerializerTypes does).
void RegisterRuntimeAnimationRecordCopiers();

}  // namespace Arbelt::QvSL
