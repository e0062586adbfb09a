#pragma once
// The file dialogs' contents in code, and the built-in slots they fill ("savefile", "openfile"), for the editor
// scene's options (EditorShellTemplates::Windows::builtIn):
//
//   "SaveFile" (SaveFileDialog, FileBrowser) > "Input" (package input field along the bottom: the typed path)
//   "OpenFile" (OpenFileDialog, FileBrowser) > "Input"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor_shell/WindowDescriptor.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {

class FileDialogTemplates {
 public:
  FileDialogTemplates() = delete;
  static VornEngine::SceneObject* CreateSaveFileContent();
  static VornEngine::SceneObject* CreateOpenFileContent();
  static std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> BuiltInContents();
};

}  // namespace Arbelt::DaRevadi
