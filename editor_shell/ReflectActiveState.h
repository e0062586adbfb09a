#pragma once
// Makes a set of canvas groups interactable while this component is enabled and not while it is disabled, or the
// reverse when inverted. Targets that no longer exist are skipped.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Arbelt::DaRevadi {

class ReflectActiveState : public VornEngine::ScriptBehaviour {
 public:
  // ---- Configuration ----
  std::vector<VornEngine::Ref<VornEngine::UI::CanvasGroup>> m_targets;
  bool m_invert = false;

 protected:
  void OnEnable() override { SetInteractable(!m_invert); }
  void OnDisable() override { SetInteractable(m_invert); }

 private:
  void SetInteractable(bool interactable) {
    for (const auto& target : m_targets)
      if (target) target->SetInteractable(interactable);
  }
};

}  // namespace Arbelt::DaRevadi
