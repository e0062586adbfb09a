#pragma once
// The animation example's menu: an editable cube with a runtime animation that lifts it and sets it down again.

#include "platform/engine/Behaviour.h"

namespace Tavrin::Samples {

class AnimationEditorExampleMenu final : public VornEngine::ScriptBehaviour {
 public:
  static constexpr float kRise = 3;

  // The cube, selected, with one clip animating its local position: keys at 0, 0.5 and 1 s at its current position,
  // kRise higher at 0.5 s.
  void CreateRuntimeAnimation();
};

}  // namespace Tavrin::Samples
