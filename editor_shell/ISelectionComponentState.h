#pragma once
// A window's per-requester switches of its scene selection component (select, select all, box selection, the three
// handles, the rect tool), resolved from the window's own container. Its owner adds the switches.

namespace Arbelt::QvCommon {

class ISelectionComponentState {
 public:
  virtual ~ISelectionComponentState() = default;
};

}  // namespace Arbelt::QvCommon
