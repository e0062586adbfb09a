#pragma once
// Handed by reference to the console's BeforeMessageAdded handlers; a handler sets Cancel to drop the message.

#include <utility>

#include "editor_shell/ConsoleLogEntry.h"

namespace Arbelt::DaRevadi {

class ConsoleLogCancelArgs {
 public:
  explicit ConsoleLogCancelArgs(ConsoleLogEntryPtr logEntry) : m_logEntry(std::move(logEntry)) {}

  bool Cancel() const { return m_cancel; }
  void SetCancel(bool cancel) { m_cancel = cancel; }
  const ConsoleLogEntryPtr& LogEntry() const { return m_logEntry; }

 private:
  bool m_cancel = false;
  ConsoleLogEntryPtr m_logEntry;
};

}  // namespace Arbelt::DaRevadi
