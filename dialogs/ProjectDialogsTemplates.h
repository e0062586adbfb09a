#pragma once
// The window forms' contents of the project dialogs in code, and the built-in slots they fill, for the editor
// scene's options (EditorShellTemplates::Windows::builtIn):
//
//   "OpenProject" (ProjectsDialog) > "Projects" (virtualizing tree view; rows: an icon and the name),
//                                    "Buttons" > "New", "Delete"
//   "SaveScene" (SaveSceneDialog) > "Folders" (virtualizing tree view; rows: an icon and the name), "Input" (the
//                                   scene name, along the bottom)
//   "SaveAsset" (SaveAssetDialog) > the same as "SaveScene", the field holding the asset name
//   "SelectObject" (SelectObjectDialog) > "Top" (a toggle group: "Filter" (the name filter with its delayed
//                                          updater), "Assets", "Scene"), "Objects" (virtualizing tree view used flat;
//                                          rows: a thumbnail and the name)

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor_shell/WindowDescriptor.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {

class ProjectDialogsTemplates {
 public:
  ProjectDialogsTemplates() = delete;
  static VornEngine::SceneObject* CreateProjectsDialogContent();
  static VornEngine::SceneObject* CreateSaveSceneDialogContent();
  static VornEngine::SceneObject* CreateSaveAssetDialogContent();
  static VornEngine::SceneObject* CreateSelectObjectDialogContent();
  static std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> BuiltInContents();
};

}  // namespace Arbelt::DaRevadi
