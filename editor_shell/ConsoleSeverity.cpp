/*
 * Turns message counts and log types into what the console's views draw, choosing icons and
 * colours by severity group.
 */
#include "editor_shell/ConsoleSeverity.h"

namespace Arbelt::DaRevadi {

std::string ConsoleCountText(int count) { return count < 100 ? std::to_string(count) : "99+"; }

void ShowSeverity(VornEngine::UI::Image& image, VornEngine::LogType type, VornEngine::Sprite* const (&icons)[3],
                  const VornEngine::Color (&colors)[3]) {
  const ConsoleSeverity severity = SeverityOf(type);
  if (severity == ConsoleSeverity::None) return;
  // None is 0 and Info 1, so the groups index 0 to 2: Error gives 3 - 1 = 2.
  const int group = static_cast<int>(severity) - static_cast<int>(ConsoleSeverity::Info);
  image.SetSprite(icons[group]);
  image.SetColor(colors[group]);
}

}  // namespace Arbelt::DaRevadi
