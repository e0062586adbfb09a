/*
 * Announces settings, cancel pulse and result to the bound frame, and turns a button press into an
 * event followed by the pulse.
 */
#include "dialogs/DialogViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

void DialogViewModel::SetDialogSettings(std::shared_ptr<Settings> settings) {
  if (settings == m_dialogSettings) return;
  m_dialogSettings = std::move(settings);
  RaisePropertyChanged("DialogSettings");
}

void DialogViewModel::SetIsCancelled(bool value) {
  if (value == m_isCancelled) return;
  m_isCancelled = value;
  RaisePropertyChanged("IsCancelled");
  // Reset without a notice, so the next true counts as a change and is announced again.
  m_isCancelled = false;
}

void DialogViewModel::Close(std::optional<bool> result) {
  m_result = result;
  RaisePropertyChanged("Result");
}

void DialogViewModel::Press(const VornEngine::Event<DialogViewModel*, CancelEventArgs&>& event) {
  CancelEventArgs args;
  event.Raise(this, args);
  SetIsCancelled(args.Cancel);
}

}  // namespace Arbelt::DaRevadi::ViewModels
