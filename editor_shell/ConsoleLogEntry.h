#pragma once
// One message the console keeps. Shared and never changed once made, so views compare rows by identity.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/LogType.h"

namespace Arbelt::DaRevadi {

class ConsoleLogEntry {
 public:
  ConsoleLogEntry(VornEngine::LogType logType, std::string condition, std::string stackTrace)
      : m_logType(logType), m_condition(std::move(condition)), m_stackTrace(std::move(stackTrace)) {}

  VornEngine::LogType LogType() const { return m_logType; }
  const std::string& Condition() const { return m_condition; }
  const std::string& StackTrace() const { return m_stackTrace; }
  // What a console shows for the selected entry: the message, a blank, then the stack trace.
  std::string Details() const { return m_condition + " " + m_stackTrace; }

 private:
  VornEngine::LogType m_logType;
  std::string m_condition;
  std::string m_stackTrace;
};

using ConsoleLogEntryPtr = std::shared_ptr<const ConsoleLogEntry>;

}  // namespace Arbelt::DaRevadi
