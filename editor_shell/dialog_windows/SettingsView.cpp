/*
 * Forwards the view's create, first-frame and destroy steps to m_setup, each after the base
 * class's own step.
 */
#include "editor_shell/dialog_windows/SettingsView.h"

namespace Arbelt::DaRevadi::Views {

void SettingsView::OnCreate() {
  View::OnCreate();
  m_setup.ResolveServices();
}

void SettingsView::OnFirstFrame() {
  View::OnFirstFrame();
  m_setup.Build();
}

void SettingsView::OnDestroy() {
  View::OnDestroy();
  m_setup.StopListening();
}

}  // namespace Arbelt::DaRevadi::Views
