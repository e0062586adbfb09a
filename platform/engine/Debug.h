#pragma once
// The log: messages go to stderr (switchable) and to subscribers, from any thread.
//
// Subscribers get (message, stack trace, type); stack traces are empty. MessageReceived delivers only messages
// logged on the main thread, on it, inside the logging call; MessageReceivedThreaded delivers every message on the
// thread that logged it, possibly on several threads at once. Until SetMainThread is called every thread counts as
// the main thread, so code run without an engine still gets MessageReceived.
//
// A subscriber may log or throw without harming the log: a message it logs goes to stderr only (never back to the
// subscribers), and its exception is written to stderr while the other subscribers still get the message.

#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "platform/engine/Event.h"
#include "platform/engine/LogType.h"

namespace VornEngine {

class Debug {
 public:
  using MessageEvent = Event<const std::string&, const std::string&, LogType>;

  // ---- Logging ----
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  // Logged as "<TypeName>: <message>" with type Exception.
  static void LogException(const std::exception& exception);
  // As above; an exception not derived from std::exception reads as an unknown one, and a null pointer logs nothing.
  static void LogException(std::exception_ptr exception);

  // ---- Formatted logging ----
  // "{0}" placeholders with positional arguments; a malformed format throws FormatException.
  template <class... A>
  static void LogFormat(std::string_view format, const A&... args) {
    Log(Format(format, fmt::make_format_args(args...)));
  }
  template <class... A>
  static void LogWarningFormat(std::string_view format, const A&... args) {
    LogWarning(Format(format, fmt::make_format_args(args...)));
  }
  template <class... A>
  static void LogErrorFormat(std::string_view format, const A&... args) {
    LogError(Format(format, fmt::make_format_args(args...)));
  }

  // ---- Subscribers ----
  static MessageEvent& MessageReceived();
  static MessageEvent& MessageReceivedThreaded();

  // ---- Set-up ----
  static void SetStderrEnabled(bool enabled);
  static bool StderrEnabled();
  // The engine names its main thread when it starts; a default id means "none set".
  static void SetMainThread(std::thread::id id);
  // Back to the state of a fresh process: no subscribers, stderr on, no main thread. Called by the test fixture.
  static void ResetForTests();

 private:
  static std::string Format(std::string_view format, fmt::format_args args);
  static void Write(LogType type, const std::string& message);
};

}  // namespace VornEngine
