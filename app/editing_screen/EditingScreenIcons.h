#pragma once
// The editing screen's own icons, drawn in code by IconPainter and registered as sprites by name: the toolbar
// commands ("s_extrudeface" …), the option panels' choices, the export formats, the fourteen shapes of the shape
// picker and the screen's view buttons. Each is made on its first load. The UV editor's "visible" and "invisible"
// are that editor's and are reused, not drawn here.

#include <string>
#include <vector>

namespace Tavrin {

class EditingScreenIcons {
 public:
  // Part of the start-up: registers every icon below, and the UV editor's "visible" and "invisible" as the eye
  // icons.
  static void Register();
  // Every icon's name, in drawing order.
  static std::vector<std::string> Names();
};

}  // namespace Tavrin
