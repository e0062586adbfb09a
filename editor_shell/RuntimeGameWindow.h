#pragma once
// The game window that follows its own visibility: while its object is inactive, or the window disabled, its
// cameras get an empty pixel rectangle, and enabling fits them into the window again.

#include "editor_shell/GameWindowBase.h"

namespace Arbelt::DaRevadi {

class RuntimeGameWindow : public GameWindowBase {
 public:
  // The RuntimeGameWindow that drives the game cameras now, if any.
  static RuntimeGameWindow* Current() { return static_cast<RuntimeGameWindow*>(s_instance.Get()); }
  // Forgets the current window; called by the test fixture.
  static void ResetForTests() { s_instance = nullptr; }

 protected:
  VornEngine::Ref<GameWindowBase>& Instance() const override { return s_instance; }
  bool HidesCamerasWithWindow() const override { return true; }

 private:
  static inline VornEngine::Ref<GameWindowBase> s_instance;
};

}  // namespace Arbelt::DaRevadi
