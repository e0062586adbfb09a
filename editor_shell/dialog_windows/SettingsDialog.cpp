#include "editor_shell/dialog_windows/SettingsDialog.h"

namespace Arbelt::DaRevadi {

void SettingsDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Custom);
  RuntimeWindow::AwakeOverride();
  m_setup.ResolveServices();
}

// The window's bases have no first-frame step of their own (calling the engine's would mark the hook unused).
void SettingsDialog::OnFirstFrame() { m_setup.Build(); }

void SettingsDialog::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  m_setup.StopListening();
}

}  // namespace Arbelt::DaRevadi
