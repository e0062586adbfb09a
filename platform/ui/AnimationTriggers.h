#pragma once
// Trigger names a selectable would send an animator for its states. Stored and returned: no animator runs UI
// states here, so the animation transition shows nothing.

#include <string>

namespace VornEngine::UI {

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";

  friend bool operator==(const AnimationTriggers&, const AnimationTriggers&) = default;
};

}  // namespace VornEngine::UI
