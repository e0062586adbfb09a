#pragma once
// The editor's console log service. It captures every message logged while it is enabled: main-thread messages at
// once, messages from other threads posted to the main thread, where storing, counting and every event happen.
// Messages are kept only while someone listens to MessageAdded or Store is on; the log is trimmed in batches, back
// to MaxItems entries once it holds more than the clear threshold.

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "editor_shell/IRuntimeConsole.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"

namespace Arbelt::DaRevadi {

class RuntimeConsole : public VornEngine::ScriptBehaviour, public IRuntimeConsole {
 public:
  // ---- Configuration (set before the creation step) ----
  int m_maxItems = 300;
  // A trim starts when the log holds more entries than this; raised at creation to m_maxItems + 50 when not greater.
  int m_clearThreshold = 600;

  // ---- IRuntimeConsole ----
  QvCommon::QvEEvent<IRuntimeConsole*, ConsoleLogCancelArgs&>& BeforeMessageAdded() override {
    return m_beforeMessageAdded;
  }
  QvCommon::QvEEvent<IRuntimeConsole*, const ConsoleLogEntryPtr&>& MessageAdded() override { return m_messageAdded; }
  QvCommon::QvEEvent<IRuntimeConsole*, const std::vector<ConsoleLogEntryPtr>&>& MessagesRemoved() override {
    return m_messagesRemoved;
  }
  QvCommon::QvEEvent<IRuntimeConsole*>& Cleared() override { return m_cleared; }
  bool Store() const override { return m_store; }
  void SetStore(bool store) override { m_store = store; }
  int MaxItems() const override { return m_maxItems; }
  const std::deque<ConsoleLogEntryPtr>& Log() const override { return m_log; }
  int InfoCount() const override { return m_infoCount; }
  int WarningsCount() const override { return m_warningsCount; }
  int ErrorsCount() const override { return m_errorsCount; }
  void Clear() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Adds delta to the counter of the type's severity group; other values count nowhere.
  virtual void UpdateCounters(VornEngine::LogType type, int delta);
  // A derived console may refuse a message before any work is done.
  virtual bool AcceptMessage(const std::string& condition, const std::string& stackTrace, VornEngine::LogType type);
  // Main thread only.
  virtual void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                    VornEngine::LogType type);

 private:
  // What a posted message reaches on the main thread; gone once the console is destroyed, so a late post is dropped.
  struct Target {
    RuntimeConsole* console;
  };

  // Called on the logging thread for every message.
  void OnLogMessageReceivedThreaded(const std::string& condition, const std::string& stackTrace,
                                    VornEngine::LogType type);

  static inline std::mutex m_syncRoot;  // shared by all consoles
  std::thread::id m_mainThreadId;
  QvCommon::QvEEvent<IRuntimeConsole*, ConsoleLogCancelArgs&> m_beforeMessageAdded;
  QvCommon::QvEEvent<IRuntimeConsole*, const ConsoleLogEntryPtr&> m_messageAdded;
  QvCommon::QvEEvent<IRuntimeConsole*, const std::vector<ConsoleLogEntryPtr>&> m_messagesRemoved;
  QvCommon::QvEEvent<IRuntimeConsole*> m_cleared;
  bool m_store = false;
  std::deque<ConsoleLogEntryPtr> m_log;
  int m_infoCount = 0;
  int m_warningsCount = 0;
  int m_errorsCount = 0;
  std::shared_ptr<Target> m_target;
  VornEngine::Connection m_mainThreadHook;
  VornEngine::Connection m_threadedHook;
};

}  // namespace Arbelt::DaRevadi
