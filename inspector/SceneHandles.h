#pragma once
// What the placement blocks do to the scene's transform handles: redraw them while a value changes, and give them
// their targets again once an edit ends, so they stand where the edited objects now are.

namespace Arbelt::DaRevadi {

class SceneHandles {
 public:
  static void Refresh();
  static void Retarget();
};

}  // namespace Arbelt::DaRevadi
