#include "editor_shell/dialog_windows/FileDialogTemplates.h"

#include "dialogs/FileBrowserTemplates.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/dialog_windows/OpenFileDialog.h"
#include "editor_shell/dialog_windows/SaveFileDialog.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

namespace {

template <class Window>
SceneObject* CreateContent(const char* name) {
  SceneObject* root = SceneObject::CreateTemplate(name);
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({480, 320});
  root->AddComponent<Window>();
  FileBrowserTemplates::AddFileBrowser(rect);
  return root;
}

}  // namespace

SceneObject* FileDialogTemplates::CreateSaveFileContent() { return CreateContent<SaveFileDialog>("SaveFile"); }

SceneObject* FileDialogTemplates::CreateOpenFileContent() { return CreateContent<OpenFileDialog>("OpenFile"); }

std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> FileDialogTemplates::BuiltInContents() {
  return {
      {BuiltInWindowNames::SaveFile, EditorShellTemplates::Descriptor("Save File", CreateSaveFileContent())},
      {BuiltInWindowNames::OpenFile, EditorShellTemplates::Descriptor("Open File", CreateOpenFileContent())},
  };
}

}  // namespace Arbelt::DaRevadi
