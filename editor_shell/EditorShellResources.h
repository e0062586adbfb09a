#pragma once
// The shell's resources made in code: its icons (EditorShellIcons), plain sprites for the scroll-bar backgrounds,
// placeholder cursor textures, and the "Dark" theme (the default colours) in "Themes".

namespace Arbelt::DaRevadi {

class EditorShellResources {
 public:
  EditorShellResources() = delete;
  static void Register();
};

}  // namespace Arbelt::DaRevadi
