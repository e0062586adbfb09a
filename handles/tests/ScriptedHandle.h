#pragma once
// A handle whose drag starts on request and leaves the pose to the test: tests above the handles begin and drop a
// drag through the handle's own protocol and set the pivot themselves.

#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"

namespace Arbelt::QvHandles::Testing {

template <class Handle>
class ScriptedHandle : public Handle {
 protected:
  bool OnBeginDrag() override { return true; }
  void OnDrag() override {}
  void OnDrop() override {}
};
using ScriptedMove = ScriptedHandle<PositionHandle>;
using ScriptedRotate = ScriptedHandle<RotationHandle>;
using ScriptedScale = ScriptedHandle<ScaleHandle>;

}  // namespace Arbelt::QvHandles::Testing
