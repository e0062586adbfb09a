/*
 * Gives the keys for opening windows as shared constants, which the menu commands pass to the
 * studio.
 */
#pragma once
// The type names of the built-in windows: the lower-cased names of their RuntimeWindowType values, the keys the
// window manager looks windows up by.

#include <string>

namespace Arbelt::DaRevadi {

// Inline static members let many source files include this header and still share one definition
// of each string.
struct BuiltInWindowNames {
  static inline const std::string Game = "game";
  static inline const std::string Scene = "scene";
  static inline const std::string Hierarchy = "hierarchy";
  static inline const std::string Project = "project";
  // Words are joined with no separator, so ProjectTree is "projecttree". A new key must keep this
  // form to fit the lower-casing rule above.
  static inline const std::string ProjectTree = "projecttree";
  static inline const std::string ProjectFolder = "projectfolder";
  static inline const std::string Inspector = "inspector";
  static inline const std::string Console = "console";
  static inline const std::string Animation = "animation";
  static inline const std::string ToolsPanel = "toolspanel";
  static inline const std::string ImportFile = "importfile";
  static inline const std::string OpenProject = "openproject";
  static inline const std::string SelectAssetLibrary = "selectassetlibrary";
  static inline const std::string ImportAssets = "importassets";
  // In the File menu this key serves SaveSceneAs; the plain SaveScene command does not pass it.
  static inline const std::string SaveScene = "savescene";
  static inline const std::string About = "about";
  static inline const std::string SaveAsset = "saveasset";
  static inline const std::string SaveFile = "savefile";
  static inline const std::string OpenFile = "openfile";
  static inline const std::string SelectObject = "selectobject";
  static inline const std::string SelectColor = "selectcolor";
  static inline const std::string SelectAnimationProperties = "selectanimationproperties";
  static inline const std::string Settings = "settings";
};

}  // namespace Arbelt::DaRevadi
