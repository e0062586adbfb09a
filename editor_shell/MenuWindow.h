#pragma once
// The Window menu's commands: the default layout and one entry per general window; the Scene and Game entries are
// enabled only where the UI is drawn over the scene (the standard pipeline or a foreground UI layer).

namespace Arbelt::DaRevadi {

class MenuWindow {
 public:
  // The roots of the two sub-menus: no action.
  static void Layouts() {}
  static void General() {}
  static void DefaultLayout();
  static bool CanShowSceneOrGame();
  static void Scene();
  static void Game();
  static void Inspector();
  static void Hierarchy();
  static void Project();
  static void Console();
  static void Animation();
};

}  // namespace Arbelt::DaRevadi
