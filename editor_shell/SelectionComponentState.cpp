#include "editor_shell/SelectionComponentState.h"

#include <algorithm>

#include "core/IOCContainer.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::QvCommon {

void SelectionComponentState::OnCreate() {
  m_window = SceneObject()->GetComponent<RuntimeWindow>();
  if (RuntimeWindow* window = m_window.Get())
    window->IOCContainer().Register<ISelectionComponentState>(static_cast<ISelectionComponentState*>(this));
}

void SelectionComponentState::OnDestroy() {
  if (RuntimeWindow* window = m_window.Get())
    window->IOCContainer().Unregister<ISelectionComponentState>(static_cast<ISelectionComponentState*>(this));
}

void SelectionComponentState::CanSelect(const void* caller, bool value) {
  Switch(m_canSelect, caller, value);
  Apply();
}

void SelectionComponentState::CanSelectAll(const void* caller, bool value) {
  Switch(m_canSelectAll, caller, value);
  Apply();
}

void SelectionComponentState::Switch(std::vector<const void*>& holders, const void* caller, bool value) {
  const auto found = std::find(holders.begin(), holders.end(), caller);
  if (value && found != holders.end()) holders.erase(found);
  if (!value && found == holders.end()) holders.push_back(caller);
}

void SelectionComponentState::Apply() {
  RuntimeWindow* window = m_window.Get();
  if (!window) return;
  auto* component = window->IOCContainer().Resolve<IRuntimeSelectionComponent>();
  if (!component) return;
  component->SetCanSelect(m_canSelect.empty());
  component->SetCanSelectAll(m_canSelectAll.empty());
}

}  // namespace Arbelt::QvCommon
