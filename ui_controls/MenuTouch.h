#pragma once
// The touch reading the menu controls share.

namespace Arbelt::UIControls {

class MenuTouch {
 public:
  // The first touch of the screen lifted in this frame: how a tap ends. The touch library's accepted touches leave
  // out lifted ones, so this reads its raw count and the engine's first touch.
  static bool FirstTouchJustEnded();
};

}  // namespace Arbelt::UIControls
