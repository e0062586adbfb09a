#pragma once
// The editing screen's frame-rate controller. So far it carries the two requests other components raise for a
// higher frame rate: for this frame (focus returning) and until cleared (a list that stays open).

namespace Tavrin {

class DynamicTargetFrames {
 public:
  // ---- Class-wide requests ----
  static inline bool OverrideThisFrame = false;
  static inline bool OverrideSticky = false;
};

}  // namespace Tavrin
