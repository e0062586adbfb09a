#pragma once
// The editor's console log service: the messages logged from any thread, kept bounded, counted by severity group
// (info = log; warning = warning; error = error, assert, exception). Every event passes the console first.

#include <deque>
#include <vector>

#include "core/QvEEvent.h"
#include "editor_shell/ConsoleLogCancelArgs.h"
#include "editor_shell/ConsoleLogEntry.h"

namespace Arbelt::DaRevadi {

class IRuntimeConsole {
 public:
  virtual ~IRuntimeConsole() = default;

  // ---- Events ----
  // Before a message is stored; a handler may cancel it.
  virtual QvCommon::QvEEvent<IRuntimeConsole*, ConsoleLogCancelArgs&>& BeforeMessageAdded() = 0;
  // After a message was handled.
  virtual QvCommon::QvEEvent<IRuntimeConsole*, const ConsoleLogEntryPtr&>& MessageAdded() = 0;
  // Entries dropped by trimming or clearing, oldest first.
  virtual QvCommon::QvEEvent<IRuntimeConsole*, const std::vector<ConsoleLogEntryPtr>&>& MessagesRemoved() = 0;
  virtual QvCommon::QvEEvent<IRuntimeConsole*>& Cleared() = 0;

  // ---- State ----
  // Keep messages even when nobody listens to MessageAdded.
  virtual bool Store() const = 0;
  virtual void SetStore(bool store) = 0;
  // The number of entries kept after a trim.
  virtual int MaxItems() const = 0;
  // Oldest first.
  virtual const std::deque<ConsoleLogEntryPtr>& Log() const = 0;
  virtual int InfoCount() const = 0;
  virtual int WarningsCount() const = 0;
  virtual int ErrorsCount() const = 0;

  // ---- Operations ----
  virtual void Clear() = 0;
};

}  // namespace Arbelt::DaRevadi
