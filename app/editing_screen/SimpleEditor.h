#pragma once
// The editing screen's workspace shell. So far only what the screen's controller reads: whether a mode change is
// announced in a toast.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Tavrin {

class SimpleEditor : public VornEngine::ScriptBehaviour {
 public:
  // ---- Class-wide ----
  // The screen's shell, set in its first-frame step.
  static inline VornEngine::Ref<SimpleEditor> Instance;

  // ---- Scene settings ----
  bool ToastModeChangedEnabled = true;

 protected:
  void OnFirstFrame() override { Instance = this; }
};

}  // namespace Tavrin
