#pragma once
// The per-caller selection switches of the Scene window on the same object: registered in that window's container
// while alive, and applied to the selection component the container answers.

#include <vector>

#include "core/RuntimeWindow.h"
#include "editor_shell/ISelectionComponentState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class SelectionComponentState : public VornEngine::ScriptBehaviour, public ISelectionComponentState {
 public:
  void CanSelect(const void* caller, bool value) override;
  void CanSelectAll(const void* caller, bool value) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static void Switch(std::vector<const void*>& holders, const void* caller, bool value);
  void Apply();

  VornEngine::Ref<RuntimeWindow> m_window;
  std::vector<const void*> m_canSelect;
  std::vector<const void*> m_canSelectAll;
};

}  // namespace Arbelt::QvCommon
