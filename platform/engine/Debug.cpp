#include "platform/engine/Debug.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

namespace {

struct LogState {
  Debug::MessageEvent received;
  Debug::MessageEvent receivedThreaded;
  std::atomic<bool> stderrEnabled{true};
  std::atomic<std::thread::id> mainThread{};
  std::mutex stderrMutex;  // keeps lines from different threads whole
};

// Never destroyed: worker threads may still log while static destructors run at exit.
LogState& State() {
  static LogState* state = new LogState();
  return *state;
}

// Above zero while this thread delivers a message to subscribers; what they log then goes to stderr only.
thread_local int t_deliveryDepth = 0;

const char* PrefixOf(LogType type) {
  switch (type) {
    case LogType::Error: return "Error: ";
    case LogType::Assert: return "Assert: ";
    case LogType::Warning: return "Warning: ";
    case LogType::Log: return "";
    case LogType::Exception: return "Exception: ";
  }
  return "";
}

void WriteStderr(LogType type, const std::string& message) {
  if (!State().stderrEnabled.load()) return;
  std::string line = PrefixOf(type) + message + '\n';
  std::lock_guard lock(State().stderrMutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

std::string Describe(const std::exception& exception) {
  return fmt::format("{}: {}", ExceptionTypeName(exception), exception.what());
}

std::string Describe(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return Describe(e);
  } catch (...) {
    return "Exception: An exception of unknown type was thrown.";
  }
}

class DeliveryGuard {
 public:
  DeliveryGuard() { ++t_deliveryDepth; }
  ~DeliveryGuard() { --t_deliveryDepth; }
  DeliveryGuard(const DeliveryGuard&) = delete;
  DeliveryGuard& operator=(const DeliveryGuard&) = delete;
};

}  // namespace

// ---- Logging ----

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& exception) { Write(LogType::Exception, Describe(exception)); }

void Debug::LogException(std::exception_ptr exception) {
  if (exception) Write(LogType::Exception, Describe(exception));
}

std::string Debug::Format(std::string_view format, fmt::format_args args) {
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error& e) {
    throw FormatException(std::string("Invalid log format \"").append(format).append("\": ").append(e.what()));
  }
}

// Stderr first, so a message still shows when a subscriber misbehaves. Subscribers are raised under the delivery
// guard: a subscriber that logs would otherwise recurse into itself, and one that throws would cut off the rest.
void Debug::Write(LogType type, const std::string& message) {
  WriteStderr(type, message);
  if (t_deliveryDepth > 0) return;
  DeliveryGuard guard;
  const auto onError = [](std::exception_ptr e) {
    WriteStderr(LogType::Exception, Describe(e) + " (thrown by a log subscriber)");
  };
  static const std::string noStackTrace;
  const std::thread::id mainThread = State().mainThread.load();
  if (mainThread == std::thread::id() || mainThread == std::this_thread::get_id())
    State().received.RaiseCatching(onError, message, noStackTrace, type);
  State().receivedThreaded.RaiseCatching(onError, message, noStackTrace, type);
}

// ---- Subscribers ----

Debug::MessageEvent& Debug::MessageReceived() { return State().received; }
Debug::MessageEvent& Debug::MessageReceivedThreaded() { return State().receivedThreaded; }

// ---- Set-up ----

void Debug::SetStderrEnabled(bool enabled) { State().stderrEnabled.store(enabled); }
bool Debug::StderrEnabled() { return State().stderrEnabled.load(); }
void Debug::SetMainThread(std::thread::id id) { State().mainThread.store(id); }

void Debug::ResetForTests() {
  State().received.Clear();
  State().receivedThreaded.Clear();
  State().stderrEnabled.store(true);
  State().mainThread.store(std::thread::id());
}

}  // namespace VornEngine
