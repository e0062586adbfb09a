#pragma once
// A Scene window's per-caller switches of its selection features, resolved from the window's own container: false
// stores the caller, true removes it, and the window's selection component has a feature exactly while no caller
// holds it off.

namespace Arbelt::QvCommon {

class IRuntimeSelectionComponent;

class ISelectionComponentState {
 public:
  virtual ~ISelectionComponentState() = default;

  virtual IRuntimeSelectionComponent* Component() const = 0;

  virtual void CanSelect(const void* caller, bool value) = 0;
  virtual void CanSelectAll(const void* caller, bool value) = 0;
  virtual void IsBoxSelectionEnabled(const void* caller, bool value) = 0;
  virtual void IsPositionHandleEnabled(const void* caller, bool value) = 0;
  virtual void IsRotationHandleEnabled(const void* caller, bool value) = 0;
  virtual void IsScaleHandleEnabled(const void* caller, bool value) = 0;
  virtual void IsRectToolEnabled(const void* caller, bool value) = 0;
  // The seven switches above, in their order.
  virtual void EnableAll(const void* caller, bool value) = 0;
};

}  // namespace Arbelt::QvCommon
