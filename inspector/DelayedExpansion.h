#pragma once
// Opens a collapsed row that something dragged rests on: half a second after the pointer enters it during a drag,
// its expander is switched on, so the user can drop onto a member inside. Leaving the row, or the row going, stops
// the wait.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class DelayedExpansion {
 public:
  static constexpr float Delay = 0.5f;

  // Starts the wait when a drag is in progress and the row has an expander.
  void OnPointerEnter(VornEngine::Behaviour& host, VornEngine::UI::Toggle* expander);
  void Stop(VornEngine::Behaviour& host);
  bool IsPending() const { return m_pending.IsRunning(); }

 private:
  VornEngine::Routine Expand(VornEngine::Ref<VornEngine::UI::Toggle> expander);

  VornEngine::RoutineHandle m_pending;
};

}  // namespace Arbelt::DaRevadi
