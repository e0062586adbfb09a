#pragma once
// The game window that always fits its cameras into its rectangle, whether its object is active or not, and leaves
// their rectangles alone when it is enabled or disabled.

#include "editor_shell/GameWindowBase.h"

namespace Arbelt::DaRevadi {

class GameView : public GameWindowBase {
 public:
  // The GameView that drives the game cameras now, if any.
  static GameView* Current() { return static_cast<GameView*>(s_instance.Get()); }
  // Forgets the current window; called by the test fixture.
  static void ResetForTests() { s_instance = nullptr; }

 protected:
  VornEngine::Ref<GameWindowBase>& Instance() const override { return s_instance; }
  bool HidesCamerasWithWindow() const override { return false; }

 private:
  static inline VornEngine::Ref<GameWindowBase> s_instance;
};

}  // namespace Arbelt::DaRevadi
