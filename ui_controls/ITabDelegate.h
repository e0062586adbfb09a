#pragma once

namespace Arbelt::UIControls {

class Tab;

// An owner that takes part in a tab's closing and showing; the tab asks it instead of closing at once.
class ITabDelegate {
 public:
  virtual ~ITabDelegate() = default;
  virtual void OnTabAttemptClose(Tab& tab) = 0;
  virtual void OnTabClosing(Tab& tab) = 0;
  virtual void OnTabVisible(Tab& tab, bool isVisible) = 0;
};

}  // namespace Arbelt::UIControls
