#pragma once
// The screen's frame-rate controller. So far only the request that the next frame runs at the full rate (set on
// focus and pause changes, read and cleared by the controller's frame step).

namespace Tavrin {

class DynamicTargetFrames {
 public:
  static inline bool OverrideThisFrame = false;
};

}  // namespace Tavrin
