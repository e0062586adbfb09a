#pragma once
// A Scene window's per-caller switches of object picking and select-all, resolved from the window's own container:
// false stores the caller, true removes it, and the window's selection component may pick (select all) exactly
// while no caller holds false.

namespace Arbelt::QvCommon {

class ISelectionComponentState {
 public:
  virtual ~ISelectionComponentState() = default;

  virtual void CanSelect(const void* caller, bool value) = 0;
  virtual void CanSelectAll(const void* caller, bool value) = 0;
};

}  // namespace Arbelt::QvCommon
