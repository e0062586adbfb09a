#pragma once
// The shell's resources made in code until they are authored: grey placeholder sprites for the scroll-bar
// backgrounds, the asset icons and the menu icons, placeholder cursor textures, and the "Dark" theme (the default
// colours) in "Themes".

namespace Arbelt::DaRevadi {

class EditorShellResources {
 public:
  EditorShellResources() = delete;
  static void Register();
};

}  // namespace Arbelt::DaRevadi
