#pragma once
// An animation component and its clips as bytes, for undoing a change of a clip: element 0 the component's record
// (its clip list, clip index, play-on-awake and loop), then one element per clip in list order (a null entry's
// element is empty). The records are the ones the store's type map names for the two types, serialized by the
// registered serializer.

#include <cstdint>
#include <functional>
#include <vector>

namespace Arbelt::QvCommon {
class IRuntimeUndo;
class RuntimeAnimation;
}

namespace Arbelt::DaRevadi {

class AnimationSnapshot {
 public:
  using State = std::vector<std::vector<std::uint8_t>>;

  AnimationSnapshot() = delete;

  // Empty without a serializer or a record type for either class.
  static State Save(const QvCommon::RuntimeAnimation& animation);
  // Writes the state back into the same component and its clips (null entries skipped). A state that does not read
  // changes nothing, logs the error and gives false; an empty one does nothing.
  static bool Load(QvCommon::RuntimeAnimation& animation, const State& state);
  // One undo step whose undo loads `before` and whose redo loads `after` into the same component, which the step
  // holds by Ref so that it outlives whoever recorded it; `loaded` runs after each load that succeeded (it must hold
  // what it touches weakly too).
  static void RecordChange(QvCommon::IRuntimeUndo& undo, QvCommon::RuntimeAnimation& animation, State before,
                           State after, std::function<void()> loaded);
};

}  // namespace Arbelt::DaRevadi
