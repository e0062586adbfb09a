#pragma once
// The console's severity groups: info = log; warning = warning; error = error, assert and exception. Counters,
// filters, icons and colours all go by group.

#include "platform/engine/Color.h"
#include "platform/engine/LogType.h"

namespace Arbelt::DaRevadi {

enum class ConsoleSeverity { None, Info, Warning, Error };

inline ConsoleSeverity SeverityOf(VornEngine::LogType type) {
  switch (type) {
    case VornEngine::LogType::Log:
      return ConsoleSeverity::Info;
    case VornEngine::LogType::Warning:
      return ConsoleSeverity::Warning;
    case VornEngine::LogType::Error:
    case VornEngine::LogType::Assert:
    case VornEngine::LogType::Exception:
      return ConsoleSeverity::Error;
  }
  return ConsoleSeverity::None;
}

// The default colours of the groups' icons, in the console window and the footer alike.
inline constexpr VornEngine::Color kConsoleInfoColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr VornEngine::Color kConsoleWarningColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr VornEngine::Color kConsoleErrorColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace Arbelt::DaRevadi
