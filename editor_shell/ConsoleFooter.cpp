/*
 * Follows the runtime console through two subscriptions: a new message fills and shows the icon
 * and text, and a clear hides them. The text's enabled flag also records that a message is
 * showing, which the click handler relies on.
 */
#include "editor_shell/ConsoleFooter.h"

#include <string>

#include "core/IOC.h"
#include "editor_shell/IQvStudio.h"

namespace Arbelt::DaRevadi {

void ConsoleFooter::OnCreate() {
  // Comes before the console lookup, so the footer is hidden even when there is no console.
  SetShown(false);
  m_console = QvCommon::IOC::Resolve<IRuntimeConsole>();
  if (!m_console) return;
  m_messageAdded = m_console->MessageAdded().Subscribe(
      [this](IRuntimeConsole* console, const ConsoleLogEntryPtr& entry) { OnMessageAdded(console, entry); });
  m_cleared = m_console->Cleared().Subscribe([this](IRuntimeConsole*) { SetShown(false); });
}

void ConsoleFooter::OnDestroy() {
  // Connections outlive the console safely, so no check of the console is needed.
  m_messageAdded.Disconnect();
  m_cleared.Disconnect();
}

void ConsoleFooter::SetShown(bool shown) {
  if (m_image) m_image->SetEnabled(shown);
  if (m_text) m_text->SetEnabled(shown);
}

void ConsoleFooter::OnMessageAdded(IRuntimeConsole*, const ConsoleLogEntryPtr& entry) {
  SetShown(true);
  if (m_image) {
    ShowSeverity(*m_image, entry->LogType(), {m_infoIcon.Get(), m_warningIcon.Get(), m_errorIcon.Get()},
                 {m_infoColor, m_warningColor, m_errorColor});
  }
  if (m_text) {
    std::string line;
    // Enough for the whole loop, since the line never grows longer than its source.
    line.reserve(entry->Condition().size());
    for (char c : entry->Condition()) {
      // A Windows line end gives one space, not two: "a\r\nb" becomes "a b".
      if (c == '\n') line += ' ';
      else if (c != '\r') line += c;
    }
    m_text->SetText(std::move(line));
  }
}

void ConsoleFooter::OnPointerClick(VornEngine::UI::PointerEventData&) {
  if (!m_text || !m_text->Enabled()) return;
  if (auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvStudio>()) editor->CreateOrActivateWindow("Console");
}

}  // namespace Arbelt::DaRevadi
