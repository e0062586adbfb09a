/*
 * Keeps at most one wait alive per instance: a qualifying enter cancels the earlier routine before
 * it starts its own.
 */
#include "inspector/DelayedExpansion.h"

#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/YieldInstructions.h"

namespace Arbelt::DaRevadi {

void DelayedExpansion::OnPointerEnter(VornEngine::Behaviour& host, VornEngine::UI::Toggle* expander) {
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  QvCommon::IDragDrop* dragDrop = editor ? editor->DragDrop() : nullptr;
  if (!dragDrop || !dragDrop->InProgress() || !expander) return;
  Stop(host);
  m_pending = host.StartRoutine(Expand(expander));
}

void DelayedExpansion::Stop(VornEngine::Behaviour& host) {
  if (m_pending.IsRunning()) host.StopRoutine(m_pending);
  m_pending = {};
}

VornEngine::Routine DelayedExpansion::Expand(VornEngine::Ref<VornEngine::UI::Toggle> expander) {
  co_yield VornEngine::WaitForSeconds{Delay};
  // Cleared before the switch, so handlers that SetIsOn runs already see IsPending as false.
  m_pending = {};
  // Read again after the wait, since the toggle may have been destroyed meanwhile.
  if (VornEngine::UI::Toggle* toggle = expander.Get()) toggle->SetIsOn(true);
}

}  // namespace Arbelt::DaRevadi
