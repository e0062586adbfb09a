#pragma once
// The asset-library dialogs' contents in code, and the built-in slots their window forms fill, for the editor
// scene's options (EditorShellTemplates::Windows::builtIn):
//
//   "SelectAssetLibrary" (AssetLibrarySelectDialog: the "Built-in" toggle along the top, the two lists under it)
//   "ImportAssets"       (AssetLibraryImportDialog: the tree, rows of preview, name, status and check box; the
//                         "Nothing to import" text in its place for an empty library)

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor_shell/WindowDescriptor.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {

class AssetLibraryDialogsTemplates {
 public:
  AssetLibraryDialogsTemplates() = delete;
  static VornEngine::SceneObject* CreateSelectAssetLibraryDialogContent();
  static VornEngine::SceneObject* CreateImportAssetsDialogContent();
  static std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> BuiltInContents();
};

}  // namespace Arbelt::DaRevadi
