#pragma once
// The type names of the phone's own windows, the keys they are registered and opened by.

#include <string>

namespace Arbelt::DaRevadi {

struct MobileWindowNames {
  static inline const std::string GameObject = "MobileGameObject";
  static inline const std::string Component = "MobileComponent";
  static inline const std::string AddComponent = "MobileAddComponent";
  static inline const std::string Creator = "MobileCreator";
  static inline const std::string ContextMenu = "MobileContextMenu";
  static inline const std::string MainMenu = "MobileMainMenu";
  static inline const std::string Importer = "MobileImporter";
};

}  // namespace Arbelt::DaRevadi
