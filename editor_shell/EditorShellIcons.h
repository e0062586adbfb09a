#pragma once
// The shell's icons, drawn in code by IconPainter and registered as sprites by name, each made on its first load:
// the menus' and windows' icons ("QvE_View_Scene" …), the asset icons ("FolderLarge" …), the console's message
// kinds ("ConsoleInfoIcon" …) and the tool strip's tools and commands ("QvE_Tool_Move" …).

#include <string>
#include <vector>

namespace Arbelt::DaRevadi {

class EditorShellIcons {
 public:
  EditorShellIcons() = delete;
  // Part of the shell's resources.
  static void Register();
  // Every icon's name.
  static std::vector<std::string> Names();
};

}  // namespace Arbelt::DaRevadi
