/*
 * Lets several callers switch selection features off independently. Each feature has a set of the
 * callers holding it off, and every switch call updates that set and then hands the combined
 * state, not the caller's own value, to the window's selection component.
 */
#include "editor_shell/SelectionComponentState.h"

#include "core/IOCContainer.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::QvCommon {

RuntimeWindow* SelectionComponentState::GetDefaultWindow() {
  if (auto* own = SceneObject()->GetComponentInParent<RuntimeWindow>(true)) return own;
  return QvEComponent::GetDefaultWindow();
}

void SelectionComponentState::AwakeOverride() {
  // The call above is made only to fill the cache early; finding no component yet is fine. The
  // registration is undone in OnDestroyOverride.
  Component();
  Window()->IOCContainer().RegisterFallback<ISelectionComponentState>(static_cast<ISelectionComponentState*>(this));
}

// A failed lookup is not remembered, so the next call tries again; m_component is mutable to let
// this const method fill it.
IRuntimeSelectionComponent* SelectionComponentState::Component() const {
  if (!m_component.Get()) {
    if (RuntimeWindow* window = Window())
      m_component = InterfaceRef<IRuntimeSelectionComponent>(window->IOCContainer().Resolve<IRuntimeSelectionComponent>());
  }
  return m_component.Get();
}

void SelectionComponentState::OnDestroyOverride() {
  if (RuntimeWindow* window = Window())
    window->IOCContainer().UnregisterFallback<ISelectionComponentState>(static_cast<ISelectionComponentState*>(this));
}

// Being a set, it counts a caller once however often it switches off, and one switch on releases
// it. If A and B switch off and A switches on, B remains and the answer is false; when B switches
// on too, it is true.
bool SelectionComponentState::Switch(Holders& holders, const void* caller, bool value) {
  if (value) {
    holders.erase(caller);
  } else {
    holders.insert(caller);
  }
  return holders.empty();
}

// The set is updated even when there is no component, so a later call to the same switch still
// applies the right combined state.
void SelectionComponentState::CanSelect(const void* caller, bool value) {
  const bool on = Switch(m_canSelect, caller, value);
  if (auto* component = Component()) component->SetCanSelect(on);
}

void SelectionComponentState::CanSelectAll(const void* caller, bool value) {
  const bool on = Switch(m_canSelectAll, caller, value);
  if (auto* component = Component()) component->SetCanSelectAll(on);
}

void SelectionComponentState::IsBoxSelectionEnabled(const void* caller, bool value) {
  const bool on = Switch(m_isBoxSelectionEnabled, caller, value);
  if (auto* component = Component()) component->SetIsBoxSelectionEnabled(on);
}

void SelectionComponentState::IsPositionHandleEnabled(const void* caller, bool value) {
  const bool on = Switch(m_isPositionHandleEnabled, caller, value);
  if (auto* component = Component()) component->SetIsPositionHandleEnabled(on);
}

void SelectionComponentState::IsRotationHandleEnabled(const void* caller, bool value) {
  const bool on = Switch(m_isRotationHandleEnabled, caller, value);
  if (auto* component = Component()) component->SetIsRotationHandleEnabled(on);
}

void SelectionComponentState::IsScaleHandleEnabled(const void* caller, bool value) {
  const bool on = Switch(m_isScaleHandleEnabled, caller, value);
  if (auto* component = Component()) component->SetIsScaleHandleEnabled(on);
}

void SelectionComponentState::IsRectToolEnabled(const void* caller, bool value) {
  const bool on = Switch(m_isRectToolEnabled, caller, value);
  if (auto* component = Component()) component->SetIsRectToolEnabled(on);
}

// Goes through the single switches under the same caller, so a feature another caller holds off
// stays off after true, and this caller may release one feature by itself later.
void SelectionComponentState::EnableAll(const void* caller, bool value) {
  CanSelect(caller, value);
  CanSelectAll(caller, value);
  IsBoxSelectionEnabled(caller, value);
  IsPositionHandleEnabled(caller, value);
  IsRotationHandleEnabled(caller, value);
  IsScaleHandleEnabled(caller, value);
  IsRectToolEnabled(caller, value);
}

}  // namespace Arbelt::QvCommon
