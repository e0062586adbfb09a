/*
 * Creates the builder after the base class has initialised, then disposes and frees it before the
 * base class cleans up.
 */
#include "view_models/AutoUIExtension.h"

namespace Arbelt::DaRevadi::UI {

void AutoUIExtension::OnInit() {
  QvCommon::EditorExtension::OnInit();
  m_autoUI = std::make_unique<AutoUI>();
}

void AutoUIExtension::OnCleanup() {
  if (m_autoUI) m_autoUI->Dispose();
  m_autoUI.reset();
  QvCommon::EditorExtension::OnCleanup();
}

}  // namespace Arbelt::DaRevadi::UI
