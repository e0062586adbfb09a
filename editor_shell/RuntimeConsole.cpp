#include "editor_shell/RuntimeConsole.h"

#include "core/Dispatcher.h"
#include "editor_shell/ConsoleSeverity.h"
#include "platform/engine/Debug.h"

namespace Arbelt::DaRevadi {

using VornEngine::LogType;

void RuntimeConsole::OnCreate() {
  m_log.clear();
  if (m_clearThreshold <= m_maxItems) m_clearThreshold = m_maxItems + 50;
  m_mainThreadId = std::this_thread::get_id();
  m_target = std::make_shared<Target>(Target{this});
}

void RuntimeConsole::OnEnable() {
  m_mainThreadHook = VornEngine::Debug::MessageReceived().Subscribe(
      [this](const std::string& condition, const std::string& stackTrace, LogType type) {
        OnLogMessageReceived(condition, stackTrace, type);
      });
  m_threadedHook = VornEngine::Debug::MessageReceivedThreaded().Subscribe(
      [this](const std::string& condition, const std::string& stackTrace, LogType type) {
        OnLogMessageReceivedThreaded(condition, stackTrace, type);
      });
}

void RuntimeConsole::OnDisable() {
  m_mainThreadHook.Disconnect();
  m_threadedHook.Disconnect();
}

void RuntimeConsole::OnDestroy() {
  // Taken under the lock, so no worker is between reading the target and posting to it.
  std::lock_guard lock(m_syncRoot);
  m_target.reset();
}

// Every other-thread message is posted: the dispatcher's queue is class-wide and keeps it until a dispatcher runs,
// so messages logged before the first dispatcher exists are delivered too instead of being lost.
void RuntimeConsole::OnLogMessageReceivedThreaded(const std::string& condition, const std::string& stackTrace,
                                                  LogType type) {
  std::lock_guard lock(m_syncRoot);
  if (std::this_thread::get_id() == m_mainThreadId) return;
  std::weak_ptr<Target> target = m_target;
  QvCommon::Dispatcher::BeginInvoke([target, condition, stackTrace, type] {
    if (std::shared_ptr<Target> alive = target.lock()) alive->console->OnLogMessageReceived(condition, stackTrace, type);
  });
}

bool RuntimeConsole::AcceptMessage(const std::string&, const std::string&, LogType) { return true; }

void RuntimeConsole::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                          LogType type) {
  if (!AcceptMessage(condition, stackTrace, type)) return;
  if (!m_messageAdded.HasSubscribers() && !m_store) return;

  auto entry = std::make_shared<const ConsoleLogEntry>(type, condition, stackTrace);
  if (m_beforeMessageAdded.HasSubscribers()) {
    ConsoleLogCancelArgs args(entry);
    m_beforeMessageAdded.Raise(this, args);
    if (args.Cancel()) return;
  }
  m_log.push_back(entry);
  UpdateCounters(type, 1);

  if (static_cast<int>(m_log.size()) > m_clearThreshold) {
    std::vector<ConsoleLogEntryPtr> removed;
    removed.reserve(m_clearThreshold - m_maxItems);
    for (int i = 0; i < m_clearThreshold - m_maxItems && !m_log.empty(); ++i) {
      removed.push_back(std::move(m_log.front()));
      m_log.pop_front();
      UpdateCounters(removed.back()->LogType(), -1);
    }
    m_messagesRemoved.Raise(this, removed);
  }
  m_messageAdded.Raise(this, entry);
}

void RuntimeConsole::UpdateCounters(LogType type, int delta) {
  switch (SeverityOf(type)) {
    case ConsoleSeverity::Info:
      m_infoCount += delta;
      break;
    case ConsoleSeverity::Warning:
      m_warningsCount += delta;
      break;
    case ConsoleSeverity::Error:
      m_errorsCount += delta;
      break;
    case ConsoleSeverity::None:
      break;
  }
}

void RuntimeConsole::Clear() {
  m_infoCount = 0;
  m_warningsCount = 0;
  m_errorsCount = 0;
  std::vector<ConsoleLogEntryPtr> removed(std::make_move_iterator(m_log.begin()), std::make_move_iterator(m_log.end()));
  m_log.clear();
  m_messagesRemoved.Raise(this, removed);
  m_cleared.Raise(this);
}

}  // namespace Arbelt::DaRevadi
