#pragma once
// Sets the frame rate a screen runs at on its first frame and has every frame drawn.

#include "platform/engine/Behaviour.h"

namespace Tavrin {

class TargetFrames : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  int TargetFrameRate = 30;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Tavrin
