#pragma once
// The per-caller selection switches of a Scene window: registered as a fallback in that window's container while
// alive, and applied to the selection component the container answers (resolved at creation, else on first use,
// since the window's scene component may come after this one).

#include <set>

#include "core/InterfaceRef.h"
#include "core/QvEComponent.h"
#include "editor_shell/ISelectionComponentState.h"

namespace Arbelt::QvCommon {

class SelectionComponentState : public QvEComponent, public ISelectionComponentState {
 public:
  IRuntimeSelectionComponent* Component() const override;

  void CanSelect(const void* caller, bool value) override;
  void CanSelectAll(const void* caller, bool value) override;
  void IsBoxSelectionEnabled(const void* caller, bool value) override;
  void IsPositionHandleEnabled(const void* caller, bool value) override;
  void IsRotationHandleEnabled(const void* caller, bool value) override;
  void IsScaleHandleEnabled(const void* caller, bool value) override;
  void IsRectToolEnabled(const void* caller, bool value) override;
  void EnableAll(const void* caller, bool value) override;

 protected:
  // The window on the same object (or above it) when there is one, so each Scene window keeps its own switches.
  RuntimeWindow* GetDefaultWindow() override;
  void AwakeOverride() override;
  void OnDestroyOverride() override;

 private:
  using Holders = std::set<const void*>;
  // Whether the feature is on now: no caller holds it off.
  static bool Switch(Holders& holders, const void* caller, bool value);

  mutable InterfaceRef<IRuntimeSelectionComponent> m_component;
  Holders m_canSelect;
  Holders m_canSelectAll;
  Holders m_isBoxSelectionEnabled;
  Holders m_isPositionHandleEnabled;
  Holders m_isRotationHandleEnabled;
  Holders m_isScaleHandleEnabled;
  Holders m_isRectToolEnabled;
};

}  // namespace Arbelt::QvCommon
