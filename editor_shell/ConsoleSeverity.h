#pragma once
// The console's severity groups: info = log; warning = warning; error = error, assert and exception. Counters,
// filters, icons and colours all go by group.

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/LogType.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"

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

// A counter as its switch shows it: the number, or "99+" above 99 so the switch keeps its width.
std::string ConsoleCountText(int count);

// Gives the image the icon and colour of the type's group (info, warning, error, in that order); a type in no group
// leaves it as it is.
void ShowSeverity(VornEngine::UI::Image& image, VornEngine::LogType type, VornEngine::Sprite* const (&icons)[3],
                  const VornEngine::Color (&colors)[3]);

}  // namespace Arbelt::DaRevadi
