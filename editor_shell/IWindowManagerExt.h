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
};

}  // namespace Arbelt::DaRevadi
