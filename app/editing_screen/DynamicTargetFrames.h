#pragma once
// The editing screen's frame-rate controller. On its first frame it sets the frame rate the screen runs at and stops
// the physics engine's own stepping (nothing in the editor simulates). Other components raise two requests for a
// higher frame rate: for this frame (focus returning) and until cleared (a list that stays open); they are kept
// for the pacing to come, and so are the settings below but TargetFrames.

#include "platform/engine/Behaviour.h"

namespace Tavrin {

class DynamicTargetFrames : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  int TargetFrames = 30;
  int SlowFrames = 15;
  bool RunInEditor = true;
  bool DisableForAndroid = true;

  // ---- State ----
  int currentFrame = 10;
  bool toastShownLastFrame = false;

  // ---- Class-wide requests ----
  static inline bool OverrideThisFrame = false;
  static inline bool OverrideSticky = false;

  // A toast is on screen / the long-running-task panel is open.
  static bool ToastShown();
  static bool LongRunningTaskShown();

 protected:
  void OnFirstFrame() override;
};

}  // namespace Tavrin
