#pragma once
// The Help menu's command: the About window.

namespace Arbelt::DaRevadi {

class MenuHelp {
 public:
  static void About();
};

}  // namespace Arbelt::DaRevadi
