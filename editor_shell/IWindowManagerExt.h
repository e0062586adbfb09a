#pragma once
// Shortcuts over any window manager.

#include <string>

#include "editor_shell/IWindowManager.h"

namespace Arbelt::DaRevadi {

class IWindowManagerExt {
 public:
  IWindowManagerExt() = delete;

  // Registers a type of the given look and limit; a taken name is ignored.
  static void RegisterWindow(QvCommon::IWindowManager& wm, const std::string& typeName, const std::string& header,
                             VornEngine::Sprite* icon, VornEngine::SceneObject* contentPrefab, bool isDialog,
                             int maxWindows);
  // The same with a tab template of its own (none: the dock panel's).
  static void RegisterWindow(QvCommon::IWindowManager& wm, const std::string& typeName, const std::string& header,
                             VornEngine::Sprite* icon, UIControls::Tab* tabPrefab,
                             VornEngine::SceneObject* contentPrefab, bool isDialog, int maxWindows);
  static VornEngine::Transform* CreateDropdown(QvCommon::IWindowManager& wm, const std::string& windowTypeName,
                                               VornEngine::UI::RectTransform* anchor, bool canResize, float minWidth,
                                               float minHeight);
  // The start-up layout: inspector over console left, the scene over the game and animation windows in the
  // centre, hierarchy over project right. The scene's tab header and the game window show only where the UI is
  // drawn over the scene (the standard pipeline or a foreground UI layer); else the game window is made but
  // placed nowhere.
  static std::shared_ptr<UIControls::LayoutInfo> GetBuiltInDefaultLayout(QvCommon::IWindowManager& wm);
};

}  // namespace Arbelt::DaRevadi
