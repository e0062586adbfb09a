/*
 * Holds the console list at its bottom across a change, in two calls: true before it, false after
 * it.
 */
#include "view_models/ConsoleView.h"

#include "editor_shell/ConsoleView.h"

namespace Arbelt::DaRevadi::Views {

void ConsoleView::SetCanAutoScroll(bool value) {
  if (value) {
    // This only raises the flag; the false call lowers it.
    if (DaRevadi::ConsoleView::ShowsTheEnd(m_scrollRect.Get())) m_autoScroll = true;
    return;
  }
  if (!m_autoScroll) return;
  if (UIControls::VirtualizingScrollRect* list = m_scrollRect.Get()) list->SetVerticalNormalizedPosition(0);
  m_autoScroll = false;
}

void ConsoleView::OnCreate() {
  View::OnCreate();
  if (VornEngine::UI::Vesk_InputField* field = m_stackTrace.Get()) field->SetScrollSensitivity(0);
}

}  // namespace Arbelt::DaRevadi::Views
