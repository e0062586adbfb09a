#pragma once
// The import-file dialog's content in code, and its registration as the dialog window type "importfile" (the File
// menu's Import From File opens it by that name; the window manager has no built-in slot for it):
//
//   "ImportFile" (ImportFileDialog, FileBrowser) > the browser's parts (FileBrowserTemplates)

#include "editor_shell/WindowDescriptor.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {

class ImportFileTemplates {
 public:
  ImportFileTemplates() = delete;
  static VornEngine::SceneObject* CreateImportFileContent();
  // For the editor scene's options (EditorShellTemplates::Windows::customWindows).
  static QvCommon::CustomWindowDescriptor ImportFileWindow();
};

}  // namespace Arbelt::DaRevadi
