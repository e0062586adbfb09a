#pragma once
// The header's create-mode switch: IsCreating is the Scene window's create-mode trigger's state (found on the first
// frame), which asks for the cursor, shows the hint and opens the creator on the next tap. IsCreatingChanged follows
// every change, made here or by the trigger (a tap or Escape ends the mode).

#include "phone_layout/MobileCreatorTrigger.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class MobileHeaderView : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Event<> IsCreatingChanged;

  bool IsCreating() const { return m_isCreating; }
  // Stays false while the trigger cannot take the mode (another owner holds the cursor, or there is no Scene window).
  void SetIsCreating(bool value);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void Follow();

  VornEngine::Ref<MobileCreatorTrigger> m_trigger;
  VornEngine::ScopedConnection m_triggerChanged;
  bool m_isCreating = false;
};

}  // namespace Arbelt::DaRevadi
